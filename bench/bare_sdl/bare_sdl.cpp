// Opens the game's window with the same settings, starts text and sound as the game does,
// and presents N frames (default 1) at 60 per second, each a clear and one line of text.
//
//   bare_sdl [FRAMES]
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdlib>

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1;
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
    TTF_Init();
    const bool audio = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;

    SDL_Window* window =
        SDL_CreateWindow("Keno", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    SDL_RenderSetLogicalSize(renderer, 960, 640);

    TTF_Font* font = TTF_OpenFont(KENO_BARE_FONT, 22);
    SDL_Texture* text = nullptr;
    SDL_Rect box{0, 0, 0, 0};
    if (font) {
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(font, "CREDIT $5000", SDL_Color{255, 255, 255, 255});
        text = SDL_CreateTextureFromSurface(renderer, s);
        box = {480 - s->w / 2, 196, s->w, s->h};
        SDL_FreeSurface(s);
    }

    const Uint64 start = SDL_GetPerformanceCounter();
    const double ticksPerFrame = static_cast<double>(SDL_GetPerformanceFrequency()) / 60;
    bool running = true;
    for (long i = 0; i < frames && running; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        SDL_SetRenderDrawColor(renderer, 4, 6, 20, 255);
        SDL_RenderClear(renderer);
        if (text) SDL_RenderCopy(renderer, text, nullptr, &box);
        SDL_RenderPresent(renderer);
        // Pace at 60 frames per second when the display does not.
        const double due = start + (i + 1) * ticksPerFrame;
        const double now = static_cast<double>(SDL_GetPerformanceCounter());
        if (due > now && i + 1 < frames)
            SDL_Delay(static_cast<Uint32>((due - now) * 1000 / SDL_GetPerformanceFrequency()));
    }

    SDL_DestroyTexture(text);
    if (font) TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    if (audio) Mix_CloseAudio();
    TTF_Quit();
    SDL_Quit();
    return 0;
}
