/*
 * Turns changes in the world into spoken lines by comparing each frame with what earlier frames
 * left in the members. observe is the way in: each change it finds goes through say into one
 * queue, which take empties. The order of its steps counts: a new screen resets the ball count
 * before the balls are read, and the recall is read before the bonus, so plays found in the same
 * frame are told ahead of their total.
 */
#include "access/announcer.h"

#include "access/panel_reading.h"
#include "access/spoken_words.h"
#include "ads/ad_overlay.h"
#include "core/number_text.h"
#include "platform/simulated_ads.h"
#include "screens/panels.h"

namespace accessibility {

namespace {

std::string credits(double value) {
    return core::numberText(value) + (value == 1 ? " credit" : " credits");
}

// The cast gives null for any other kind of ads, which then counts as none showing.
bool interstitialShowing(const core::World& world) {
    const auto* simulated = dynamic_cast<const platform::SimulatedAds*>(&world.ads);
    return simulated && simulated->interstitialShowing();
}

}  // namespace

std::string refusalWords(fx::Hint hint, const core::GameState& s) {
    switch (hint) {
        case fx::Hint::BetButtons:
            return "Bet first: touch BET ONE or BET MAX";
        case fx::Hint::MarkedBox:
            return s.numberspicked >= core::kMostMarked ? "10 spots are marked: unmark one first"
                                                        : "Mark 3 to 10 spots first";
        case fx::Hint::SpeedPick:
            return "SPEED changes once the game is over";
        case fx::Hint::None:
            break;
    }
    return "";
}

void Announcer::say(const core::World& world, std::string kind, std::string text,
                    std::optional<BallFacts> ball) {
    // The number is raised before use, so the first is 1, and it runs on through take and through
    // drops: a gap shows a reader that something was lost.
    queue_.push_back({++seq_, world.scene.frame(), std::move(kind), std::move(text), ball});
    if (queue_.size() > kKept) queue_.pop_front();
}

std::vector<Announcement> Announcer::take() {
    std::vector<Announcement> taken(queue_.begin(), queue_.end());
    queue_.clear();
    return taken;
}

void Announcer::watchBalls(const core::World& world) {
    const core::GameState& s = world.s;
    // The balls fill z from its start, and START empties it; a quick pick fills it too, with
    // spots that are no balls, and the free plays' balls are told by their plays' results.
    int count = s.z[1] == 0 ? 0 : ballsSeen_;
    while (count < core::kBalls && s.z[static_cast<std::size_t>(count) + 1] != 0) ++count;
    // What is passed over here is still counted below, so a quick pick's spots or a free play's
    // balls are not told late once the flags change.
    if (s.ispicking == 1 && s.bonusauto == 0) {
        // Several balls may have come since the last look: with 3 seen and 5 in z, balls 4 and 5
        // are told now, in order.
        for (int i = ballsSeen_ + 1; i <= count; ++i) {
            const int number = static_cast<int>(s.z[static_cast<std::size_t>(i)]);
            const bool hit = s.spot(number) == core::SpotHit;
            say(world, "ball",
                "Ball " + std::to_string(i) + " of " + std::to_string(core::kBalls) + ": " +
                    std::to_string(number) + (hit ? ", a hit" : ""),
                BallFacts{i, core::kBalls, number, hit});
        }
    }
    ballsSeen_ = count;
}

void Announcer::watchRecall(const core::World& world) {
    const auto& games = world.history.games;
    if (games.empty() || !games.front().recorded()) return;
    const core::RecalledGame& newest = games.front();
    // A new game number sets the plays seen back to none, so the loop below tells the plays that
    // game already holds.
    if (newest.game != recalledGame_) {
        recalledGame_ = newest.game;
        playsSeen_ = 0;
        say(world, "result",
            gameResult(newest.hits, static_cast<int>(newest.marked.size()), newest.paid));
    }
    for (; playsSeen_ < newest.plays.size(); ++playsSeen_) {
        const core::RecalledFreePlay& play = newest.plays[playsSeen_];
        std::string text = "Free play " + std::to_string(playsSeen_ + 1) + " of " +
                           std::to_string(core::kFreePlays) + ": " + std::to_string(play.hits) +
                           (play.hits == 1 ? " hit" : " hits");
        text += play.paid > 0 ? ", paid " + credits(play.paid) : ", no win";
        say(world, "play", text);
    }
}

void Announcer::observe(core::World& world) {
    const core::GameState& s = world.s;
    if (!started_) {
        // What the recall held before this run is no news.
        started_ = true;
        // Without this the first frame would tell a stored game's result and plays as if they had
        // just happened.
        if (!world.history.games.empty()) {
            recalledGame_ = world.history.games.front().game;
            playsSeen_ = world.history.games.front().plays.size();
        }
    }
    if (world.scene.screenName() != screen_) {
        screen_ = world.scene.screenName();
        ballsSeen_ = 0;
        say(world, "screen", screenWords(world));
    }
    const bool game = screen_ == screens::kGameScreen;
    watchBalls(world);
    watchRecall(world);

    const bool bonus = game && s.bonusauto == 1;
    if (bonus && !bonus_)
        say(world, "bonus",
            "Free-play bonus: " + std::to_string(core::kFreePlays) + " free plays at double pay");
    // Leaving the game screen in mid-bonus clears bonus_ without a word, so coming back with the
    // bonus still on tells its start again.
    if (!bonus && bonus_ && game) {
        const auto& games = world.history.games;
        const double total =
            !games.empty() && games.front().bonus ? games.front().bonusTotal() : s.bonuspaid;
        say(world, "bonus", "Free plays over: " + credits(total) + " won in all");
    }
    bonus_ = bonus;

    const bool ad = world.scene.exists<ads::AdTransparent>();
    if (ad && !ad_) say(world, "ad", "An ad is showing: Continue closes it");
    ad_ = ad;
    const bool interstitial = interstitialShowing(world);
    if (interstitial && !interstitial_) say(world, "ad", "An ad is showing: a touch closes it");
    interstitial_ = interstitial;

    // A hint may stay up for many frames; its start time tells one refusal from the next, so the
    // same words are said again for a new one.
    if (const fx::FxRefusalHint* hint = world.scene.find<fx::FxRefusalHint>();
        hint && hint->showing() != fx::Hint::None && hint->shownSince() != refusalSince_) {
        refusalSince_ = hint->shownSince();
        say(world, "refusal", refusalWords(hint->showing(), s));
    }

    screens::Panel* open = screens::openPanel(world);
    const int panel = open ? open->number() : 0;
    // Panels are told apart by number, 0 standing for none: going straight from one to another
    // tells the new one's opening and no closing.
    if (panel != panel_) {
        if (open) {
            const PanelView view = readPanel(*open);
            say(world, "panel", (view.title.empty() ? std::string("Panel") : view.title) + " open");
        } else {
            say(world, "panel", "Panel closed");
        }
    }
    panel_ = panel;
}

}  // namespace accessibility
