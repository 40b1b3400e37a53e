#include "web/src/safe_area.h"

#include <emscripten.h>

// The browser gives the insets to style only: an invisible element padded by them is asked for
// its computed padding. The probe is made on the first call and kept. A style read can cost
// tens of microseconds (it may bring the page's style up to date), so it is made again only
// after the page's size or the screen's orientation changed: a turn of half a circle moves a
// notch from one side to the other without a resize.
// clang-format off
EM_JS(void, web_read_safe_area, (), {
    let probe = Module.kenoSafeAreaProbe;
    if (!probe) {
        probe = document.createElement('div');
        probe.id = 'safe-area-probe';
        probe.style.cssText = 'position: fixed; left: 0; top: 0; width: 0; height: 0; ' +
            'visibility: hidden; pointer-events: none; padding: ' +
            'env(safe-area-inset-top, 0px) env(safe-area-inset-right, 0px) ' +
            'env(safe-area-inset-bottom, 0px) env(safe-area-inset-left, 0px)';
        document.body.appendChild(probe);
        Module.kenoSafeAreaProbe = probe;
        Module.kenoSafeAreaStale = true;
        const stale = function() { Module.kenoSafeAreaStale = true; };
        window.addEventListener('resize', stale);
        window.addEventListener('orientationchange', stale);
        if (screen.orientation) screen.orientation.addEventListener('change', stale);
    }
    if (!Module.kenoSafeAreaStale) return;
    Module.kenoSafeAreaStale = false;
    const style = getComputedStyle(probe);
    Module.kenoSafeArea = [style.paddingLeft, style.paddingTop, style.paddingRight,
                           style.paddingBottom].map(function(text) {
        return parseFloat(text) || 0;
    });
});

EM_JS(double, web_safe_area_inset, (int side), {
    return Module.kenoSafeArea[side];
});
// clang-format on

namespace web {

platform::sdl::Insets safeArea() {
    web_read_safe_area();
    return {web_safe_area_inset(0), web_safe_area_inset(1), web_safe_area_inset(2),
            web_safe_area_inset(3)};
}

}  // namespace web
