/*
 * Makes text fit for one message line in a single forward pass. printable() has utf8Length()
 * decode the character at each position, then copies it or puts an escape in its place, and stops
 * before the piece that would pass the limit. printableLine() sends each word through printable()
 * with its own limit, then sends the joined line through once more.
 */
#include "platform/printable.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// The length of the UTF-8 character starting at `at`, or 0 when the bytes there are not one
// (a stray continuation byte, a cut or overlong sequence, a surrogate, beyond U+10FFFF).
std::size_t utf8Length(std::string_view text, std::size_t at, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Two-byte overlong forms never get here, since leads C0 and C1 were refused above.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    return length;
}

std::string escaped(unsigned char byte) {
    switch (byte) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default: {
            constexpr std::array<char, 17> kHex{"0123456789abcdef"};
            return std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
        }
    }
}

}  // namespace

std::string printable(std::string_view text, std::size_t most) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        char32_t code = 0;
        const std::size_t length = utf8Length(text, at, code);
        std::string piece;
        if (length == 0) {
            piece = escaped(static_cast<unsigned char>(text[at]));
        } else if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0)) {
            // A C1 control is escaped by its code, which fits in one byte.
            piece = escaped(static_cast<unsigned char>(code));
        } else {
            piece = std::string(text.substr(at, length));
        }
        // Tested before appending, so neither a character nor an escape is ever split.
        if (out.size() + piece.size() > most) return out + "...";
        out += piece;
        // A bad byte is skipped alone, so a valid character right after it is still recognised.
        at += length == 0 ? 1 : length;
    }
    return out;
}

std::string printableLine(std::string_view line, std::size_t mostPerWord, std::size_t most) {
    std::string cut;
    // Once cut exceeds most, the last call shortens it anyway, so further words are not needed.
    for (std::size_t at = 0; at < line.size() && cut.size() <= most;) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        const std::string_view word = line.substr(at, end - at);
        cut += printable(word, mostPerWord);
        if (end < line.size()) cut += ' ';
        at = end + 1;
    }
    // Escapes from the first pass are plain ASCII and a backslash is not escaped, so they come
    // through unchanged.
    return printable(cut, most);
}

}  // namespace platform
