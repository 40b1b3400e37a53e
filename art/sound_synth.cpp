#include "art/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace art {

namespace {

constexpr double kTau = 2 * M_PI;

// sin(2 pi x) from a table, x in cycles: the sounds take tens of millions of sines, and the
// table's error (below 1e-6 with linear steps between entries) is far under a 16-bit step.
constexpr int kSineSteps = 4096;
double sineCycle(double x) {
    static const std::array<double, kSineSteps + 1> table = [] {
        std::array<double, kSineSteps + 1> t{};
        for (int i = 0; i <= kSineSteps; ++i) t[i] = std::sin(kTau * i / kSineSteps);
        return t;
    }();
    const double at = (x - std::floor(x)) * kSineSteps;
    const auto i = std::min(static_cast<std::size_t>(at), std::size_t{kSineSteps - 1});
    return table[i] + (table[i + 1] - table[i]) * (at - static_cast<double>(i));
}

// Pitches of the notes used, in hertz.
constexpr double kE4 = 329.63, kF4 = 349.23, kG4 = 392.00, kGs4 = 415.30, kC5 = 523.25,
                 kE5 = 659.25, kG5 = 783.99, kC6 = 1046.50, kD6 = 1174.66, kE6 = 1318.51,
                 kG6 = 1567.98, kA6 = 1760.00, kC7 = 2093.00, kD7 = 2349.32, kE7 = 2637.02;

// A mono buffer that notes are mixed into.
class Track {
public:
    Track(int rate, double seconds)
        : rate_(rate), samples_(static_cast<std::size_t>(seconds * rate), 0.0f) {}

    int rate() const { return rate_; }
    std::size_t size() const { return samples_.size(); }
    // Adds `voice(t)` from `start` for `length` seconds (t counts from the note's start).
    template <class Voice>
    void add(double start, double length, Voice&& voice) {
        const auto first = static_cast<std::size_t>(std::max(0.0, start) * rate_);
        const auto last =
            std::min(samples_.size(), static_cast<std::size_t>((start + length) * rate_));
        for (std::size_t i = first; i < last; ++i) {
            const double t = static_cast<double>(i) / rate_ - start;
            samples_[i] += static_cast<float>(voice(t));
        }
    }
    // Scales the whole track so its loudest sample stands at `peak`; fades the last
    // milliseconds so no sound ends in a click.
    std::vector<float> finish(float peak) {
        const std::size_t fade = std::min(samples_.size(), static_cast<std::size_t>(0.004 * rate_));
        for (std::size_t k = 0; k < fade; ++k)
            samples_[samples_.size() - 1 - k] *= static_cast<float>(k) / static_cast<float>(fade);
        float loudest = 0;
        for (float s : samples_) loudest = std::max(loudest, std::abs(s));
        if (loudest > 0)
            for (float& s : samples_) s *= peak / loudest;
        return std::move(samples_);
    }

private:
    int rate_;
    std::vector<float> samples_;
};

// A quick rise then an exponential fall with time constant `decay`.
double envelope(double t, double attack, double decay) {
    if (t < 0) return 0;
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    return rise * std::exp(-t / decay);
}

// A struck bell: partials at inharmonic ratios, the higher ones dying sooner.
double bell(double t, double pitch, double decay) {
    static constexpr double kRatios[] = {1.0, 2.0, 3.01, 4.17};
    static constexpr double kLevels[] = {1.0, 0.45, 0.22, 0.10};
    // Partial k falls with time constant decay / (1 + 0.8 k): its level is the first one's
    // times `faster` to the k.
    if (t < 0) return 0;
    const double faster = std::exp(-0.8 * t / decay);
    double level = envelope(t, 0.002, decay);
    double out = 0;
    for (int k = 0; k < 4; ++k) {
        out += kLevels[k] * sineCycle(pitch * kRatios[k] * t) * level;
        level *= faster;
    }
    return out;
}

// A brass-like tone: a few harmonics with a slight vibrato, brighter as it swells.
double brass(double t, double pitch, double length) {
    const double vibrato = 1 + 0.004 * sineCycle(5.5 * t);
    double out = 0;
    for (int h = 1; h <= 6; ++h) out += sineCycle(pitch * h * vibrato * t) / (h * 1.3);
    const double swell = std::min(1.0, t / 0.03);
    const double release = std::clamp((length - t) / 0.06, 0.0, 1.0);
    return out * swell * release * (0.8 + 0.2 * std::exp(-t / 0.1));
}

double triangle(double phase) {
    const double f = phase - std::floor(phase);
    return 4 * std::abs(f - 0.5) - 1;
}

// Deterministic noise, so the sounds are the same on every run.
class Noise {
public:
    double next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * 2 - 1;
    }

private:
    std::uint64_t state_ = 0x9e3779b97f4a7c15ULL;
};

