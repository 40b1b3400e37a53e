#pragma once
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

    // The next word as a view into the text. A test of each character rather than a search
    // for a set of six: a journal's replay splits every line of it.
    bool next(std::string_view& word) {
        std::size_t at = 0;
        while (at < rest_.size() && isSpace(rest_[at])) ++at;
        if (at == rest_.size()) return false;
        std::size_t end = at;
        while (end < rest_.size() && !isSpace(rest_[end])) ++end;
        word = std::string_view(rest_.data() + at, end - at);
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
    static constexpr bool isSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }
    std::string_view rest_;
};

}  // namespace platform
