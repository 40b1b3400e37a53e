#pragma once
// The game screen with its cosmetic layer, and what a test reads of the layer's drawing.
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "app/lib/state_dump.h"
#include "core/pictures.h"
#include "tests/support/game_fixture.h"

namespace testing_support {

inline bool isFx(const platform::Object& o) {
    return std::string_view(o.name()).starts_with("Fx");
}
inline bool isFxPicture(int picture) {
    using core::Picture;
    using core::pictureId;
    return picture >= pictureId(Picture::FxSpotFlash) && picture <= pictureId(Picture::FxCoin);
}

struct Fx : GameFixture {
    using Picture = core::Picture;
    // The screen's cosmetic objects go, as if the layer had never been built (the panels'
    // buttons, outside the rules too but no motion, stay).
    void removeLayer() {
        for (const platform::Object* o : world.scene.objects())
            if (o->cosmetic()) const_cast<platform::Object*>(o)->destroy();
        harness.runFrame();
    }
    std::vector<platform::RecordingCanvas::Call> sprites(Picture p) const {
        std::vector<platform::RecordingCanvas::Call> out;
        for (const auto& c : canvas.calls())
            if (!c.isText && c.picture == core::pictureId(p)) out.push_back(c);
        return out;
    }
    // A glow of the layer drawn round `box` in the last frame.
    bool pulsed(const layout::Rect& box) const {
        for (const auto& c : sprites(core::Picture::FxGlow))
            if (c.x < box.x && c.x + c.w > box.x + box.w && c.y < box.y &&
                c.y + c.h > box.y + box.h)
                return true;
        return false;
    }
    // All a player can hear or see of the game: the record and the specified objects (the
    // dump without the layer's objects), every sound with its frame, and, with `drawing`,
    // every text and picture drawn in the last frame except the layer's pictures.
    std::string observed(bool drawing = true) const {
        static const std::regex kFxObject(R"(,?\{"name":"Fx[^}]*\})");
        std::string out = std::regex_replace(app::dumpState(world), kFxObject, "") + "\nsounds";
        for (const auto& p : sound.played())
            out += " " + std::to_string(p.sound) + "@" + std::to_string(p.frame);
        if (!drawing) return out;
        for (const auto& c : canvas.calls()) {
            if (isFxPicture(c.picture)) continue;
            out += "\n" + (c.isText ? c.text : std::to_string(c.picture)) + " " +
                   std::to_string(c.frame) + " " + std::to_string(c.x) + " " + std::to_string(c.y);
        }
        return out;
    }
};

}  // namespace testing_support
