// A window that does nothing but clear and present 60 times a second, fitted to the screen as the
// game's window is. plovix-bench weighs the game's processor use against it.

#include <SDL.h>

#include <algorithm>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Log("plovix-bare-window: %s", SDL_GetError());
        return 1;
    }
    float fit = 1;
    if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0) {
        fit = std::min({fit, 0.92F * static_cast<float>(screen.w) / 768,
                        0.92F * static_cast<float>(screen.h) / 1024});
    }
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(768 * fit), static_cast<int>(1024 * fit), 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        SDL_Log("plovix-bare-window: %s", SDL_GetError());
        return 1;
    }
    const Uint64 perSecond = SDL_GetPerformanceFrequency();
    Uint64 next = SDL_GetPerformanceCounter();
    for (bool closed = false; !closed;) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            closed = closed || event.type == SDL_QUIT;
        }
        SDL_SetRenderDrawColor(renderer, 10, 31, 34, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        // Frames that come late are dropped, not caught up.
        next = std::max(next + perSecond / 60, SDL_GetPerformanceCounter());
        if (const Uint64 now = SDL_GetPerformanceCounter(); now < next) {
            SDL_Delay(static_cast<Uint32>((next - now) * 1000 / perSecond));
        }
    }
    SDL_Quit();
}
