/*
 * Turns the described screen into JSON text and numbers its changes. mirrorContent() takes one
 * description of the world and joins the pieces that the helpers build from it, with boxes going
 * through boxJson() so that they share one mapping. Mirror keeps the last text and compares it
 * with the new one, and the version moves only when they differ.
 */
#include "app/lib/mirror_json.h"

#include "access/focus.h"
#include "access/screen_description.h"
#include "access/spoken_words.h"
#include "app/lib/json_text.h"
#include "app/lib/screen_box_json.h"

namespace app {

namespace {

using accessibility::Control;

std::string boxJson(const core::World& world, const ScreenFit& screen,
                    const accessibility::Place& place) {
    return screenBoxJson(screen, accessibility::shownBox(world, screen.arrangement, place));
}

// The comma goes before each item but the first, so a and b give ["a","b"] and an empty list gives
// [].
std::string texts(const std::vector<std::string>& list) {
    std::string out = "[";
    for (std::size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + jsonQuoted(list[i]);
    return out + "]";
}

// Serves both the screen's own controls and those of an open panel, in the order given.
std::string controlsJson(const core::World& world, const ScreenFit& screen,
                         const std::vector<Control>& controls) {
    std::string out = "[";
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        JsonObject json;
        json.add("id", jsonQuoted(c.id));
        json.add("role", jsonQuoted(c.role == accessibility::Role::Toggle ? "toggle" : "button"));
        json.add("name", jsonQuoted(c.name));
        json.add("enabled", c.enabled ? "true" : "false");
        // A control without a pressed state gets no "pressed" key at all, which is different from
        // one that is there and false.
        if (c.pressed) json.add("pressed", *c.pressed ? "true" : "false");
        json.add("box", boxJson(world, screen, c.place));
        if (i) out += ',';
        out += json.done();
    }
    return out + "]";
}

// Free leaves the switch by break, so the return after it covers Free and any value without a
// case. With no default label, compilers can warn when a new look is not handled.
const char* stateName(accessibility::SpotLook look) {
    switch (look) {
        case accessibility::SpotLook::Marked:
            return "marked";
        case accessibility::SpotLook::Drawn:
            return "drawn";
        case accessibility::SpotLook::Hit:
            return "hit";
        case accessibility::SpotLook::Free:
            break;
    }
    return "free";
}

// A screen without spots has a null board, not an object with an empty list.
std::string boardJson(const core::World& world, const ScreenFit& screen,
                      const accessibility::ScreenDescription& d) {
    if (d.spots.empty()) return "null";
    std::string spots = "[";
    for (std::size_t i = 0; i < d.spots.size(); ++i) {
        const accessibility::Spot& s = d.spots[i];
        JsonObject json;
        // Spot 7 has the id "spot-7", the JSON number 7 under "number" and the string "7" under
        // "name".
        json.add("id", jsonQuoted("spot-" + std::to_string(s.number)));
        json.add("number", std::to_string(s.number));
        json.add("state", jsonQuoted(stateName(s.state)));
        json.add("last", s.last ? "true" : "false");
        json.add("name", jsonQuoted(std::to_string(s.number)));
        json.add("label", jsonQuoted(s.label));
        // Marked and Hit both count as pressed; Drawn and Free do not, so a draw alone never makes
        // a spot look pressed.
        const bool marked =
            s.state == accessibility::SpotLook::Marked || s.state == accessibility::SpotLook::Hit;
        json.add("pressed", marked ? "true" : "false");
        json.add("enabled", s.enabled ? "true" : "false");
        json.add("box", boxJson(world, screen, s.place));
        if (i) spots += ',';
        spots += json.done();
    }
    JsonObject board;
    board.add("box", boxJson(world, screen, d.board));
    // JsonObject::add takes ready JSON, so these reach the page as numbers. They are fixed here
    // and not derived from the spots: a board of another shape needs them changed too.
    board.add("rows", "8");
    board.add("columns", "10");
    // Where a reader meets the board among the controls: the page keeps it there.
    board.add("after",
              std::to_string(accessibility::controlsBeforeTheBoard(world, screen.arrangement, d)));
    board.add("spots", spots + "]");
    return board.done();
}

// Values are quoted as text even when they look like numbers, so the page gets them exactly as the
// description words them.
std::string hudJson(const std::vector<accessibility::Figure>& hud) {
    std::string out = "[";
    for (std::size_t i = 0; i < hud.size(); ++i) {
        JsonObject json;
        json.add("name", jsonQuoted(hud[i].name));
        json.add("value", jsonQuoted(hud[i].value));
        if (i) out += ',';
        out += json.done();
    }
    return out + "]";
}

std::string panelJson(const core::World& world, const ScreenFit& screen,
                      const std::optional<accessibility::PanelView>& panel) {
    if (!panel) return "null";
    JsonObject json;
    json.add("id", jsonQuoted(panel->id));
    json.add("title", jsonQuoted(panel->title));
    json.add("close", jsonQuoted("panel-close"));
    // An empty opener means there is none to name, and becomes null instead of an empty string.
    json.add("opener", panel->opener.empty() ? "null" : jsonQuoted(panel->opener));
    std::string sections = "[";
    for (std::size_t i = 0; i < panel->sections.size(); ++i) {
        const accessibility::Section& s = panel->sections[i];
        JsonObject section;
        section.add("heading", jsonQuoted(s.heading));
        section.add("lines", texts(s.lines));
        // A section of plain lines has no "table" key. One with either a head or rows gets both
        // keys, the missing part as an empty array.
        if (!s.head.empty() || !s.rows.empty()) {
            JsonObject table;
            table.add("head", texts(s.head));
            std::string rows = "[";
            for (std::size_t r = 0; r < s.rows.size(); ++r) {
                if (r) rows += ',';
                rows += texts(s.rows[r]);
            }
            table.add("rows", rows + "]");
            section.add("table", table.done());
        }
        if (i) sections += ',';
        sections += section.done();
    }
    json.add("sections", sections + "]");
    json.add("controls", controlsJson(world, screen, panel->controls));
    return json.done();
}

}  // namespace

// The result has no braces, because Mirror::json() puts the version in front of it and closes the
// object. The keys keep a fixed order, which lets refresh() find changes by comparing text.
std::string mirrorContent(const core::World& world, const ScreenFit& screen) {
    const accessibility::ScreenDescription d = accessibility::describe(world, screen.arrangement);
    // A focus on a control the screen no longer has (a panel's, once it closed) is none.
    std::optional<std::string> focus = accessibility::focusedId(world);
    if (focus && !accessibility::findControl(d, *focus)) focus.reset();
    std::string out;
    out += "\"screen\":" + jsonQuoted(d.screen);
    out += ",\"title\":" + jsonQuoted(accessibility::windowTitle(world));
    out += ",\"focus\":" + (focus ? jsonQuoted(*focus) : std::string("null"));
    out += ",\"controls\":" + controlsJson(world, screen, d.controls);
    out += ",\"board\":" + boardJson(world, screen, d);
    out += ",\"hud\":" + hudJson(d.hud);
    out += ",\"panel\":" + panelJson(world, screen, d.panel);
    return out;
}

// Whole numbers up to 2^53 pass through double exactly. jsonNumber() picks the shortest form, so
// 100000 comes out as 1e+05, which is still valid JSON. "ball" is left out when the announcement
// has none.
std::string announcementJson(const accessibility::Announcement& a) {
    JsonObject json;
    json.add("seq", jsonNumber(static_cast<double>(a.seq)));
    json.add("frame", jsonNumber(static_cast<double>(a.frame)));
    json.add("kind", jsonQuoted(a.kind));
    json.add("text", jsonQuoted(a.text));
    if (a.ball) {
        JsonObject ball;
        ball.add("index", std::to_string(a.ball->index));
        ball.add("of", std::to_string(a.ball->of));
        ball.add("number", std::to_string(a.ball->number));
        ball.add("hit", a.ball->hit ? "true" : "false");
        json.add("ball", ball.done());
    }
    return json.done();
}

bool Mirror::refresh(const core::World& world, const ScreenFit& screen) {
    std::string content = mirrorContent(world, screen);
    // Version 0 means nothing was read yet, so the first call always stores its content and moves
    // to version 1. After that, equal text leaves both the content and the version alone.
    if (version_ != 0 && content == content_) return false;
    content_ = std::move(content);
    ++version_;
    return true;
}

std::string Mirror::json() const {
    if (version_ == 0) return "null";
    return "{\"version\":" + std::to_string(version_) + "," + content_ + "}";
}

}  // namespace app
