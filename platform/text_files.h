#pragma once
#include <optional>
#include <string>

namespace platform {

// Whole text files of the game's own beside the save file, in the same data folder and under
// the same rules: replaced atomically, set aside rather than overwritten when damaged.
class TextFiles {
public:
    virtual ~TextFiles() = default;
    // The file's text, or nullopt when there is no such file or it cannot be taken whole
    // (then `problem` says why; it stays empty for a file that is simply missing).
    virtual std::optional<std::string> read(const std::string& name, std::string& problem) = 0;
    // Replaces the file with `text`; false when it could not be written (said once).
    virtual bool replace(const std::string& name, const std::string& text) = 0;
    // Moves a damaged file aside to a free NAME.bad, NAME.bad2, ...; the name it was given,
    // or empty when it could not be moved (then nothing may be written over it).
    virtual std::string setAside(const std::string& name) = 0;
};

}  // namespace platform
