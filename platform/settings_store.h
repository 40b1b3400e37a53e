#pragma once
#include <string>

namespace platform {

// An INI-style store of numbers: open a file, read with a default, write, close.
// Everything written between open and close reaches the disk at close, as one atomic
// replacement of the file.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual void open(const std::string& fileName) = 0;
    virtual double read(const std::string& section, const std::string& key, double fallback) = 0;
    virtual void write(const std::string& section, const std::string& key, double value) = 0;
    virtual void close() = 0;
};

}  // namespace platform
