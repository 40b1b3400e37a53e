// The page's mirror: boxes on the page by the dump's own mapping, and a version that moves
// exactly when the mirror's text does.
#include "app/lib/mirror_json.h"

#include <gtest/gtest.h>

#include <string>

#include "access/focus.h"
#include "app/lib/state_dump.h"
#include "tests/access/access_game.h"

namespace {

using access_testing::AccessGame;

// The first {...} after `key` that follows `from` in `json`.
std::string objectAfter(const std::string& json, const std::string& from, const std::string& key) {
    // This searches text and does not parse it: `from` picks the object, then the key is looked
    // for from there on.
    const auto at = json.find(from);
    // The failure text names what was missing. The mirror and the dump are searched with different
    // words, so two failed lookups give different texts and cannot pass as equal.
    if (at == std::string::npos) return "no " + from;
    const auto open = json.find(key + "{", at);
    if (open == std::string::npos) return "no " + key;
    // The first closing brace ends the object, so this suits flat boxes and would cut a nested
    // object short.
    const auto close = json.find('}', open);
    // Both braces are kept. With a key of 6 characters at 20 and the closing brace at 50, it takes
    // 50 - 20 - 6 + 1 = 25 characters from 26, ending on the brace.
    return json.substr(open + key.size(), close - open - key.size() + 1);
}

TEST(Mirror, BoxesAreWhereTheDumpSaysTheObjectsAreOnEachArrangement) {
    AccessGame g;
    g.toGameScreen();
    // Text that finds the same thing in each output: its id in the mirror, its object in the dump.
    // The spot needs its number too, as its object's name alone does not single it out.
    struct Case {
        const char* id;
        const char* object;
    };
    const Case cases[] = {
        {R"("id":"bet-one")", R"("name":"BetOne")"},
        {R"("id":"home")", R"("name":"HomeButton")"},
        {R"("id":"spot-42")", R"("name":"Normal","number":42)"},
        {R"("id":"auto")", R"("name":"FxAutoButton")"},
    };
    // The first fit uses values other than 0, 0 and 1, so a mirror that ignored the fit would not
    // match by chance.
    for (const app::ScreenFit& fit :
         {app::ScreenFit{arrange::Arrangement::cabinet(), 10, 20, 1.5},
          app::ScreenFit{arrange::Arrangement::forArea(844, 390), 0, 0, 1},
          app::ScreenFit{arrange::Arrangement::forArea(390, 844), 0, 47, 1}}) {
        SCOPED_TRACE(fit.arrangement.name());
        // No frame runs between the two calls, so both texts tell the same moment.
        const std::string mirror = app::mirrorContent(g.world(), fit);
        const std::string dump = app::dumpState(g.world(), &fit);
        for (const Case& c : cases)
            EXPECT_EQ(objectAfter(mirror, c.id, R"("box":)"),
                      objectAfter(dump, c.object, R"("screenBox":)"))
                << c.id;
    }
}

TEST(Mirror, TheVersionMovesWhenTheMirrorChangesAndOnlyThen) {
    AccessGame g;
    app::Mirror mirror;
    // Before the first refresh there is no content to tell, and the text is still valid JSON.
    EXPECT_EQ(mirror.json(), "null");
    EXPECT_TRUE(mirror.refresh(g.world(), {}));
    const auto first = mirror.version();
    g.harness.runFrames(30);  // the ticker moves, nothing of the mirror does
    EXPECT_FALSE(mirror.refresh(g.world(), {}));
    EXPECT_EQ(mirror.version(), first);
    g.tap(core::layout::denomButton(3));
    EXPECT_TRUE(mirror.refresh(g.world(), {}));
    EXPECT_GT(mirror.version(), first);
    // rfind from position 0 makes this a test of how the text starts: at version 2 it must begin
    // with {"version":2, and so carry the number version() returns.
    EXPECT_EQ(mirror.json().rfind("{\"version\":" + std::to_string(mirror.version()) + ",", 0), 0u);
    // The focus is part of it.
    const auto before = mirror.version();
    // No frame runs after this, so the focus alone must be enough to move the version.
    ASSERT_TRUE(accessibility::setFocus(g.world(), "play"));
    EXPECT_TRUE(mirror.refresh(g.world(), {}));
    EXPECT_NE(mirror.json().find(R"("focus":"play")"), std::string::npos);
    EXPECT_GT(mirror.version(), before);
}

}  // namespace
