// The bare SDL program that bench/compare starts beside the game: what a start-up cannot do without.
//   bare_sdl_start --headless   SDL's events and timer, one polled frame, quit
//   bare_sdl_start              a 1280x720 window and its renderer (vsync as the game asks), one
//                               cleared and presented frame, quit
// It links the game's third-party libraries and calls SDL alone: the dynamic loading it pays is
// the same as the game's, so a ratio against it prices the game's own start-up work.

#include <SDL.h>
#include <cstdio>
#include <cstring>

namespace {

int Headless() {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_Quit();
    return 0;
}

int Windowed() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "bare_sdl_start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        std::fprintf(stderr, "bare_sdl_start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 14, 17, 24, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
    return headless ? Headless() : Windowed();
}
