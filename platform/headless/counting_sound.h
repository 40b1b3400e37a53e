#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sound.h"

namespace platform {

// A Sound for runs of any length: it keeps how often each sound played and the latest ones,
// in memory that does not grow with the run (RecordingSound keeps every one).
class CountingSound final : public Sound {
public:
    static constexpr std::size_t kKept = 16;

    void play(int sound) override {
        if (sound >= 0) {
            if (static_cast<std::size_t>(sound) >= counts_.size()) counts_.resize(sound + 1);
            ++counts_[static_cast<std::size_t>(sound)];
        }
        latest_[static_cast<std::size_t>(total_ % kKept)] = sound;
        ++total_;
    }
    std::uint64_t total() const { return total_; }
    std::uint64_t count(int sound) const {
        return sound >= 0 && static_cast<std::size_t>(sound) < counts_.size()
                   ? counts_[static_cast<std::size_t>(sound)]
                   : 0;
    }
    // The last sounds played (at most kKept), oldest first.
    std::vector<int> latest() const {
        const std::uint64_t kept = total_ < kKept ? total_ : kKept;
        std::vector<int> out;
        for (std::uint64_t i = total_ - kept; i < total_; ++i)
            out.push_back(latest_[static_cast<std::size_t>(i % kKept)]);
        return out;
    }

private:
    std::vector<std::uint64_t> counts_;  // by sound id: as many as the game has sounds
    std::array<int, kKept> latest_{};
    std::uint64_t total_ = 0;
};

}  // namespace platform
