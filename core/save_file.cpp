/*
 * Ties the persisted GameState fields to section and key names in the settings store, and decides
 * which of them each write moment puts there. One key table serves both directions: loading walks
 * all of it, while saving walks only the keys listed for a moment, looked up by name once and then
 * reused. Values are read straight from the world's record, so callers change the record first and
 * save afterwards. Saves that settle a game or free play also begin the world's write group, which
 * the history recorder ends.
 */
#include "core/save_file.h"

#include <cstring>
#include <vector>

#include "platform/folder_write_group.h"

namespace core {
namespace {

// The field's own name is turned into the key text, so renaming a GameState field here also
// renames its key in the file, and a value stored under the old name would then read as 0.
#define KENO_KEY(section, f)       \
    SaveKey {                      \
        section, #f, &GameState::f \
    }
const auto kKeys = std::to_array<SaveKey>({
    KENO_KEY("prefs", denom),
    KENO_KEY("prefs", music),
    KENO_KEY("prefs", theme),
    KENO_KEY("prefs", speedpick),
    KENO_KEY("prefs", firstlaunch),
    KENO_KEY("fakemoney", credit),
    KENO_KEY("fakemoney", overall),
    KENO_KEY("fakemoney", wins),
    KENO_KEY("fakemoney", losses),
    KENO_KEY("fakemoney", bonuses),
    KENO_KEY("fakemoney", bonuscredits),
    KENO_KEY("fakemoney", bonuswins),
    KENO_KEY("fakemoney", gooseeggs),
    KENO_KEY("fakemoney", bestwin),
    KENO_KEY("fakemoney", zerohits),
    KENO_KEY("stats", ball3),
    KENO_KEY("stats", ball4),
    KENO_KEY("stats", ball5),
    KENO_KEY("stats", ball6),
    KENO_KEY("stats", ball7),
    KENO_KEY("stats", ball8),
    KENO_KEY("stats", ball9),
    KENO_KEY("stats", ball10),
    KENO_KEY("stats", ball10games),
    KENO_KEY("stats", ball10bonuses),
    KENO_KEY("stats", ball10bonusmoney),
    KENO_KEY("stats", ball10h0),
    KENO_KEY("stats", ball10h4),
    KENO_KEY("stats", ball10h5),
    KENO_KEY("stats", ball10h6),
    KENO_KEY("stats", ball10h7),
    KENO_KEY("stats", ball10h8),
    KENO_KEY("stats", ball10h9),
    KENO_KEY("stats", ball10h10),
});
#undef KENO_KEY

// Stands for the "ball3".."ball9" key of the game's number of marked spots.
constexpr const char* kSpotCountKey = "<spots>";

struct MomentRow {
    WriteMoment moment;
    std::vector<const char*> keys;
};
// Keys are written in the order listed. Each name must exist in kKeys: a misspelled one is found
// as null, which foundMoments uses for the spot-count key, so the wrong counter would be written
// without any error.
const std::vector<MomentRow>& momentTable() {
    static const std::vector<MomentRow> rows = {
        {WriteMoment::DefaultDenom, {"denom"}},
        {WriteMoment::DefaultMusic, {"music"}},
        {WriteMoment::DefaultTheme, {"theme"}},
        {WriteMoment::DefaultSpeed, {"speedpick"}},
        {WriteMoment::FirstLaunch, {"firstlaunch", "credit"}},
        {WriteMoment::DenomChosen, {"denom"}},
        {WriteMoment::MusicToggled, {"music"}},
        {WriteMoment::SpeedChosen, {"speedpick"}},
        {WriteMoment::StartAccepted, {"credit"}},
        {WriteMoment::GameWon, {"credit", "wins", "bestwin", "overall", kSpotCountKey}},
        {WriteMoment::GameWonTenSpots,
         {"credit", "wins", "bestwin", "overall", "ball10", "ball10games", "ball10h4", "ball10h5",
          "ball10h6", "ball10h7", "ball10h8", "ball10h9", "ball10h10"}},
        {WriteMoment::GameLost, {"losses", "overall", "zerohits", kSpotCountKey}},
        {WriteMoment::GameLostTenSpots,
         {"losses", "overall", "zerohits", "ball10", "ball10h0", "ball10games"}},
        {WriteMoment::BonusStarted, {"bonuses", "ball10bonuses"}},
        {WriteMoment::FreePlayWon,
         {"bonuscredits", "bonuswins", "bestwin", "overall", kSpotCountKey}},
        {WriteMoment::FreePlayWonTenSpots,
         {"bonuscredits", "bonuswins", "bestwin", "overall", "ball10", "ball10bonusmoney"}},
        {WriteMoment::BonusPaidNothing, {"gooseeggs"}},
        {WriteMoment::BonusPaid, {"credit"}},
    };
    return rows;
}

// For 3 to 9 the name is at index spots - 3, so 5 gives names[2], "ball5".
const char* spotCountKey(double spots) {
    static const char* names[] = {"ball3", "ball4", "ball5", "ball6", "ball7", "ball8", "ball9"};
    const int s = static_cast<int>(spots);
    return s >= 3 && s <= 9 ? names[s - 3] : "ball10";
}

constexpr double kFirstBalance = 5000;

}  // namespace

std::span<const SaveKey> saveKeys() {
    return kKeys;
}

// Compares the key alone and ignores the section, so key names must stay unique across all
// sections; the first match wins.
const SaveKey* findSaveKey(const char* key) {
    for (const auto& k : kKeys)
        if (std::strcmp(k.key, key) == 0) return &k;
    return nullptr;
}

namespace {

// The moment table with its keys found by name once, not at every save: a null key stands for
// the key of the game's number of marked spots.
struct FoundMoment {
    WriteMoment moment;
    std::vector<const SaveKey*> keys;
};
// Built on the first call. The pointers lead into kKeys, which never changes, so they stay valid
// for the whole run.
const std::vector<FoundMoment>& foundMoments() {
    static const std::vector<FoundMoment> found = [] {
        std::vector<FoundMoment> rows;
        for (const auto& row : momentTable()) {
            FoundMoment& moment = rows.emplace_back(FoundMoment{row.moment, {}});
            for (const char* name : row.keys)
                moment.keys.push_back(name == kSpotCountKey ? nullptr : findSaveKey(name));
        }
        return rows;
    }();
    return found;
}

const SaveKey* spotCountSaveKey(double spots) {
    // spotCountKey gives "ball10" to every count outside 3 to 9, as 10 does.
    static const std::vector<const SaveKey*> keys = [] {
        std::vector<const SaveKey*> found;
        for (int k = 0; k <= core::kMostMarked; ++k) found.push_back(findSaveKey(spotCountKey(k)));
        return found;
    }();
    // The test keeps the index inside the vector: 4 takes entry 4, while 2 or 12 takes the last
    // entry.
    const int s = static_cast<int>(spots);
    return keys[static_cast<std::size_t>(s >= 3 && s <= 9 ? s : core::kMostMarked)];
}

// Null keys are resolved here, at each call, because the number of marked spots changes from game
// to game. A moment without a row in the table calls f for nothing.
template <class F>
void eachMomentKey(WriteMoment moment, const GameState& s, F&& f) {
    for (const auto& row : foundMoments()) {
        if (row.moment != moment) continue;
        for (const SaveKey* key : row.keys) f(key ? key : spotCountSaveKey(s.numberspicked));
    }
}

}  // namespace

std::vector<const SaveKey*> momentKeys(WriteMoment moment, const GameState& s) {
    std::vector<const SaveKey*> keys;
    eachMomentKey(moment, s, [&](const SaveKey* key) { keys.push_back(key); });
    return keys;
}

// A moment belongs here only if recordSettledGame or recordFreePlay is called after its save,
// since those end the group that save begins.
bool recallFollows(WriteMoment moment) {
    switch (moment) {
        case WriteMoment::GameWon:
        case WriteMoment::GameWonTenSpots:
        case WriteMoment::GameLost:
        case WriteMoment::GameLostTenSpots:
        case WriteMoment::FreePlayWon:
        case WriteMoment::FreePlayWonTenSpots:
            return true;
        default:
            return false;
    }
}

void save(World& world, WriteMoment moment) {
    // Begun before the store is opened, so that this write falls inside the group. Nothing in this
    // function ends it.
    if (world.writes && recallFollows(moment)) world.writes->begin();
    world.store.open(kSaveFileName);
    eachMomentKey(moment, world.s, [&](const SaveKey* key) {
        world.store.write(key->section, key->key, world.s.*(key->field));
    });
    world.store.close();
}

// Only the row is chosen from spots; the "ball" key of the shorter row comes from numberspicked in
// the record, so the two must agree.
WriteMoment wonMoment(double spots) {
    return spots == 10 ? WriteMoment::GameWonTenSpots : WriteMoment::GameWon;
}
WriteMoment lostMoment(double spots) {
    return spots == 10 ? WriteMoment::GameLostTenSpots : WriteMoment::GameLost;
}
WriteMoment freePlayWonMoment(double spots) {
    return spots == 10 ? WriteMoment::FreePlayWonTenSpots : WriteMoment::FreePlayWon;
}

void loadSaveFile(World& world) {
    GameState& s = world.s;
    world.store.open(kSaveFileName);
    // An absent key and a stored 0 both arrive as 0, so the rules below cannot tell them apart.
    for (const auto& key : kKeys) s.*(key.field) = world.store.read(key.section, key.key, 0);
    // Closed before the rules run, because save opens and closes the store itself.
    world.store.close();

    struct ZeroRule {
        double GameState::*field;
        double replacement;
        WriteMoment moment;
    };
    static constexpr ZeroRule kZeroRules[] = {
        {&GameState::denom, 25, WriteMoment::DefaultDenom},
        {&GameState::music, 1, WriteMoment::DefaultMusic},
        {&GameState::theme, 1, WriteMoment::DefaultTheme},
        {&GameState::speedpick, 1, WriteMoment::DefaultSpeed},
    };
    // With no denom stored, the field reads 0, becomes 25, and DefaultDenom writes that one key
    // back. A nonzero value is left alone and causes no write.
    for (const auto& rule : kZeroRules) {
        if (s.*(rule.field) == 0) {
            s.*(rule.field) = rule.replacement;
            save(world, rule.moment);
        }
    }
}

// Must run after loadSaveFile, which brings in the mark: once it is nonzero the call does nothing,
// so a later start does not reset the credit to 5000.
void grantFirstLaunch(World& world) {
    if (world.s.firstlaunch != 0) return;
    world.s.firstlaunch += 1;
    world.s.credit = kFirstBalance;
    save(world, WriteMoment::FirstLaunch);
}

}  // namespace core
