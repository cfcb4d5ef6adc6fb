// The least that any SDL program must do to show a frame, with every shortcut that the game takes
// on its way to its own first frame. plovix-bench times the game against it.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main() {
    // As in the game: no compose table, since nothing here is typed, and no video driver tried
    // before the one that will serve.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    SDL_SetHint(SDL_HINT_VIDEODRIVER,
                SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          768, 1024, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fputs("first frame\n", stderr);
    SDL_Quit();
}
