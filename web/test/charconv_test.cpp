// The double overloads of std::to_chars and std::from_chars that the web build adds must write
// and read numbers exactly as the desktop's standard library does, or a save file would read
// differently in the browser. Run under node by web/test/run.sh; exits 1 on any difference.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

int failures = 0;

void fail(const std::string& what) {
    std::printf("FAIL %s\n", what.c_str());
    ++failures;
}

// Numbers and the text the desktop's std::to_chars gives for each.
struct Written {
    double value;
    const char* text;
};
constexpr Written kWritten[] = {
    {0, "0"},
    {-0.0, "-0"},
    {5000, "5000"},
    {4997.5, "4997.5"},
    {0.25, "0.25"},
    {0.1, "0.1"},
    {1.0 / 3, "0.3333333333333333"},
    {1e6, "1e+06"},        // scientific is shorter
    {1200000, "1200000"},  // a tie: fixed
    {123456789, "123456789"},
    {1e21, "1e+21"},
    {1e-7, "1e-07"},
    {2251799813685248.0, "2251799813685248"},
    {1.7976931348623157e308, "1.7976931348623157e+308"},
    {5e-324, "5e-324"},
};

// Texts, whether they parse, and to what; from_chars takes no space, '+' or hexadecimal.
struct Read {
    const char* text;
    bool ok;
    double value;
    int used;  // characters consumed when ok
};
constexpr Read kRead[] = {
    {"5000", true, 5000, 4}, {"-0.5", true, -0.5, 4}, {"1e+06", true, 1e6, 5},
    {"12abc", true, 12, 2},  {".5", true, 0.5, 2},    {"+1", false, 0, 0},
    {" 1", false, 0, 0},     {"0x10", true, 0, 1},    {"abc", false, 0, 0},
    {"", false, 0, 0},       {"1e999", false, 0, 0},
};

}  // namespace

int main() {
    for (const auto& [value, text] : kWritten) {
        char buffer[64];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        const std::string got(buffer, end);
        if (ec != std::errc{} || got != text)
            fail("to_chars " + std::string(text) + " gave " + got);
    }
    char tiny[3];
    if (std::to_chars(tiny, tiny + sizeof tiny, 1234.5).ec != std::errc::value_too_large)
        fail("to_chars into too small a buffer");

    for (const auto& [text, ok, value, used] : kRead) {
        double got = -7;
        const char* last = text + std::strlen(text);
        const auto [end, ec] = std::from_chars(text, last, got);
        const bool parsed = ec == std::errc{};
        if (parsed != ok || (ok && (got != value || end - text != used)) || (!ok && got != -7))
            fail(std::string("from_chars \"") + text + "\"");
    }
    std::printf("%s\n", failures ? "number text: differences found" : "number text: ok");
    return failures ? 1 : 0;
}
