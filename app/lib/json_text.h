#pragma once
#include <string>
#include <string_view>

// Pieces of JSON text shared by the dumps: a number (null for what JSON cannot hold), a quoted
// string, and an object built key by key.

namespace app {

std::string jsonNumber(double value);
std::string jsonQuoted(std::string_view text);
// Appends `text` quoted to `out`: the dumps build long texts, and each piece goes straight on.
void appendJsonQuoted(std::string& out, std::string_view text);

class JsonObject {
public:
    void add(std::string_view key, std::string_view json) {
        text_ += text_.empty() ? '{' : ',';
        appendJsonQuoted(text_, key);
        text_ += ':';
        text_ += json;
    }
    std::string done() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

}  // namespace app
