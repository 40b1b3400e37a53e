// Replays the journals in tests/golden/journals headless and compares, frame by frame, what the
// game does with what it did when the expected files were stored: every field of the record,
// the screen, the objects of the screen (name, number, box, frame, visibility), the frame the
// scene may idle until, every save with its frame and the file's keys, and every sound with its
// frame. Objects outside the rules (Object::outsideTheRules: the cosmetic layer, the panels and
// their buttons) are left out, so looks can be added without touching the game.
//
// A deliberate change of the game's behaviour regenerates the expected files:
//   KENO_GOLDEN_UPDATE=1 build/debug/tests/keno_golden_tests --gtest_filter='GoldenReplay*'
// and the diff of tests/golden/expected shows what changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/lib/game_app.h"
#include "app/lib/journal.h"
#include "core/game_state.h"
#include "core/number_text.h"
#include "keno_source_dir.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/null_services.h"
#include "tests/support/keno_world.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGoldenFolder = fs::path(KENO_SOURCE_DIR) / "tests" / "golden";

class FrameSound final : public platform::Sound {
public:
    explicit FrameSound(std::vector<std::string>& lines) : lines_(lines) {}
    void setClock(const platform::Scene* scene) { scene_ = scene; }
    void play(int sound) override {
        lines_.push_back("frame " + std::to_string(scene_ ? scene_->frame() : 0) + " sound " +
                         std::to_string(sound));
    }

private:
    std::vector<std::string>& lines_;
    const platform::Scene* scene_ = nullptr;
};

std::string number(double value) {
    std::ostringstream out;
    out.precision(17);
    out << value;
    return out.str();
}

// The state that must not change, one line per part.
std::string snapshot(core::World& world) {
    core::GameState s = world.s;
    std::string text = "screen " + world.scene.screenName() + "\n";
    for (const auto& field : core::scalarFields())
        text += std::string(field.name) + " " + number(s.*(field.member)) + "\n";
    for (const auto& array : core::arrayFields()) {
        text += array.name;
        const double* values = array.data(s);
        for (int i = 1; i <= array.size; ++i) text += " " + number(values[i]);
        text += "\n";
    }
    for (const platform::Object* o : world.scene.objects()) {
        if (o->outsideTheRules()) continue;
        text += std::string("object ") + o->name() + " " + std::to_string(o->number()) + " " +
                number(o->x) + " " + number(o->y) + " " + number(o->w) + " " + number(o->h) + " " +
                std::to_string(o->shownFrame()) + (o->visible ? " shown" : " hidden") + "\n";
    }
    const auto idle = world.scene.idleUntil();
    text += "idle " + (idle ? std::to_string(*idle) : std::string("-")) + "\n";
    return text;
}

// The same state as snapshot(), hashed without building its text: every frame is hashed.
class StateHash {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    void add(double value) {
        value += 0.0;  // -0 and 0 are the same number
        add(&value, sizeof value);
    }
    void add(std::string_view text) {
        add(text.data(), text.size());
        add(static_cast<double>(text.size()));
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

std::uint64_t stateHash(core::World& world) {
    core::GameState s = world.s;
    StateHash hash;
    hash.add(world.scene.screenName());
    for (const auto& field : core::scalarFields()) hash.add(s.*(field.member));
    for (const auto& array : core::arrayFields()) {
        const double* values = array.data(s);
        for (int i = 1; i <= array.size; ++i) hash.add(values[i]);
    }
    for (const platform::Object* o : world.scene.objects()) {
        if (o->outsideTheRules()) continue;
        hash.add(o->name());
        for (double v : {double(o->number()), o->x, o->y, o->w, o->h, double(o->shownFrame()),
                         o->visible ? 1.0 : 0.0})
            hash.add(v);
    }
    const auto idle = world.scene.idleUntil();
    hash.add(idle ? double(*idle) : -1.0);
    return hash.value();
}

// The whole replay as lines: the frames where the state changes (with its hash), the saves and
// the sounds, and the last state in full so that a failure can be read.
std::vector<std::string> replay(const fs::path& journalFile) {
    std::ostringstream errors;
    auto journal = app::readJournalFile(journalFile.string(), errors);
    EXPECT_TRUE(journal) << errors.str();
    if (!journal) return {};

    testing_support::TempFolder folder;
    std::vector<std::string> lines;
    FrameSound sound(lines);
    platform::HeadlessDevice device;
    const platform::Scene* scene = nullptr;
    app::GameAppOptions options;
    options.dataFolder = folder.path();
    options.seed = journal->seed;
    options.durableSaves = false;
    options.traceSave = [&](const std::string& line) {
        lines.push_back("frame " + std::to_string(scene ? scene->frame() : 0) + " " + line);
    };
    options.report = [&](const std::string& line) { lines.push_back("report " + line); };
    app::GameApp game(options, sound, device);
    scene = &game.world().scene;
    sound.setClock(scene);
    game.start();
    for (const auto& event : journal->events) game.world().scene.queue(event);

    const std::uint64_t frames = journal->events.empty() ? 1 : journal->events.back().frame + 1;
    platform::NullCanvas canvas;
    std::uint64_t lastHash = 0;
    while (scene->frame() < frames && !device.quitRequested()) {
        game.runFrame(&canvas);
        const std::uint64_t hash = stateHash(game.world());
        if (hash != lastHash)
            lines.push_back("frame " + std::to_string(scene->frame()) + " state " +
                            std::to_string(hash));
        lastHash = hash;
    }
    lines.push_back("final state at frame " + std::to_string(scene->frame()));
    std::istringstream finalLines(snapshot(game.world()));
    for (std::string line; std::getline(finalLines, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> readLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<fs::path> journals() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(kGoldenFolder / "journals"))
        if (entry.path().extension() == ".txt") found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

class GoldenReplay : public ::testing::TestWithParam<fs::path> {};

TEST_P(GoldenReplay, DoesWhatItDidWhenStored) {
    const fs::path expectedFile = kGoldenFolder / "expected" / GetParam().filename();
    const std::vector<std::string> actual = replay(GetParam());
    ASSERT_FALSE(actual.empty());
    if (std::getenv("KENO_GOLDEN_UPDATE")) {
        std::ofstream out(expectedFile);
        for (const auto& line : actual) out << line << '\n';
        GTEST_SKIP() << "stored " << expectedFile;
    }
    const std::vector<std::string> expected = readLines(expectedFile);
    ASSERT_FALSE(expected.empty()) << "no stored replay at " << expectedFile;
    const std::size_t common = std::min(expected.size(), actual.size());
    for (std::size_t i = 0; i < common; ++i)
        ASSERT_EQ(expected[i], actual[i])
            << "first difference at line " << i + 1 << " of " << expectedFile;
    EXPECT_EQ(expected.size(), actual.size()) << "the replay is longer or shorter than stored";
}

INSTANTIATE_TEST_SUITE_P(Journals, GoldenReplay, ::testing::ValuesIn(journals()),
                         [](const auto& info) {
                             std::string name = info.param.stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
