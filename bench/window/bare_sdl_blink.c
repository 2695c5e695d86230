/* The floor for an idle window whose cursor blinks: an SDL window the way the SDL backend opens
 * it, a 16 x 2 rectangle drawn and shown at the name field's rhythm (300 ms on, 150 ms off),
 * SDL's own wait between. Measure it as window_figures.sh measures the program (the processor
 * time of all its threads, summed from the schedstat file of each of its tasks in /proc).
 * Build: cc -O2 bare_sdl_blink.c $(sdl2-config --cflags --libs) */
#include <SDL.h>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("blink", 0, 0, 1280, 960, 0);
  if (!window) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return 1;
  SDL_FillRect(surface, NULL, 0);
  SDL_UpdateWindowSurface(window);
  SDL_StartTextInput();
  for (int on = 1;; on = !on) {
    const Uint64 next = SDL_GetTicks64() + (on ? 300 : 150);
    SDL_Rect caret = {400, 300, 16, 2};
    SDL_FillRect(surface, &caret, on ? 0xFFFFFF : 0);
    SDL_UpdateWindowSurfaceRects(window, &caret, 1);
    for (Uint64 now = SDL_GetTicks64(); now < next; now = SDL_GetTicks64()) {
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, (int)(next - now)) && e.type == SDL_QUIT) return 0;
    }
  }
}
