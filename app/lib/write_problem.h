#pragma once
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/printable.h"

namespace app {

// Why a file named on the command line could not be created, as a parenthesis to end a line
// with: the folder it would go in is missing or cannot be written, else the system's reason
// `error` (errno of the failed open; 0 when unknown).
inline std::string whyCannotWrite(const std::filesystem::path& file, int error) {
    std::error_code ec;
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::exists(folder, ec))
        return " (the folder " + platform::printable(folder.string()) + " does not exist)";
    if (!std::filesystem::is_directory(folder, ec))
        return " (" + platform::printable(folder.string()) + " is not a folder)";
    if (::access(folder.c_str(), W_OK) != 0)
        return " (cannot write in " + platform::printable(folder.string()) + ": " +
               std::strerror(errno) + ")";
    return error != 0 ? std::string(" (") + std::strerror(error) + ")" : std::string();
}

}  // namespace app
