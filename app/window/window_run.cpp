#include <iostream>

#include "app/lib/options.h"

namespace app {

// Stands in until the SDL window lands: runs the game headless.
int runWindow(const Options& options) {
    std::cerr << "keno: the window is not built yet; running headless\n";
    return runHeadless(options);
}

}  // namespace app
