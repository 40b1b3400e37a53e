/*
 * Lists the pictures to paint before the lobby is first drawn, each as an id, a frame and a size.
 * The helpers keep only a layout box's width and height, so where a box stands has no effect here.
 */
#include "app/window/lobby_pictures.h"

#include "core/added_places.h"
#include "core/bulb_ring.h"
#include "core/denominations.h"
#include "core/layout.h"
#include "core/pictures.h"
#include "fx/marquee.h"

namespace app {

namespace layout = core::layout;
using core::Picture;

namespace {
render::PictureRequest request(int picture, int frame, const layout::Rect& box) {
    return {picture, frame, static_cast<float>(box.w), static_cast<float>(box.h)};
}
render::PictureRequest request(Picture picture, int frame, const layout::Rect& box) {
    return request(core::pictureId(picture), frame, box);
}
}  // namespace

std::vector<render::PictureRequest> lobbyPictures() {
    // The largest first: the background is most of the painting.
    std::vector<render::PictureRequest> out{
        request(Picture::LobbyBackground, 0, {0, 0, layout::kWidth, layout::kHeight})};
    const layout::Rect ring = fx::kLobbySignBulbs;
    // The glow reaches past the ring on both sides, hence twice kBulbGlow in each direction.
    out.push_back(request(Picture::FxBulbRing, 0,
                          {0, 0, ring.w + 2 * core::kBulbGlow, ring.h + 2 * core::kBulbGlow}));
    out.push_back(request(Picture::Play, 0, layout::kPlay));
    for (int frame : {0, 1}) {
        // Relies on the denominations' picture ids following De25 in button order: button 2 takes
        // De25's id plus 2.
        for (int i = 0; i < static_cast<int>(core::kDenominations.size()); ++i)
            out.push_back(
                request(core::pictureId(Picture::De25) + i, frame, layout::denomButton(i)));
        out.push_back(request(Picture::Music, frame, layout::kMusic));
    }
    out.push_back(request(Picture::ExitApp, 0, layout::kExitApp));
    // One box serves all three, which holds only while these buttons share a size.
    for (Picture open : {Picture::PanelOpenHelp, Picture::PanelOpenRecall, Picture::PanelOpenStats})
        out.push_back(request(open, 0, layout::panelOpenButton(true, 0)));
    out.push_back(request(Picture::PanelOpenSettings, 0, core::added::kLobbySettings));
    return out;
}

}  // namespace app
