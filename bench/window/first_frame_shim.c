/* Preloaded into a program under measurement: at its first presented frame, prints how long after
 * ZR_START_NS (CLOCK_REALTIME nanoseconds, set just before the program was started) it came. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

/* Set on the first call of Report, even when a variable is missing, so later frames cost only a
   test. */
static int done;

static void Report(void) {
  if (done) return;
  done = 1;
  const char* start = getenv("ZR_START_NS");
  const char* out = getenv("ZR_FIRST_FRAME_FILE");
  if (!start || !out) return;
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  long long now = (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
  FILE* f = fopen(out, "w");
  if (!f) return;
  /* Nanoseconds become milliseconds with one decimal: a difference of 42500000 is written as 42.5. */
  fprintf(f, "%.1f\n", (double)(now - atoll(start)) / 1e6);
  fclose(f);
}

/* Only pointers to these pass through, so incomplete types are enough and no SDL header is needed. */
typedef struct SDL_Window SDL_Window;
typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Rect SDL_Rect;

void SDL_RenderPresent(SDL_Renderer* r) {
  static void (*next)(SDL_Renderer*);
  /* RTLD_NEXT finds the definition that follows this one in the search order; calling by plain
     name would recurse. */
  if (!next) next = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  next(r);
  Report();
}

int SDL_UpdateWindowSurface(SDL_Window* w) {
  static int (*next)(SDL_Window*);
  if (!next) next = (int (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  int rc = next(w);
  Report();
  return rc;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* w, const SDL_Rect* rects, int n) {
  static int (*next)(SDL_Window*, const SDL_Rect*, int);
  if (!next)
    next = (int (*)(SDL_Window*, const SDL_Rect*, int))dlsym(RTLD_NEXT,
                                                             "SDL_UpdateWindowSurfaceRects");
  /* Presenting comes before Report, so its own duration counts in the figure. */
  int rc = next(w, rects, n);
  Report();
  return rc;
}
