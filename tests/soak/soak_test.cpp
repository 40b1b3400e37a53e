// A long soak of the real game (file store, seeded random source, simulated ads, lobby first)
// under random input: presses, drags, stray releases and Back keys on both screens, with the
// buttons of each screen pressed more often than empty space so that games, free-play bonuses
// and the ad overlay are all reached. After every frame every rule of the record is checked,
// and the balance in the save file must be the balance of the record. The resident memory is
// sampled as it runs and must not grow after a warm-up.
//
//   keno_soak_test [--frames N] [--workers W] [--seed S] [--growth-kb K]
//
// The frames are split across W processes (default 2, one per core), the first of which never
// presses the exit button (its game lives through its whole share); CI runs the default
// 10^7 frames; by hand, run longer with e.g. --frames 100000000. Prints one summary line per
// process and a total; fails on the first broken rule, on memory growth beyond K kB (default
// 1024) after the first tenth of the frames, or when a game, a bonus or the overlay was never
// reached.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ads/ad_overlay.h"
#include "app/lib/game_app.h"
#include "core/layout.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/null_services.h"
#include "tests/support/record_rules.h"

namespace fs = std::filesystem;
namespace layout = core::layout;
using Kind = platform::InputEvent::Kind;

namespace {

struct Settings {
    std::uint64_t frames = 10'000'000;
    int workers = 2;
    std::uint64_t seed = 1;
    long growthKb = 1024;
};

// What one process saw; the fields are printed and summed by name.
struct Tally {
    std::uint64_t frames = 0;
    std::uint64_t violations = 0;
    std::uint64_t lobbyVisits = 0;
    std::uint64_t gameScreenVisits = 0;
    std::uint64_t games = 0;
    std::uint64_t bonuses = 0;
    std::uint64_t bonusesToTheEnd = 0;  // all twelve free plays and the curtain
    std::uint64_t overlays = 0;
    std::uint64_t interstitials = 0;
    std::uint64_t presses = 0;
    std::uint64_t drags = 0;
    std::uint64_t strayReleases = 0;
    std::uint64_t backKeys = 0;
    std::uint64_t keys = 0;      // the other keys: the buttons', the arrows and Enter
    std::uint64_t restarts = 0;  // the exit button ended the game; it started again
    long rssStartKb = 0;         // after the warm-up
    long rssPeakKb = 0;          // the most seen after the warm-up

    template <class F>
    void fields(F&& f) {
        f("frames", frames);
        f("violations", violations);
        f("lobby_visits", lobbyVisits);
        f("game_screen_visits", gameScreenVisits);
        f("games", games);
        f("bonuses", bonuses);
        f("bonuses_to_the_end", bonusesToTheEnd);
        f("ad_overlays", overlays);
        f("interstitials", interstitials);
        f("presses", presses);
        f("drags", drags);
        f("stray_releases", strayReleases);
        f("back_keys", backKeys);
        f("keys", keys);
        f("restarts", restarts);
    }
    std::string line() {
        std::ostringstream out;
        fields([&](const char* name, std::uint64_t v) { out << name << "=" << v << " "; });
        out << "rss_start_kb=" << rssStartKb << " rss_peak_kb=" << rssPeakKb;
        return out.str();
    }
};

long residentKb() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Random input, one decision per frame. Buttons of the screen shown are favoured over empty
// space; Back and the ways out are rare enough that most games and bonuses run to their end.
class RandomPlayer {
public:
    RandomPlayer(std::uint64_t seed, bool exits) : rng_(seed), exits_(exits) {}