// The click of every accepted press: a short bright tick.
std::vector<float> click(int rate) {
    Track track(rate, 0.05);
    Noise noise;
    track.add(0, 0.05, [](double t) {
        return (sineCycle(2400 * t) + 0.35 * sineCycle(3700 * t)) * envelope(t, 0.0005, 0.008);
    });
    track.add(0, 0.004, [&](double t) { return 0.4 * noise.next() * (1 - t / 0.004); });
    return track.finish(kSoundPeak * 0.8f);
}

std::vector<float> hitTone(int rate) {
    Track track(rate, 0.7);
    track.add(0, 0.7, [](double t) { return bell(t, kE6, 0.22); });
    return track.finish(kSoundPeak * 0.85f);
}

// Lower and softer than a hit, with its overtones filtered away.
std::vector<float> missTone(int rate) {
    Track track(rate, 0.35);
    track.add(0, 0.35, [](double t) {
        return (sineCycle(kE4 * t) + 0.18 * sineCycle(2 * kE4 * t)) * envelope(t, 0.004, 0.09);
    });
    return track.finish(kSoundPeak * 0.6f);
}

std::vector<float> winJingle(int rate) {
    Track track(rate, 1.1);
    const double notes[] = {kC6, kE6, kG6, kC7};
    for (int k = 0; k < 4; ++k)
        track.add(k * 0.09, 1.1,
                  [&, k](double t) { return bell(t, notes[k], k == 3 ? 0.35 : 0.16); });
    track.add(0.36, 0.7, [](double t) { return 0.35 * brass(t, kC5, 0.7) * 0.5; });
    return track.finish(kSoundPeak);
}

std::vector<float> jackpotFanfare(int rate) {
    Track track(rate, 2.8);
    // A rising call, a held chord, then bells showering over it.
    const double call[] = {kG4, kC5, kE5, kG5};
    for (int k = 0; k < 4; ++k)
        track.add(k * 0.13, 0.13, [&, k](double t) { return brass(t, call[k], 0.13); });
    for (double pitch : {kC5, kE5, kG5})
        track.add(0.52, 1.2, [pitch](double t) {
            return 0.6 * brass(t, pitch, 1.2) * (1 + 0.25 * sineCycle(7 * t));
        });
    const double shower[] = {kC6, kE6, kG6, kC7, kE7, kC7, kG6, kE6};
    for (int k = 0; k < 16; ++k) {
        const double pitch = shower[k % 8];
        track.add(0.55 + k * 0.085, 1.0, [pitch](double t) { return 0.5 * bell(t, pitch, 0.2); });
    }
    for (double pitch : {kC6, kG6, kC7})
        track.add(1.95, 0.85, [pitch](double t) { return 0.5 * bell(t, pitch, 0.4); });
    return track.finish(kSoundPeak);
}

