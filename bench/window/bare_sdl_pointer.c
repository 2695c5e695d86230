/* The floor for a window the pointer moves over: an SDL window opened as the SDL backend opens
 * it, the system cursor hidden and a 32 x 32 square drawn for the pointer in the window surface,
 * shown at most once a frame (16 ms) by updating its old and new squares; after a frame it
 * sleeps until the next is due and takes what came in one go, SDL's own wait when nothing moves.
 * Measure it as window_figures.sh measures the program's pointer moves.
 * Build: cc -O2 bare_sdl_pointer.c $(sdl2-config --cflags --libs) */
#include <SDL.h>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("pointer", 0, 0, 1280, 960, 0);
  if (!window) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return 1;
  SDL_ShowCursor(SDL_DISABLE);
  SDL_FillRect(surface, NULL, 0);
  SDL_UpdateWindowSurface(window);
  SDL_Rect shown = {0, 0, 32, 32};
  int x = 0, y = 0, moved = 0;
  Uint64 last = 0;
  for (;;) {
    SDL_Event e;
    int timeout = -1;
    if (moved) {
      const Uint64 now = SDL_GetTicks64();
      timeout = now >= last + 16 ? 0 : (int)(last + 16 - now);
    }
    if (timeout > 0) SDL_Delay((Uint32)timeout), timeout = 0;
    int got = timeout < 0 ? SDL_WaitEvent(&e) : SDL_PollEvent(&e);
    while (got) {
      if (e.type == SDL_QUIT) return 0;
      if (e.type == SDL_MOUSEMOTION) x = e.motion.x, y = e.motion.y, moved = 1;
      got = SDL_PollEvent(&e);
    }
    if (moved && SDL_GetTicks64() >= last + 16) {
      SDL_Rect now = {x, y, 32, 32};
      SDL_FillRect(surface, &shown, 0);
      SDL_FillRect(surface, &now, 0xFFFFFF);
      SDL_Rect both[2] = {shown, now};
      SDL_UpdateWindowSurfaceRects(window, both, 2);
      shown = now;
      moved = 0;
      last = SDL_GetTicks64();
    }
  }
}
