/* Preloaded into the game by window_start.sh: notes when the window shows a frame, when the
 * title's music starts and when the loop's wait for a frame ends, in milliseconds since the
 * launcher's clock reading just before exec (VANDROSK_T0_NS, CLOCK_REALTIME), into the file
 * VANDROSK_TIMES at exit. Nothing is written while the game runs. */
#define _GNU_SOURCE
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { MAX_MARKS = 4096 };
static struct {
    char kind;
    double ms;
} marks[MAX_MARKS];
static int count;
static long long t0;

static double sinceStart(void) {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return ((long long)ts.tv_sec * 1000000000LL + ts.tv_nsec - t0) / 1e6;
}

static void mark(char kind) {
    if (count < MAX_MARKS) {
        marks[count].kind = kind;
        marks[count].ms = sinceStart();
        ++count;
    }
}

__attribute__((constructor)) static void begin(void) {
    const char* s = getenv("VANDROSK_T0_NS");
    t0 = s ? atoll(s) : 0;
}

__attribute__((destructor)) static void end(void) {
    const char* path = getenv("VANDROSK_TIMES");
    FILE* f = path ? fopen(path, "w") : NULL;
    if (!f) return;
    for (int i = 0; i < count; ++i) fprintf(f, "%c %.3f\n", marks[i].kind, marks[i].ms);
    fclose(f);
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

/* p: a frame shown (either composition path) */
void SDL_RenderPresent(SDL_Renderer* r) {
    static __typeof__(&SDL_RenderPresent) next;
    if (!next) next = NEXT(SDL_RenderPresent);
    next(r);
    mark('p');
}

int SDL_UpdateWindowSurface(SDL_Window* w) {
    static __typeof__(&SDL_UpdateWindowSurface) next;
    if (!next) next = NEXT(SDL_UpdateWindowSurface);
    int rc = next(w);
    mark('p');
    return rc;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* w, const SDL_Rect* rects, int n) {
    static __typeof__(&SDL_UpdateWindowSurfaceRects) next;
    if (!next) next = NEXT(SDL_UpdateWindowSurfaceRects);
    int rc = next(w, rects, n);
    mark('p');
    return rc;
}

/* w: the loop's wait for the next frame is over */
int SDL_WaitEventTimeout(SDL_Event* e, int timeout) {
    static __typeof__(&SDL_WaitEventTimeout) next;
    if (!next) next = NEXT(SDL_WaitEventTimeout);
    int rc = next(e, timeout);
    mark('w');
    return rc;
}

/* m: a sound starts (the first one is the title's music) */
int Mix_PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks) {
    static __typeof__(&Mix_PlayChannelTimed) next;
    if (!next) next = NEXT(Mix_PlayChannelTimed);
    mark('m');
    return next(channel, chunk, loops, ticks);
}
