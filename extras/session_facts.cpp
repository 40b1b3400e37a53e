/*
 * Keeps the strip's figures current: each step looks for top-ups, and each drawing builds the text
 * anew.
 */
#include "extras/session_facts.h"

#include "core/added_places.h"
#include "extras/additions.h"
#include "screens/panel.h"

namespace extras {

// Looking at every step gives noticeTopUps a balance from just before the wager.
void SessionFacts::onStep() {
    noticeTopUps(world_);
}

std::string SessionFacts::text() const {
    return "PLAYED " + playedText(sessionSeconds(world_)) + "   NET " + netText(sessionNet(world_));
}

void SessionFacts::onDraw(platform::Canvas& canvas) {
    const auto& box = core::added::kSessionFacts;
    canvas.text(text(), box.x, box.y, screens::kPanelDimInk, platform::Align::Left,
                platform::FontSize::Small);
}

std::uint64_t SessionFacts::nextChange(std::uint64_t frame) const {
    return nextMinuteFrame(world_, frame);
}

}  // namespace extras
