#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Text from outside (a word of the command line, a line of a file, a path) made fit for one
// line of a message: control characters, C1 controls and bytes that are not UTF-8 become
// escapes (\n, \t, \x1b), and text longer than `most` bytes is cut at a character's edge and
// ends in "...". Whatever it is given, the result is at most `most` + 3 bytes.
std::string printable(std::string_view text, std::size_t most = 80);

// A whole message line from a library that quotes words it was given: each word (a run
// without spaces) longer than `mostPerWord` is cut, then the line as printable() makes it.
std::string printableLine(std::string_view line, std::size_t mostPerWord = 60,
                          std::size_t most = 300);

}  // namespace platform