    // Input for frame `at`, knowing what the screen shows.
    void play(core::World& world, std::uint64_t at, Tally& tally) {
        platform::Scene& scene = world.scene;
        auto send = [&](Kind kind, double x, double y) { scene.queue({kind, x, y, at}); };
        if (dragLeft_ > 0) {
            // A drag moves a little each frame, mostly across the board.
            --dragLeft_;
            x_ = std::clamp(x_ + uniform(-40, 40), 0.0, layout::kWidth);
            y_ = std::clamp(y_ + uniform(-30, 30), 0.0, layout::kHeight);
            if (dragLeft_ == 0) {
                send(Kind::Release, x_, y_);
            } else if (chance(0.002)) {
                // A key with a finger still on the board: the key's press ends the touch.
                ++tally.keys;
                scene.queue({Kind::Key, 0, 0, at, randomKey()});
            } else if (chance(0.0005)) {
                // Back with a finger still on the board: the drag goes on over the next screen.
                ++tally.backKeys;
                send(Kind::Back, 0, 0);
            } else {
                send(Kind::Move, x_, y_);
            }
            return;
        }
        if (held_) {
            held_ = false;
            send(Kind::Release, x_, y_);
            return;
        }
        if (!chance(0.08)) return;
        const bool lobby = scene.screenName() == "GameStart";
        const double r = uniform(0, 1);
        if (r < 0.002) {
            ++tally.backKeys;
            send(Kind::Back, 0, 0);
        } else if (r < 0.03) {
            ++tally.strayReleases;
            send(Kind::Release, uniform(0, layout::kWidth), uniform(0, layout::kHeight));
        } else if (r < 0.10 && !lobby) {
            ++tally.drags;
            const auto& start = layout::spot(pick(1, 80));
            press(send, start.centreX(), start.centreY(), tally);
            dragLeft_ = pick(2, 40);
            held_ = false;
        } else if (r < 0.14) {
            ++tally.keys;
            scene.queue({Kind::Key, 0, 0, at, randomKey()});
        } else if (r < 0.20) {
            double x = 0, y = 0;
            do {
                x = uniform(0, layout::kWidth);
                y = uniform(0, layout::kHeight);
            } while (lobby && !exits_ && layout::kExitApp.contains(x, y));
            press(send, x, y, tally);
        } else {
            const layout::Rect box = lobby ? lobbyButton() : gameButton(world);
            press(send, uniform(box.x, box.x + box.w), uniform(box.y, box.y + box.h), tally);
        }
    }

private:
    platform::Key randomKey() {
        return static_cast<platform::Key>(pick(0, static_cast<int>(platform::Key::S)));
    }

    template <class Send>
    void press(Send& send, double x, double y, Tally& tally) {
        ++tally.presses;
        x_ = x;
        y_ = y;
        held_ = true;
        send(Kind::Press, x, y);
    }

    layout::Rect lobbyButton() {
        const double r = uniform(0, 1);
        if (r < 0.01 && exits_) return layout::kExitApp;
        if (r < 0.5) return layout::kPlay;
        if (r < 0.6) return layout::kMusic;
        return layout::denomButton(pick(0, 6));
    }

