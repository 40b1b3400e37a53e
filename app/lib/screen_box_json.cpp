/*
 * Maps a layout box onto the page: positions are scaled and then shifted by the screen's corner,
 * sizes only scaled.
 */
#include "app/lib/screen_box_json.h"

#include <cmath>

#include "app/lib/json_text.h"

namespace app {

std::string screenBoxJson(const ScreenFit& screen, const arrange::Rect& box) {
    // Rounds to thousandths: 12.34567 becomes 12.346.
    const auto css = [](double v) { return jsonNumber(std::round(v * 1000) / 1000); };
    JsonObject json;
    json.add("x", css(screen.left + box.x * screen.scale));
    json.add("y", css(screen.top + box.y * screen.scale));
    json.add("w", css(box.w * screen.scale));
    json.add("h", css(box.h * screen.scale));
    return json.done();
}

}  // namespace app
