#include "access/panel_reading.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "core/palette.h"
#include "core/pictures.h"

namespace accessibility {

namespace {

using core::layout::Rect;

constexpr double kLineStep = 20;    // a text's second line, and so on
constexpr double kRowReach = 4;     // texts this close in height stand in one row
constexpr double kLabelAbove = 32;  // a label this far above a plate names it
constexpr int kLitPlate = 1;
constexpr int kDarkPlate = 2;

struct Text {
    std::string text;
    double x = 0, y = 0;
    platform::Color color;
    platform::Align align = platform::Align::Left;
    platform::FontSize size = platform::FontSize::Small;
    int column = 0;
    bool used = false;  // a plate's label, the title or a plate's name
    double left() const { return align == platform::Align::Left ? x : x - 1; }
    // A point inside what the text covers, for finding the plate it is written on.
    double inside() const {
        return align == platform::Align::Left ? x + 1 : align == platform::Align::Right ? x - 1 : x;
    }
};

struct Plate {
    Rect box;
    int frame = 0;
    std::string label;
    int column = 0;
    Text* name = nullptr;  // the row's label beside it or above it
};

// The card's spacing by runs of blanks means nothing read aloud: one blank for each run.
std::string spaced(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Keeps the texts and the PanelButton plates a card draws.
class CardRecorder final : public platform::Canvas {
public:
    void sprite(int picture, int frame, double x, double y, double w, double h) override {
        if (picture == core::pictureId(core::Picture::PanelButton))
            plates.push_back({{x, y, w, h}, frame, {}, 0, nullptr});
    }
    void text(std::string_view text, double x, double y, platform::Color color,
              platform::Align align, platform::FontSize size) override {
        double at = y;
        for (std::size_t start = 0; start <= text.size();) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            if (end > start)
                texts.push_back(
                    {spaced(text.substr(start, end - start)), x, at, color, align, size});
            at += kLineStep;
            start = end + 1;
        }
    }
    std::vector<Text> texts;
    std::vector<Plate> plates;
};

bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// A lit plate drawn round another one is a focus ring, no control.
void dropRings(std::vector<Plate>& plates) {
    std::vector<Plate> kept;
    for (const Plate& p : plates) {
        const bool ring = std::any_of(plates.begin(), plates.end(), [&](const Plate& q) {
            return &q != &p && q.box.w < p.box.w && contains(p.box, q.box);
        });
        if (!ring) kept.push_back(p);
    }
    plates = std::move(kept);
}

std::string slug(const std::string& text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) {
            out += static_cast<char>(std::tolower(u));
        } else if (!out.empty() && out.back() != '-') {
            out += '-';
        }
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out.empty() ? "control" : out;
}

bool plain(const platform::Color& c) {
    return c == core::palette::kWhite || c == screens::kPanelDimInk;
}

bool startsWithDigit(const std::string& text) {
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
}

// The label that names a plate: alone at the left of its row in its column, or just above it.
Text* nameOf(std::vector<Text>& texts, const std::vector<Plate>& plates, const Plate& plate,
             int column) {
    Text* best = nullptr;
    for (Text& t : texts) {
        // A row's label is written as its value is, in the middle size; small print beside
        // a plate (a note, the balls of a recalled game) names nothing.
        if (t.used || t.column != column || t.size != platform::FontSize::Medium) continue;
        if (t.y < plate.box.y - 2 || t.y >= plate.box.y + plate.box.h || t.left() >= plate.box.x)
            continue;
        // A text with a plate of its column before it in the row (the recall's view between
        // OLDER and NEWER) says what is shown, not what the plate is.
        const bool afterPlate = std::any_of(plates.begin(), plates.end(), [&](const Plate& p) {
            return p.column == column && p.box.x + p.box.w <= t.left() && t.y >= p.box.y &&
                   t.y < p.box.y + p.box.h;
        });
        if (!afterPlate && (!best || t.x > best->x)) best = &t;
    }
    if (best) return best;
    for (Text& t : texts) {
        if (t.used || t.column != column || t.size == platform::FontSize::Large) continue;
        if (t.y >= plate.box.y || t.y < plate.box.y - kLabelAbove ||
            t.left() > plate.box.x + plate.box.w)
            continue;
        if (!best || t.y > best->y) best = &t;
    }
    return best;
}

std::vector<Section> sectionsOf(std::vector<Text*> texts) {
    std::stable_sort(texts.begin(), texts.end(), [](const Text* a, const Text* b) {
        if (a->column != b->column) return a->column < b->column;
        return a->y < b->y;
    });
    std::vector<Section> sections;
    const auto current = [&]() -> Section& {
        if (sections.empty()) sections.emplace_back();
        return sections.back();
    };
    for (std::size_t first = 0; first < texts.size();) {
        std::size_t end = first + 1;
        while (end < texts.size() && texts[end]->column == texts[first]->column &&
               texts[end]->y - texts[first]->y <= kRowReach)
            ++end;
        std::vector<const Text*> row(texts.begin() + static_cast<std::ptrdiff_t>(first),
                                     texts.begin() + static_cast<std::ptrdiff_t>(end));
        std::stable_sort(row.begin(), row.end(),
                         [](const Text* a, const Text* b) { return a->left() < b->left(); });
        // A heading is a coloured line in the middle size; a large figure (the reminder's
        // time played) is a line of its own.
        if (row.size() == 1 && row.front()->size == platform::FontSize::Medium &&
            !plain(row.front()->color)) {
            sections.push_back({row.front()->text, {}, {}, {}});
        } else if (row.size() == 1) {
            current().lines.push_back(row.front()->text);
        } else {
            std::vector<std::string> cells;
            for (const Text* t : row) cells.push_back(t->text);
            Section& s = current();
            const bool head = s.head.empty() && s.rows.empty() &&
                              std::none_of(cells.begin(), cells.end(), startsWithDigit);
            if (head)
                s.head = std::move(cells);
            else
                s.rows.push_back(std::move(cells));
        }
        first = end;
    }
    std::erase_if(sections, [](const Section& s) {
        return s.heading.empty() && s.lines.empty() && s.head.empty() && s.rows.empty();
    });
    return sections;
}

}  // namespace

