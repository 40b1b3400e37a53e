#include "render/game_look.h"

#include "art/paintings.h"
#include "core/layout.h"

namespace render {

// The renderer shows what the art paints: its painter, fonts and pictures by their own names.
using namespace art;

namespace {
// Text sizes in layout units: the HUD's labels and the paytable, the values and messages,
// the session summary's title, the bonus total over the win curtain.
constexpr double kSmall = 17;
constexpr double kMedium = 22;
constexpr double kLarge = 32;
constexpr double kHuge = 76;
constexpr SDL_Color kBackground{4, 6, 20, 255};  // the cabinet's darkest blue

std::vector<platform::sdl::TextStyle> styles() {
    const FontBytes body = fontBytes(Face::Body);
    std::vector<platform::sdl::TextStyle> out;
    for (double size : {kSmall, kMedium, kLarge, kHuge})
        out.push_back({body.data, body.size, size});
    return out;
}
}  // namespace

GameLook::GameLook(SDL_Renderer* renderer)
    : renderer_(renderer),
      pictures_(renderer, fonts_),
      text_(renderer, styles()),
      canvas_(renderer, pictures_, text_, {0, 1, 2, 3}),
      cache_(renderer, canvas_, pictures_, kBackground),
      surround_(renderer, fonts_, kBackground) {
    arranging_.arrange(arrangement_);
}

void GameLook::arrange(const arrange::Arrangement& arrangement) {
    if (arrangement == arrangement_) return;
    arrangement_ = arrangement;
    arranging_.arrange(arrangement_);
    spotter_.setArea(arrangement_.width(), arrangement_.height());
    pictures_.fitSpots(arrangement_.kind() != arrange::Kind::Cabinet);
    text_.dropScaledStyles();  // the texts' scales are the new arrangement's
    cache_.forget();
}

void GameLook::setScale(float scale) {
    pictures_.setScale(scale);
    text_.setScale(scale);
    cache_.setScale(scale);
}

void GameLook::beginFrame() {
    spotter_.begin();
    arranging_.setPlacement(platform::Placement::InPlace);
    if (cached_) {
        cache_.begin();
        return;
    }
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderClear(renderer_);
}

bool GameLook::finishFrame(bool always) {
    if (cached_ && !cache_.show(always)) return false;
    surround_.draw(spotter_.backdrop(), arrangement_.width(), arrangement_.height());
    return true;
}

void GameLook::drawAds(const platform::SimulatedAds& ads, bool overlayUp) {
    using Ads = platform::SimulatedAds;
    // The banner in the strip its region leaves for it; the interstitial over everything.
    arranging_.setPlacement(platform::Placement::InPlace);
    if (ads.bannerShown())
        arranging_.sprite(kBannerPicture, overlayUp ? kBannerDimmed : 0, ads.bannerX(),
                          ads.bannerY(), Ads::kBannerWidth, Ads::kBannerHeight);
    if (ads.interstitialShowing()) {
        arranging_.setPlacement(platform::Placement::OverAll);
        arranging_.sprite(kInterstitialPicture, 0, 0, 0, core::layout::kWidth,
                          core::layout::kHeight);
        arranging_.setPlacement(platform::Placement::InPlace);
    }
}

void GameLook::endFrame() {
    pictures_.endFrame();
    text_.endFrame();
}

}  // namespace render
