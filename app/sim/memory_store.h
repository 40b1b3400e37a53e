#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/settings_store.h"

namespace sim {

// A save file that lives only in memory: a simulated player with no data folder of its own
// keeps its balance and statistics here, and nothing reaches the disk. A game writes a few keys
// of its three sections at each of its write moments, so a key is found by its section among a
// few, then by hashing.
class MemoryStore final : public platform::SettingsStore {
public:
    void open(const std::string&) override {}
    double read(const std::string& section, const std::string& key, double fallback) override {
        const auto& values = keys(section);
        const auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
    void write(const std::string& section, const std::string& key, double value) override {
        keys(section)[key] = value;
    }
    void close() override {}

private:
    struct Section {
        std::string name;
        std::unordered_map<std::string, double> keys;
    };
    std::unordered_map<std::string, double>& keys(const std::string& section) {
        for (Section& s : sections_)
            if (s.name == section) return s.keys;
        return sections_.emplace_back(Section{section, {}}).keys;
    }
    std::vector<Section> sections_;
};

}  // namespace sim
