#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/folder_text_files.h"

namespace app {

// The game's own files beside the save file (the recall), with each replacement traced for a
// test that kills the game: "recalling NAME DIGEST" as the file's replacement begins and
// "recalled NAME DIGEST" once it is complete (with the write moment's other files, when they
// are written together), DIGEST being textDigest of the new text, so the test can tell which
// of the two texts the file must hold.
class TracedTextFiles final : public platform::TextFiles {
public:
    TracedTextFiles(platform::FolderTextFiles& files, std::function<void(const std::string&)> trace)
        : files_(files), trace_(std::move(trace)) {}

    std::optional<std::string> read(const std::string& name, std::string& problem) override {
        return files_.read(name, problem);
    }
    bool replace(const std::string& name, const std::string& text) override;
    std::string setAside(const std::string& name) override { return files_.setAside(name); }

private:
    platform::FolderTextFiles& files_;
    std::function<void(const std::string&)> trace_;
};

// A short fingerprint of a file's text (its length and a 64-bit FNV-1a hash, in hex), the same
// for the game and the test that reads the file back.
std::string textDigest(std::string_view text);

}  // namespace app
