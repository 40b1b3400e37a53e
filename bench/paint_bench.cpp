#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "art/fonts.h"
#include "art/painter.h"
#include "art/paintings.h"
#include "core/pictures.h"

namespace {

// The lobby's background, the largest picture painted before the first frame, at the scale
// of a 1280 x 800 window (4/3 of a pixel a unit).
void BM_PaintLobbyBackground(benchmark::State& state) {
    TTF_Init();
    art::FontShelf fonts;
    const int picture = core::pictureId(core::Picture::LobbyBackground);
    for (auto _ : state) {
        art::Painter painter(960, 640, 4.0 / 3.0, fonts);
        benchmark::DoNotOptimize(art::paintPicture(painter, picture, 0));
        benchmark::DoNotOptimize(painter.pixel(0, 0));
    }
}
BENCHMARK(BM_PaintLobbyBackground)->Unit(benchmark::kMillisecond);

}  // namespace
