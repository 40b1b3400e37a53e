// The parsers' line and word readers against the string stream reads they stand in for.
#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Texts where a reader could split differently: empty lines, no last newline, a lone newline,
// carriage returns and NUL bytes kept, runs of every kind of white space.
const std::vector<std::string> kTexts = {
    "",
    "\n",
    "\n\n",
    "one",
    "one\n",
    "one\ntwo",
    "one\n\ntwo\n",
    "one\r\ntwo\r\n",
    " lead and  trail \n",
    "a\tb\vc\fd\re\n f",
    "nul\0inside\nnext"s,
    " \t\n\v\f\r",
};

TEST(TextLines, SplitsAsGetlineOnAStringStream) {
    for (const std::string& text : kTexts) {
        std::vector<std::string> expected;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) expected.push_back(line);
        std::vector<std::string> got;
        platform::TextLines lines(text);
        for (std::string line; lines.next(line);) got.push_back(line);
        EXPECT_EQ(got, expected) << testing::PrintToString(text);
    }
}

TEST(TextWords, SplitsAsExtractionFromAStringStream) {
    for (const std::string& text : kTexts) {
        std::vector<std::string> expected;
        std::istringstream in(text);
        for (std::string word; in >> word;) expected.push_back(word);
        std::vector<std::string> got;
        platform::TextWords words(text);
        for (std::string word; words.next(word);) got.push_back(word);
        EXPECT_EQ(got, expected) << testing::PrintToString(text);
    }
}

}  // namespace
