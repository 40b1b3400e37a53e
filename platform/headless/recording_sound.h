/*
 * Appends each sound with the frame its clock reports at that moment; the list grows until
 * clear().
 */
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/sound.h"

namespace platform {

// A Sound that keeps every sound played, with the frame it was played in.
class RecordingSound final : public Sound {
public:
    struct Played {
        int sound;
        std::uint64_t frame;
    };
    explicit RecordingSound(std::function<std::uint64_t()> clock = {}) : clock_(std::move(clock)) {}
    void setClock(std::function<std::uint64_t()> clock) { clock_ = std::move(clock); }
    // Without a clock every sound is stamped 0. The clock is called during play(), so whatever it
    // reads must still exist then.
    void play(int sound) override { played_.push_back({sound, clock_ ? clock_() : 0}); }
    const std::vector<Played>& played() const { return played_; }
    std::vector<int> sounds() const {
        std::vector<int> ids;
        for (const auto& p : played_) ids.push_back(p.sound);
        return ids;
    }
    void clear() { played_.clear(); }

private:
    std::function<std::uint64_t()> clock_;
    std::vector<Played> played_;
};

}  // namespace platform