PanelView readPanel(screens::Panel& panel) {
    CardRecorder card;
    panel.onDraw(card);
    dropRings(card.plates);
    const double second = panel.secondColumn();
    for (Text& t : card.texts) t.column = t.x < second ? 0 : 1;

    // The title is the card's large text, else its first centred one (the recall's).
    PanelView view;
    Text* title = nullptr;
    for (Text& t : card.texts)
        if (!title && t.size == platform::FontSize::Large) title = &t;
    for (Text& t : card.texts)
        if (!title && t.align == platform::Align::Center) title = &t;
    if (title) {
        view.title = title->text;
        title->used = true;
    }
    for (Plate& p : card.plates) {
        for (Text& t : card.texts) {
            if (t.used || !p.box.contains(t.inside(), t.y)) continue;
            p.label += (p.label.empty() ? "" : " ") + t.text;
            t.used = true;
        }
    }
    const Rect close = panel.closeBox();
    const auto isClose = [&](const Plate& p) {
        return p.box.x == close.x && p.box.y == close.y && p.box.w == close.w && p.box.h == close.h;
    };
    for (Plate& p : card.plates) p.column = p.box.x < second ? 0 : 1;
    for (Plate& p : card.plates)
        if (!isClose(p)) p.name = nameOf(card.texts, card.plates, p, p.column);

    // Plates named alike are one row of choices; a choice's id then says its value too.
    // Plates without a label beside them are choices only when one of their row is lit (the
    // help's spot counts); CLOSE beside another button is none.
    const auto groupOf = [](const Plate& p) {
        return p.name ? p.name->text : "row " + std::to_string(std::lround(p.box.y));
    };
    std::map<std::string, int> named;
    std::map<std::string, bool> lit;
    for (Plate& p : card.plates) {
        if (p.name) p.name->used = true;
        ++named[groupOf(p)];
        if (p.frame == kLitPlate) lit[groupOf(p)] = true;
    }
    std::set<std::string> ids;
    for (const Plate& p : card.plates) {
        Control c;
        const std::string group = groupOf(p);
        const bool choice = named[group] > 1 && (p.name || lit[group]);
        if (isClose(p)) {
            c.id = "panel-close";
        } else if (p.name) {
            c.id = "panel-" + slug(p.name->text) + (choice ? "-" + slug(p.label) : "");
        } else {
            c.id = "panel-" + slug(p.label);
        }
        for (int n = 2; ids.count(c.id); ++n) c.id += "-" + std::to_string(n);
        ids.insert(c.id);
        c.name = p.name ? p.name->text + ", " + p.label : p.label;
        c.enabled = p.frame != kDarkPlate;
        if (choice) {
            // The choice made is made again by its press: nothing happens.
            c.role = Role::Toggle;
            c.pressed = p.frame == kLitPlate;
            c.enabled = c.enabled && !*c.pressed;
        }
        c.place = {p.box, platform::Placement::Centred, second};
        view.controls.push_back(std::move(c));
    }

    std::vector<Text*> rest;
    for (Text& t : card.texts)
        if (!t.used) rest.push_back(&t);
    view.sections = sectionsOf(std::move(rest));
    return view;
}

}  // namespace accessibility
