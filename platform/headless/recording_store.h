/*
 * Groups writes into moments: open() starts an empty group, write() adds to it and close() files
 * it, so tests can see what was saved together. Calls also go on to the inner store when there is
 * one. That store is not owned and must outlive this one.
 */
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings_store.h"

namespace platform {

// A SettingsStore that records every call and forwards it to another store (or keeps the
// values in memory when it has none).
class RecordingStore final : public SettingsStore {
public:
    struct Write {
        std::string section, key;
        double value;
    };
    // One open-to-close group of writes.
    using Moment = std::vector<Write>;

    explicit RecordingStore(SettingsStore* inner = nullptr) : inner_(inner) {}

    void open(const std::string& fileName) override {
        ++opens_;
        // Writes made since the last close are dropped from the record here, though memory and the
        // inner store already have them.
        current_.clear();
        if (inner_) inner_->open(fileName);
    }
    double read(const std::string& section, const std::string& key, double fallback) override {
        // With an inner store, its answer is the only one used, so values given through preset()
        // are not seen.
        if (inner_) return inner_->read(section, key, fallback);
        auto it = memory_.find({section, key});
        return it == memory_.end() ? fallback : it->second;
    }
    void write(const std::string& section, const std::string& key, double value) override {
        current_.push_back({section, key, value});
        memory_[{section, key}] = value;
        if (inner_) inner_->write(section, key, value);
    }
    void close() override {
        ++closes_;
        // A close without writes counts in closes() but adds no moment: two writes, close, close
        // gives one moment and two closes.
        if (!current_.empty()) moments_.push_back(current_);
        current_.clear();
        if (inner_) inner_->close();
    }

    const std::vector<Moment>& moments() const { return moments_; }
    void clearMoments() { moments_.clear(); }
    int opens() const { return opens_; }
    int closes() const { return closes_; }
    void preset(const std::string& section, const std::string& key, double value) {
        memory_[{section, key}] = value;
    }

private:
    SettingsStore* inner_;
    std::map<std::pair<std::string, std::string>, double> memory_;
    std::vector<Moment> moments_;
    Moment current_;
    int opens_ = 0;
    int closes_ = 0;
};

}  // namespace platform
