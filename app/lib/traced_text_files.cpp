/*
 * Wraps the replacement of a file so that a trace line is written as it begins and as it
 * completes, both naming the file and the digest of its new text.
 */
#include "app/lib/traced_text_files.h"

#include <cstdint>
#include <cstdio>

namespace app {

bool TracedTextFiles::replace(const std::string& name, const std::string& text) {
    // Both callbacks hold their own copy of the line, since the second may run after this function
    // has returned.
    const std::string what = name + " " + textDigest(text);
    return files_.replace(
        name, text, [this, what] { trace_("recalling " + what); },
        [this, what] { trace_("recalled " + what); });
}

std::string textDigest(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char digits[48];
    std::snprintf(digits, sizeof digits, "%zu:%016llx", text.size(),
                  static_cast<unsigned long long>(hash));
    return digits;
}

}  // namespace app
