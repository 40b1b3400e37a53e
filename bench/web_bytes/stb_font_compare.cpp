// Compares two fonts as the web build's stb_truetype draws them: the vertical metrics (hhea and
// OS/2), the scale, each character's advance, bearing and kerning against every other, and its
// bitmap at 6 to 120 pixels and three sub-pixel offsets. Exits 1 on any difference. It showed
// that the web build's fonts cut without hinting draw as the hinted cuts do:
//   g++ -O2 -w bench/web_bytes/stb_font_compare.cpp -o /tmp/stb_font_compare
//   /tmp/stb_font_compare BUILD/generated/subset-Lato-Black.ttf
//   BUILD/generated/unhinted-Lato-Black.ttf
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<unsigned char> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The characters the web build cuts its fonts down to (web/CMakeLists.txt).
std::vector<int> drawnCharacters() {
    std::vector<int> list;
    for (int c = 0x20; c <= 0x7e; ++c) list.push_back(c);
    for (int c : {0xA2, 0xD7, 0x2013, 0x2014, 0x2022, 0x2026, 0x2190, 0x2191, 0x2192, 0x2193})
        list.push_back(c);
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: stb_font_compare FONT FONT\n");
        return 2;
    }
    const auto bytesA = readFile(argv[1]);
    const auto bytesB = readFile(argv[2]);
    stbtt_fontinfo a, b;
    if (!stbtt_InitFont(&a, bytesA.data(), 0) || !stbtt_InitFont(&b, bytesB.data(), 0)) {
        std::fprintf(stderr, "stb_font_compare: a font does not open\n");
        return 2;
    }
    int differences = 0;
    int compared = 0;
    auto differ = [&](bool different, const char* what, int c, float pixels) {
        if (!different) return;
        ++differences;
        std::printf("%s differs: U+%04X at %.1f pixels\n", what, c, pixels);
    };
    int va[3], vb[3];
    stbtt_GetFontVMetrics(&a, va, va + 1, va + 2);
    stbtt_GetFontVMetrics(&b, vb, vb + 1, vb + 2);
    differ(std::memcmp(va, vb, sizeof va) != 0, "hhea metrics", 0, 0);
    int oa[3] = {}, ob[3] = {};
    const int hasA = stbtt_GetFontVMetricsOS2(&a, oa, oa + 1, oa + 2);
    const int hasB = stbtt_GetFontVMetricsOS2(&b, ob, ob + 1, ob + 2);
    differ(hasA != hasB || std::memcmp(oa, ob, sizeof oa) != 0, "OS/2 metrics", 0, 0);
    differ(stbtt_ScaleForMappingEmToPixels(&a, 20) != stbtt_ScaleForMappingEmToPixels(&b, 20),
           "em scale", 0, 20);
    const auto characters = drawnCharacters();
    for (int c : characters) {
        int advanceA, bearingA, advanceB, bearingB;
        stbtt_GetCodepointHMetrics(&a, c, &advanceA, &bearingA);
        stbtt_GetCodepointHMetrics(&b, c, &advanceB, &bearingB);
        differ(advanceA != advanceB || bearingA != bearingB, "advance", c, 0);
        for (int next : characters)
            differ(stbtt_GetCodepointKernAdvance(&a, c, next) !=
                       stbtt_GetCodepointKernAdvance(&b, c, next),
                   "kerning", c, 0);
        for (float pixels = 6; pixels <= 120; pixels += 1.5f) {
            for (float shift : {0.0f, 0.25f, 0.5f}) {
                const float scaleA = stbtt_ScaleForPixelHeight(&a, pixels);
                const float scaleB = stbtt_ScaleForPixelHeight(&b, pixels);
                int wa, ha, xa, ya, wb, hb, xb, yb;
                unsigned char* bitmapA = stbtt_GetCodepointBitmapSubpixel(&a, scaleA, scaleA, shift,
                                                                          0, c, &wa, &ha, &xa, &ya);
                unsigned char* bitmapB = stbtt_GetCodepointBitmapSubpixel(&b, scaleB, scaleB, shift,
                                                                          0, c, &wb, &hb, &xb, &yb);
                ++compared;
                differ(scaleA != scaleB || wa != wb || ha != hb || xa != xb || ya != yb ||
                           (wa * ha > 0 && std::memcmp(bitmapA, bitmapB, wa * ha) != 0),
                       "bitmap", c, pixels);
                stbtt_FreeBitmap(bitmapA, nullptr);
                stbtt_FreeBitmap(bitmapB, nullptr);
            }
        }
    }
    std::printf("%d bitmaps compared, %d differences\n", compared, differences);
    return differences == 0 ? 0 : 1;
}
