#pragma once
#include <map>
#include <string>
#include <utility>

#include "platform/settings_store.h"

namespace sim {

// A save file that lives only in memory: a simulated player with no data folder of its own
// keeps its balance and statistics here, and nothing reaches the disk.
class MemoryStore final : public platform::SettingsStore {
public:
    void open(const std::string&) override {}
    double read(const std::string& section, const std::string& key, double fallback) override {
        const auto it = values_.find({section, key});
        return it == values_.end() ? fallback : it->second;
    }
    void write(const std::string& section, const std::string& key, double value) override {
        values_[{section, key}] = value;
    }
    void close() override {}

private:
    std::map<std::pair<std::string, std::string>, double> values_;
};

}  // namespace sim
