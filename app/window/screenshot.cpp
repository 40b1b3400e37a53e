#include "app/window/screenshot.h"

#include <memory>
#include <stdexcept>

#include "app/window/arranged_canvas.h"
#include "platform/headless/null_services.h"
#include "render/headless_picture.h"
#include "screens/panels.h"

namespace app {

bool saveScreenshot(GameApp& game, const std::string& pngPath, const ArrangedFit& screen) {
    std::unique_ptr<render::HeadlessPicture> picture;
    try {
        picture = std::make_unique<render::HeadlessPicture>(
            screen.fit.outputWidth, screen.fit.outputHeight, screen.arrangement, screen.fit.box,
            screen.fit.scale);
    } catch (const std::runtime_error&) {
        // Drawing may write the record, so even an undrawn frame is drawn somewhere.
        platform::NullCanvas nothing;
        game.runFrame(&nothing);  // the frame still runs
        return false;
    }
    picture->begin();
    ArrangedCanvas canvas(picture->look(), game.world());
    game.runFrame(&canvas);
    picture->finish(game.ads(), screens::screenCovered(game.world()));
    return picture->savePng(pngPath);
}

}  // namespace app
