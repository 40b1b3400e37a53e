#pragma once
#include <algorithm>
#include <string>
#include <string_view>

namespace platform {

// A text read line by line as std::getline reads it from a string stream: each line ends at
// '\n' (left out), and a last line without one counts only if it holds something. Parsers use
// this rather than a string stream, which would bring the C++ library's locales (30 KB with
// gzip) into the browser's program.
class TextLines {
public:
    explicit TextLines(std::string_view text) : rest_(text) {}

    bool next(std::string& line) {
        if (rest_.empty()) return false;
        const auto end = rest_.find('\n');
        line.assign(rest_.substr(0, end));
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return true;
    }

private:
    std::string_view rest_;
};

// A text read word by word as `>>` into a string reads it from a string stream: the runs of
// characters between white space (space, \t, \n, \v, \f, \r).
class TextWords {
public:
    explicit TextWords(std::string_view text) : rest_(text) {}

    // The next word as a view into the text.
    bool next(std::string_view& word) {
        const auto at = rest_.find_first_not_of(kSpace);
        if (at == std::string_view::npos) return false;
        rest_.remove_prefix(at);
        const auto end = std::min(rest_.find_first_of(kSpace), rest_.size());
        word = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return true;
    }
    bool next(std::string& word) {
        std::string_view view;
        if (!next(view)) return false;
        word.assign(view);
        return true;
    }

private:
    static constexpr std::string_view kSpace = " \t\n\v\f\r";
    std::string_view rest_;
};

}  // namespace platform
