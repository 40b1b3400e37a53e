// A small browser program that proves the web toolchain: an SDL window drawn through WebGL,
// a TrueType string from the preloaded font, a tone from SDL_mixer, and presses reported in
// the 960 x 640 layout. It prints what it does to the console, where the browser test reads it.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int kLayoutWidth = 960;
constexpr int kLayoutHeight = 640;
constexpr const char* kFontPath = "/fonts/DejaVuSans-Bold.ttf";
constexpr int kFontSize = 56;
constexpr double kToneHertz = 660.0;
constexpr double kToneSeconds = 0.15;
constexpr double kToneVolume = 0.25;
constexpr int kMarkerHalfSize = 12;

struct Smoke {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* title = nullptr;
    SDL_Rect title_box{};
    bool audio_open = false;
    std::vector<std::int16_t> tone_samples;  // Mix_QuickLoad_RAW does not copy: keep them alive.
    Mix_Chunk* tone = nullptr;
    SDL_Point last_press{-1, -1};
    long frames = 0;
};

// A short sine beep in the device's format, faded in and out so it does not click.
void make_tone(Smoke& smoke) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS) return;
    const int frames = static_cast<int>(frequency * kToneSeconds);
    smoke.tone_samples.resize(static_cast<std::size_t>(frames * channels));
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / frequency;
        const double envelope = std::sin(std::numbers::pi * i / frames);
        const double value =
            kToneVolume * envelope * std::sin(2.0 * std::numbers::pi * kToneHertz * t);
        for (int c = 0; c < channels; ++c) {
            smoke.tone_samples[static_cast<std::size_t>(i * channels + c)] =
                static_cast<std::int16_t>(value * INT16_MAX);
        }
    }
    smoke.tone = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(smoke.tone_samples.data()),
                                   static_cast<Uint32>(smoke.tone_samples.size() * 2));
}

void press(Smoke& smoke, int x, int y, const char* source) {
    smoke.last_press = {x, y};
    std::printf("press %d %d %s\n", x, y, source);
    if (smoke.tone != nullptr && Mix_PlayChannel(-1, smoke.tone, 0) >= 0) std::printf("tone\n");
}

void handle(Smoke& smoke, const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
            // Presses from a mouse that SDL turns into fingers are counted as mouse presses.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            press(smoke, static_cast<int>(std::lround(event.tfinger.x * kLayoutWidth)),
                  static_cast<int>(std::lround(event.tfinger.y * kLayoutHeight)), "finger");
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also sends each touch as a mouse press: count it once, as a finger.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            press(smoke, event.button.x, event.button.y, "mouse");
            break;
        default:
            break;
    }
}

void draw(Smoke& smoke) {
    SDL_SetRenderDrawColor(smoke.renderer, 0x12, 0x3a, 0x6b, 0xff);
    SDL_RenderClear(smoke.renderer);
    SDL_SetRenderDrawColor(smoke.renderer, 0xf2, 0xc1, 0x2e, 0xff);
    const SDL_Rect frame{8, 8, kLayoutWidth - 16, kLayoutHeight - 16};
    SDL_RenderDrawRect(smoke.renderer, &frame);
    if (smoke.title != nullptr)
        SDL_RenderCopy(smoke.renderer, smoke.title, nullptr, &smoke.title_box);
    if (smoke.last_press.x >= 0) {
        const SDL_Rect marker{smoke.last_press.x - kMarkerHalfSize,
                              smoke.last_press.y - kMarkerHalfSize, 2 * kMarkerHalfSize,
                              2 * kMarkerHalfSize};
        SDL_SetRenderDrawColor(smoke.renderer, 0xe8, 0x3a, 0x3a, 0xff);
        SDL_RenderFillRect(smoke.renderer, &marker);
    }
    SDL_RenderPresent(smoke.renderer);
}

void frame(void* context) {
    Smoke& smoke = *static_cast<Smoke*>(context);
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(smoke, event);
    draw(smoke);
    if (++smoke.frames == 1) std::printf("first frame\n");
}

bool open_title(Smoke& smoke) {
    TTF_Font* font = TTF_OpenFont(kFontPath, kFontSize);
    if (font == nullptr) return false;
    SDL_Surface* text =
        TTF_RenderUTF8_Blended(font, "KENO 80 SPOTS", SDL_Color{0xff, 0xff, 0xff, 0xff});
    TTF_CloseFont(font);
    if (text == nullptr) return false;
    smoke.title = SDL_CreateTextureFromSurface(smoke.renderer, text);
    smoke.title_box = {(kLayoutWidth - text->w) / 2, (kLayoutHeight - text->h) / 2, text->w,
                       text->h};
    SDL_FreeSurface(text);
    return smoke.title != nullptr;
}

}  // namespace

int main() {
    static Smoke smoke;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 || TTF_Init() != 0) {
        std::printf("init failed: %s\n", SDL_GetError());
        return 1;
    }
    smoke.window = SDL_CreateWindow("Keno", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                    kLayoutWidth, kLayoutHeight, 0);
    smoke.renderer = smoke.window == nullptr
                         ? nullptr
                         : SDL_CreateRenderer(smoke.window, -1, SDL_RENDERER_ACCELERATED);
    if (smoke.renderer == nullptr) {
        std::printf("window failed: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderSetLogicalSize(smoke.renderer, kLayoutWidth, kLayoutHeight);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(smoke.renderer, &info);
    std::printf("renderer %s\n", info.name);
    if (open_title(smoke)) {
        std::printf("font ok\n");
    } else {
        std::printf("font failed: %s\n", TTF_GetError());
    }

    // A page may not play sound before the first touch; SDL resumes the audio then.
    smoke.audio_open = Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) == 0;
    if (smoke.audio_open) make_tone(smoke);
    if (smoke.tone != nullptr) {
        std::printf("audio ok\n");
    } else {
        std::printf("audio failed: %s\n", Mix_GetError());
    }

    emscripten_set_main_loop_arg(frame, &smoke, 0, true);
    return 0;
}
