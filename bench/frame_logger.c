// Preloaded into a game's process by bench/in_the_game.py: writes the clock's time of each picture shown, in
// nanoseconds, one a line, to the file that FRAME_LOG names. The game is measured as it ships, with nothing of ours
// built into it.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static int log_file = -2;

static void log_frame(void) {
    if (log_file == -2) {
        const char* path = getenv("FRAME_LOG");
        log_file = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }
    if (log_file < 0) return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int length = snprintf(line, sizeof line, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    if (write(log_file, line, (size_t)length) < 0) log_file = -1;
}

// The two ways that a game built on the video library shows a picture: its GL window's swap, and its own renderer's.
void SDL_GL_SwapWindow(void* window) {
    static void (*shown)(void*);
    if (!shown) shown = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    shown(window);
    log_frame();
}

void SDL_RenderPresent(void* renderer) {
    static void (*shown)(void*);
    if (!shown) shown = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    shown(renderer);
    log_frame();
}
