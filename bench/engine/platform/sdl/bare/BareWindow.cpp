// bench_bare_window [--headless] [--verbose]: opens a 540 x 960 window, clears and presents one
// frame, and exits. The yardstick the game's start-up is measured against (bench_process vs), started
// the way the game starts its own window: the dummy driver and the software renderer when headless.
// --verbose prints "First frame on screen after N ms" as the game's --verbose does, from the same
// point (static set-up just before main), for the two first presents side by side.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();
}

int main(int argc, char** argv) {
    bool headless = false, verbose = false;
    for (int i = 1; i < argc; ++i) {
        headless = headless || std::strcmp(argv[i], "--headless") == 0;
        verbose = verbose || std::strcmp(argv[i], "--verbose") == 0;
    }
    if (headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) return 1;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) return 1;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (verbose)
        std::printf("First frame on screen after %d ms\n",
                    static_cast<int>(std::chrono::duration<double, std::milli>(
                                         std::chrono::steady_clock::now() - processStart)
                                         .count()));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