// A falling "wah wah": each note bends down as it fades.
std::vector<float> loseTone(int rate) {
    Track track(rate, 1.0);
    const double notes[] = {kGs4, kG4, kF4};
    for (int k = 0; k < 3; ++k) {
        const double length = k == 2 ? 0.5 : 0.22;
        const double pitch = notes[k];
        track.add(k * 0.24, length, [pitch, length](double t) {
            const double bend = 1 - 0.05 * t / length;
            const double phase = pitch * bend * t;
            const double wah = 0.6 + 0.4 * sineCycle(6 * t);
            const double release = std::clamp((length - t) / 0.05, 0.0, 1.0);
            return (0.7 * triangle(phase) + 0.3 * sineCycle(phase)) * wah * release *
                   std::min(1.0, t / 0.01);
        });
    }
    return track.finish(kSoundPeak * 0.75f);
}

// A rising glissando of chimes.
std::vector<float> bonusChime(int rate) {
    Track track(rate, 1.5);
    const double notes[] = {kC6, kD6, kE6, kG6, kA6, kC7, kD7, kE7};
    for (int k = 0; k < 8; ++k) {
        const double pitch = notes[k];
        track.add(k * 0.065, 1.5, [pitch](double t) { return bell(t, pitch, 0.45); });
    }
    return track.finish(kSoundPeak);
}

// Wood sticking and slipping on its runner: uneven pulses ringing two resonances, over the
// rumble of the doors rolling.
std::vector<float> doorCreak(int rate) {
    Track track(rate, 1.05);
    Noise noise;
    double nextPulse = 0;
    while (nextPulse < 0.95) {
        const double t0 = nextPulse;
        const double speed = 45 + 40 * std::sin(M_PI * t0 / 0.95);  // pulses per second
        const double level = 0.4 + 0.6 * std::sin(M_PI * t0 / 0.95);
        track.add(t0, 0.03, [level](double t) {
            return level * (sineCycle(720 * t) * 0.8 + sineCycle(1530 * t) * 0.4) *
                   envelope(t, 0.0003, 0.006);
        });
        nextPulse += (1 + 0.35 * noise.next()) / speed;
    }
    double low = 0;
    track.add(0, 1.05, [&](double t) {
        low += (noise.next() - low) * 0.02;  // one-pole low-pass
        return 2.2 * low * std::min(1.0, t / 0.1) * std::clamp((1.05 - t) / 0.15, 0.0, 1.0);
    });
    return track.finish(kSoundPeak * 0.8f);
}

// A heavy thud as the doors meet: a falling low tone, a knock and a puff of noise.
std::vector<float> doorThud(int rate) {
    Track track(rate, 0.55);
    Noise noise;
    double phase = 0;
    track.add(0, 0.55, [&, rate](double t) {
        phase += (45 + 70 * std::exp(-t / 0.05)) / rate;
        return sineCycle(phase) * envelope(t, 0.001, 0.12);
    });
    track.add(0, 0.12,
              [](double t) { return 0.5 * sineCycle(190 * t) * envelope(t, 0.0005, 0.025); });
    double low = 0;
    track.add(0, 0.15, [&](double t) {
        low += (noise.next() - low) * 0.08;
        return 1.5 * low * envelope(t, 0.0005, 0.03);
    });
    return track.finish(kSoundPeak);
}

}  // namespace

std::vector<float> synthesize(core::SoundId sound, int rate) {
    switch (sound) {
        case core::SoundId::MenuSelect:
            return click(rate);
        case core::SoundId::Ding:
            return hitTone(rate);
        case core::SoundId::Dong:
            return missTone(rate);
        case core::SoundId::Win:
            return winJingle(rate);
        case core::SoundId::WinJackpot:
            return jackpotFanfare(rate);
        case core::SoundId::Lose:
            return loseTone(rate);
        case core::SoundId::Bonus:
            return bonusChime(rate);
        case core::SoundId::DoorCreak:
            return doorCreak(rate);
        case core::SoundId::DoorClose:
            return doorThud(rate);
    }
    return {};
}

}  // namespace art
