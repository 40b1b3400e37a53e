/*
 * Numbers come from the front of the script until it is empty, then from the seeded engine.
 * Scripted answers do not advance the engine, so its sequence starts unshifted afterwards.
 */
#pragma once
#include <deque>
#include <initializer_list>

#include "platform/xoshiro_random.h"

namespace platform {

// Gives the scripted numbers first, in order, then seeded ones.
class ScriptedRandom final : public RandomSource {
public:
    // Leaves the script and the count of requests as they are.
    void seed(std::uint64_t seed) override {
        seeded_ = seed;
        engine_.seed(seed);
    }
    int uniform(int low, int high) override {
        ++asked_;
        if (!script_.empty()) {
            // Returned as scripted, without a check against low and high.
            const int v = script_.front();
            script_.pop_front();
            return v;
        }
        return engine_.uniform(low, high);
    }
    void push(std::initializer_list<int> values) { script_.insert(script_.end(), values); }
    void push(int value) { script_.push_back(value); }
    bool scriptDone() const { return script_.empty(); }
    void clearScript() { script_.clear(); }
    std::uint64_t seeded() const { return seeded_; }
    int asked() const { return asked_; }

private:
    std::deque<int> script_;
    XoshiroRandom engine_;
    std::uint64_t seeded_ = 0;
    int asked_ = 0;
};

}  // namespace platform
