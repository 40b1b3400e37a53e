#pragma once
#include <string>

// Pieces of JSON text shared by the dumps: a number (null for what JSON cannot hold), a quoted
// string, and an object built key by key.

namespace app {

std::string jsonNumber(double value);
std::string jsonQuoted(const std::string& text);

class JsonObject {
public:
    void add(const std::string& key, const std::string& json) {
        text_ += (text_.empty() ? "{" : ",") + jsonQuoted(key) + ":" + json;
    }
    std::string done() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

}  // namespace app
