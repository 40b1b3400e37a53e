#include "app/window/screenshot.h"

#include <memory>
#include <stdexcept>

#include "platform/headless/null_services.h"
#include "render/headless_picture.h"
#include "screens/panels.h"

namespace app {

bool saveScreenshot(GameApp& game, const std::string& pngPath) {
    std::unique_ptr<render::HeadlessPicture> picture;
    try {
        picture = std::make_unique<render::HeadlessPicture>();
    } catch (const std::runtime_error&) {
        // Drawing may write the record, so even an undrawn frame is drawn somewhere.
        platform::NullCanvas nothing;
        game.runFrame(&nothing);  // the frame still runs
        return false;
    }
    picture->begin();
    game.runFrame(&picture->canvas());
    picture->finish(game.ads(), screens::screenCovered(game.world()));
    return picture->savePng(pngPath);
}

}  // namespace app
