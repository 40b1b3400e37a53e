/*
 * Builds the JSON text of a world's state from the inside out: small helpers make the text of a
 * number, list, box, object or recalled game, and dump joins them in a fixed order. The values
 * handed to JsonObject are finished JSON, so plain text has to pass through quoted first, while
 * true, false and null go in as they are. Both public functions call dump and differ only in which
 * optional parts they ask for.
 */
#include "app/lib/state_dump.h"

#include <cmath>

#include "app/lib/arranged_view.h"
#include "app/lib/json_text.h"

namespace app {

namespace {

std::string number(double value) {
    return jsonNumber(value);
}

std::string quoted(const std::string& text) {
    return jsonQuoted(text);
}

std::string screenBoxJson(const platform::Object& o, const ScreenFit& screen,
                          arrange::Screen table) {
    // The arrangement first moves the box into its own space, by the table's screen and the
    // object's placement; only then do scale and offset apply. With left 100 and scale 0.5, a box
    // at x 40 lands at 100 + 40 * 0.5 = 120. Width and height take the scale but no offset.
    const arrange::Rect b = screen.arrangement.box(table, {o.x, o.y, o.w, o.h}, o.placement);
    // To a thousandth of a CSS pixel: the renderer's scale is a float, whose last digits say
    // nothing.
    const auto css = [](double v) { return number(std::round(v * 1000) / 1000); };
    JsonObject json;
    json.add("x", css(screen.left + b.x * screen.scale));
    json.add("y", css(screen.top + b.y * screen.scale));
    json.add("w", css(b.w * screen.scale));
    json.add("h", css(b.h * screen.scale));
    return json.done();
}

std::string objectJson(const platform::Object& o, const ScreenFit* screen, arrange::Screen table) {
    JsonObject json;
    json.add("name", quoted(o.name()));
    // Zero stands for an object without a number, and the field is then left out, not written as
    // 0.
    if (o.number() != 0) json.add("number", number(o.number()));
    json.add("x", number(o.x));
    json.add("y", number(o.y));
    json.add("w", number(o.w));
    json.add("h", number(o.h));
    json.add("frame", number(o.shownFrame()));
    json.add("visible", o.visible ? "true" : "false");
    if (screen) json.add("screenBox", screenBoxJson(o, *screen, table));
    return json.done();
}

std::string listJson(const std::vector<int>& values) {
    std::string list = "[";
    // The comma goes before each element but the first, so an empty list comes out as [].
    for (std::size_t i = 0; i < values.size(); ++i)
        list += (i > 0 ? "," : "") + std::to_string(values[i]);
    return list + "]";
}

std::string recalledGameJson(const core::RecalledGame& g) {
    JsonObject json;
    json.add("game", number(g.game));
    // An unrecorded entry covers a run of games, from firstGame to its own game number: with 3 and
    // 7 it stands for games 3 to 7. It returns early, so "notRecorded" appears in such entries
    // alone.
    if (!g.recorded()) {
        // The same fields, unknown, and the games the entry stands for.
        for (const char* unknown : {"denom", "bet", "marked", "drawn", "hits", "paid", "bonus"})
            json.add(unknown, "null");
        JsonObject games;
        games.add("first", number(g.firstGame));
        games.add("last", number(g.game));
        json.add("notRecorded", games.done());
        return json.done();
    }
    json.add("denom", number(g.denom));
    json.add("bet", number(g.bet));
    json.add("marked", listJson(g.marked));
    json.add("drawn", listJson(g.drawn));
    json.add("hits", number(g.hits));
    json.add("paid", number(g.paid));
    // The plays are joined by hand into a list since each is an object of its own; a game without
    // a bonus writes null, so the key is present either way.
    if (g.bonus) {
        std::string plays = "[";
        for (std::size_t i = 0; i < g.plays.size(); ++i) {
            JsonObject play;
            play.add("drawn", listJson(g.plays[i].drawn));
            play.add("hits", number(g.plays[i].hits));
            play.add("paid", number(g.plays[i].paid));
            plays += (i > 0 ? "," : "") + play.done();
        }
        JsonObject bonus;
        bonus.add("plays", plays + "]");
        bonus.add("total", number(g.bonusTotal()));
        json.add("bonus", bonus.done());
    } else {
        json.add("bonus", "null");
    }
    return json.done();
}

void addArea(const ScreenArea& area, JsonObject& json) {
    JsonObject size;
    size.add("w", number(area.width));
    size.add("h", number(area.height));
    json.add("screenSize", size.done());
    JsonObject safe;
    safe.add("left", number(area.left));
    safe.add("top", number(area.top));
    safe.add("right", number(area.right));
    safe.add("bottom", number(area.bottom));
    json.add("safeArea", safe.done());
}

std::string dump(const core::World& world, const ScreenFit* screen, const ScreenArea* area) {
    // Taking a copy lets the world stay const while the accessors get a record they can write to.
    core::GameState s = world.s;  // the array accessors take a record they may write
    JsonObject json;
    json.add("framesRun", number(static_cast<double>(world.scene.frame())));
    json.add("screen", quoted(world.scene.screenName()));
    if (screen) json.add("arrangement", quoted(std::string(screen->arrangement.name())));
    if (area) addArea(*area, json);
    // Worked out once for the whole dump, so the boxes of all objects are placed for the same
    // screen.
    const arrange::Screen table = arrangedScreen(world);
    // Fields come from the record's own table, so one added to that table appears here without a
    // change to this code.
    for (const auto& field : core::scalarFields()) json.add(field.name, number(s.*(field.member)));
    for (const auto& array : core::arrayFields()) {
        const double* values = array.data(s);
        std::string list = "[";
        // The record's arrays count from 1, so the loop runs up to and including size and never
        // writes element 0.
        for (int i = 1; i <= array.size; ++i) list += (i > 1 ? "," : "") + number(values[i]);
        json.add(array.name, list + "]");
    }
    std::string objects = "[";
    bool first = true;
    for (const platform::Object* o : world.scene.objects()) {
        objects += (first ? "" : ",") + objectJson(*o, screen, table);
        first = false;
    }
    json.add("objects", objects + "]");
    std::string history = "[";
    for (std::size_t i = 0; i < world.history.games.size(); ++i)
        history += (i > 0 ? "," : "") + recalledGameJson(world.history.games[i]);
    json.add("history", history + "]");
    return json.done();
}

}  // namespace

std::string dumpState(const core::World& world, const ScreenFit* screen) {
    // Without an area, "screenSize" and "safeArea" are left out; a null screen also drops
    // "arrangement" and each "screenBox".
    return dump(world, screen, nullptr);
}

std::string dumpState(const core::World& world, const ScreenFit& screen, const ScreenArea& area) {
    return dump(world, &screen, &area);
}

}  // namespace app
