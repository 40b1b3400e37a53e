/*
 * Parses a whole JSON text into a tree of values by recursive descent. One position, `at`, is
 * passed by reference through the private readers, and each leaves it just past what it took.
 * Malformed input throws instead of giving a partial tree, and so does looking up a missing member
 * or item, so a test fails at the wrong spot in a report. Numbers stay as written until a caller
 * asks for a double or a whole number.
 */
#pragma once
#include <cctype>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// A strict little JSON reader, so the tests can take a report apart instead of grepping it.
struct Json {
    // Null is the default, and readValue relies on it: its null branch only moves the position on.
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    std::string text;  // a string's contents, or a number as written
    bool flag = false;
    std::vector<Json> items;
    std::map<std::string, Json> members;

    // at() throws on a missing key, where the map's own operator[] would add an empty member and
    // could not be const.
    const Json& operator[](const std::string& key) const { return members.at(key); }
    const Json& operator[](std::size_t i) const { return items.at(i); }
    double number() const { return std::stod(text); }
    // Read straight from the digits, so a count above 2^53 stays exact where number() would round
    // it.
    std::uint64_t whole() const { return std::stoull(text); }

    static Json parse(const std::string& source) {
        std::size_t at = 0;
        Json value = readValue(source, at);
        skipSpace(source, at);
        if (at != source.size()) throw std::runtime_error("text after the JSON value");
        return value;
    }

private:
    static void skipSpace(const std::string& s, std::size_t& at) {
        while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at]))) ++at;
    }
    static void expect(const std::string& s, std::size_t& at, char c) {
        skipSpace(s, at);
        if (at >= s.size() || s[at] != c) throw std::runtime_error(std::string("expected ") + c);
        ++at;
    }
    // Moves past white space even when the answer is no, but leaves `c` itself for the caller to
    // take.
    static bool peek(const std::string& s, std::size_t& at, char c) {
        skipSpace(s, at);
        return at < s.size() && s[at] == c;
    }
    static std::string readString(const std::string& s, std::size_t& at) {
        expect(s, at, '"');
        std::string out;
        while (at < s.size() && s[at] != '"') {
            // The backslash is dropped and the character after it kept as it stands, so an escaped
            // quote does not end the string.
            if (s[at] == '\\') ++at;
            if (at < s.size()) out.push_back(s[at++]);
        }
        expect(s, at, '"');
        return out;
    }
    static Json readValue(const std::string& s, std::size_t& at) {
        Json v;
        skipSpace(s, at);
        if (at >= s.size()) throw std::runtime_error("unexpected end");
        const char c = s[at];
        if (c == '{') {
            v.kind = Kind::Object;
            ++at;
            // An empty object is settled here, because the loop below demands a key first. That
            // also makes a comma before the closing brace an error.
            if (peek(s, at, '}')) return ++at, v;
            do {
                const std::string key = readString(s, at);
                expect(s, at, ':');
                // emplace leaves the first value in place and returns false for a key already
                // there, which is how a repeated key is caught.
                if (!v.members.emplace(key, readValue(s, at)).second)
                    throw std::runtime_error("repeated key " + key);
            } while (peek(s, at, ',') && ++at);
            expect(s, at, '}');
        } else if (c == '[') {
            v.kind = Kind::Array;
            ++at;
            if (peek(s, at, ']')) return ++at, v;
            do v.items.push_back(readValue(s, at));
            while (peek(s, at, ',') && ++at);
            expect(s, at, ']');
        } else if (c == '"') {
            v.kind = Kind::String;
            v.text = readString(s, at);
        } else if (s.compare(at, 4, "true") == 0 || s.compare(at, 5, "false") == 0) {
            v.kind = Kind::Bool;
            v.flag = s[at] == 't';
            at += v.flag ? 4 : 5;
        } else if (s.compare(at, 4, "null") == 0) {
            at += 4;
        } else {
            // Whatever is no other kind lands here, so a stray character gives an empty text and
            // "bad value".
            v.kind = Kind::Number;
            const std::size_t start = at;
            if (s[at] == '-') ++at;
            while (at < s.size() && (std::isdigit(static_cast<unsigned char>(s[at])) ||
                                     std::string_view(".eE+-").find(s[at]) != std::string::npos))
                ++at;
            v.text = s.substr(start, at - start);
            if (v.text.empty() || v.text == "-") throw std::runtime_error("bad value");
            std::size_t used = 0;
            std::stod(v.text, &used);
            // The scan above takes any run of number characters. For "1.2.3" stod stops after 3 of
            // the 5, so the text is refused.
            if (used != v.text.size()) throw std::runtime_error("bad number " + v.text);
        }
        return v;
    }
};