    layout::Rect gameButton(const core::World& world) {
        if (ads::overlayUp(world) && chance(0.3)) return layout::kAdContinue;
        const double r = uniform(0, 1);
        if (r < 0.002) return layout::kHomeButton;
        if (r < 0.30) return layout::kStartRoll;
        if (r < 0.40) return layout::kBetOne;
        if (r < 0.50) return layout::kBetMax;
        if (r < 0.55) return layout::kQuickPick;
        if (r < 0.57) return layout::kErase;
        if (r < 0.60) return layout::kSpeedPick;
        if (r < 0.62) return layout::kOpenButtonLong;
        return layout::spot(pick(1, 80));
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(rng_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    std::mt19937_64 rng_;
    bool exits_;
    double x_ = 0, y_ = 0;
    bool held_ = false;
    int dragLeft_ = 0;
};

// One process's share: the game in a folder of its own, restarted on that folder whenever the
// exit button ends it. A soak that never presses it keeps one game for its whole share, so that
// anything the game keeps piles up in its memory.
class Soak {
public:
    Soak(std::uint64_t seed, fs::path folder, bool exits)
        : seed_(seed), folder_(std::move(folder)), player_(seed, exits) {}

    Tally run(std::uint64_t frames, long growthKb) {
        const std::uint64_t warmUp = frames / 10;
        constexpr std::uint64_t kSampleEvery = 1 << 16;
        startGame();
        std::string screen;
        bool playing = false, bonus = false, overlay = false, interstitial = false;
        for (std::uint64_t done = 0; done < frames; ++done) {
            core::World& world = app_->world();
            player_.play(world, world.scene.frame() + 1, tally_);
            app_->runFrame(&canvas_);
            ++tally_.frames;
            if (const std::string why = check(); !why.empty()) {
                ++tally_.violations;
                std::cerr << "soak: broken after frame " << world.scene.frame() << " on "
                          << world.scene.screenName() << ": " << why << " (hit " << world.s.hit
                          << ", numberspicked " << world.s.numberspicked << ", ispicking "
                          << world.s.ispicking << ", gameover " << world.s.gameover << ", runthru "
                          << world.s.runthru << ", marked " << world.s.marked << ")\n";
                return tally_;
            }
            const core::GameState& s = world.s;
            if (world.scene.screenName() != screen) {
                screen = world.scene.screenName();
                ++(screen == "GameStart" ? tally_.lobbyVisits : tally_.gameScreenVisits);
            }
            const bool onGameScreen = screen == "ClassicRoom";
            count(playing, onGameScreen && s.ispicking == 1, tally_.games);
            // Only the end of the bonus clears `bonusauto` on the game screen; leaving does not.
            if (bonus && onGameScreen && s.bonusauto == 0) ++tally_.bonusesToTheEnd;
            count(bonus, onGameScreen && s.bonusauto == 1, tally_.bonuses);
            count(overlay, ads::overlayUp(world), tally_.overlays);
            count(interstitial, app_->ads().interstitialShowing(), tally_.interstitials);
            if (device_.quitRequested()) {
                ++tally_.restarts;
                startGame();
                screen.clear();
                playing = bonus = overlay = interstitial = false;
            }
            if (done == warmUp) tally_.rssStartKb = tally_.rssPeakKb = residentKb();
            if (done > warmUp && done % kSampleEvery == 0) {
                tally_.rssPeakKb = std::max(tally_.rssPeakKb, residentKb());
                if (tally_.rssPeakKb - tally_.rssStartKb > growthKb) {
                    ++tally_.violations;
                    std::cerr << "soak: resident memory grew from " << tally_.rssStartKb
                              << " kB to " << tally_.rssPeakKb << " kB by frame " << done << '\n';
                    return tally_;
                }
            }
        }
        tally_.rssPeakKb = std::max(tally_.rssPeakKb, residentKb());
        return tally_;
    }

private:
    static void count(bool& was, bool now, std::uint64_t& counter) {
        if (now && !was) ++counter;
        was = now;
    }

    void startGame() {
        app_.reset();
        device_ = platform::HeadlessDevice();
        app::GameAppOptions options;
        options.dataFolder = folder_;
        options.seed = seed_ + tally_.restarts;
        options.durableSaves = false;  // the logic and its memory, not the disk
        options.report = [this](const std::string& line) { problems_.push_back(line); };
        app_ = std::make_unique<app::GameApp>(options, sound_, device_);
        app_->start();
        rules_.emplace(app_->world());
    }

    // The rules of the record, then the balance as the file holds it: every change of
    // `credit` is saved in the frame that makes it.
    std::string check() {
        core::World& world = app_->world();
        if (std::string why = rules_->broken(world); !why.empty()) return why;
        if (!problems_.empty()) return "the save file store said: " + problems_.front();
        const auto stored = app_->store().storedText("fakemoney", "credit");
        if (stored != platform::formatStoredNumber(world.s.credit))
            return "the saved balance " + stored.value_or("(none)") + " is not credit " +
                   platform::formatStoredNumber(world.s.credit);
        return {};
    }

    std::uint64_t seed_;
    fs::path folder_;
    RandomPlayer player_;
    platform::NullSound sound_;
    platform::NullCanvas canvas_;
    platform::HeadlessDevice device_;
    std::unique_ptr<app::GameApp> app_;
    std::optional<robust::RecordRules> rules_;
    std::vector<std::string> problems_;
    Tally tally_;
};

Settings parse(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value) {
            std::cerr << "usage: keno_soak_test [--frames N] [--workers W] [--seed S] "
                         "[--growth-kb K]\n";
            std::exit(2);
        }
        if (arg == "--frames")
            settings.frames = std::stoull(value);
        else if (arg == "--workers")
            settings.workers = std::max(1, std::stoi(value));
        else if (arg == "--seed")
            settings.seed = std::stoull(value);
        else if (arg == "--growth-kb")
            settings.growthKb = std::stol(value);
        else {
            std::cerr << "keno_soak_test: unknown option " << arg << '\n';
            std::exit(2);
        }
        ++i;
    }
    return settings;
}

// Runs one share in a child; its tally comes back as the summary line through a pipe.
struct Worker {
    pid_t pid = -1;
    int output = -1;
};
Worker startWorker(const Settings& settings, int index, const fs::path& folder) {
    int fds[2];
    if (::pipe(fds) != 0) std::exit(3);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const std::uint64_t share = settings.frames / static_cast<std::uint64_t>(settings.workers) +
                                    (index < static_cast<int>(settings.frames % settings.workers));
        // The first never exits; the others restart now and then.
        Soak soak(settings.seed * 1000 + static_cast<std::uint64_t>(index), folder, index > 0);
        Tally tally = soak.run(share, settings.growthKb);
        const std::string line = tally.line() + "\n";
        const bool wrote =
            ::write(fds[1], line.data(), line.size()) == static_cast<ssize_t>(line.size());
        ::_exit(wrote && tally.violations == 0 ? 0 : 1);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

}  // namespace

int main(int argc, char** argv) {
    const Settings settings = parse(argc, argv);
    std::string pattern = (fs::temp_directory_path() / "keno-soak-XXXXXX").string();
    const fs::path root = ::mkdtemp(pattern.data());
    std::vector<Worker> workers;
    for (int i = 0; i < settings.workers; ++i) {
        const fs::path folder = root / std::to_string(i);
        fs::create_directory(folder);
        workers.push_back(startWorker(settings, i, folder));
    }
    bool ok = true;
    Tally total;
    std::vector<std::uint64_t> sums;
    long growthKb = 0;
    for (int i = 0; i < settings.workers; ++i) {
        std::string text;
        char buffer[1024];
        for (ssize_t got; (got = ::read(workers[i].output, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        ::close(workers[i].output);
        int status = 0;
        ::waitpid(workers[i].pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::cout << "soak worker " << i << ": " << (text.empty() ? "(no summary)\n" : text);
        // Sum the counters by name.
        std::istringstream in(text);
        Tally mine;
        for (std::string item; in >> item;) {
            const auto eq = item.find('=');
            if (eq == std::string::npos) continue;
            const std::string name = item.substr(0, eq);
            const long long value = std::stoll(item.substr(eq + 1));
            mine.fields([&](const char* field, std::uint64_t& v) {
                if (name == field) v = static_cast<std::uint64_t>(value);
            });
            if (name == "rss_start_kb") mine.rssStartKb = value;
            if (name == "rss_peak_kb") mine.rssPeakKb = value;
        }
        growthKb = std::max(growthKb, mine.rssPeakKb - mine.rssStartKb);
        std::vector<std::uint64_t> values;
        mine.fields([&](const char*, std::uint64_t& v) { values.push_back(v); });
        if (sums.empty()) sums.assign(values.size(), 0);
        for (std::size_t k = 0; k < values.size(); ++k) sums[k] += values[k];
    }
    std::size_t k = 0;
    total.fields([&](const char*, std::uint64_t& v) { v = sums.empty() ? 0 : sums[k++]; });
    std::cout << "soak total: " << total.line().substr(0, total.line().find(" rss_start"))
              << " largest_rss_growth_kb=" << growthKb << '\n';
    if (total.frames < settings.frames) ok = false;
    for (auto [what, n] : {std::pair{"a game", total.games}, std::pair{"a bonus", total.bonuses},
                           std::pair{"the ad overlay", total.overlays}}) {
        if (n == 0) {
            std::cout << "soak: " << what << " was never reached\n";
            ok = false;
        }
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    std::cout << (ok ? "soak passed\n" : "soak FAILED\n");
    return ok ? 0 : 1;
}
