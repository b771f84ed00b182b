// Opens a window like the game's (GL 3.3 core, else ES 3.0, no vsync) and only clears and
// swaps, N frames; prints the frame rate. The fastest any frame of the game can be.
//   gl_clear_swap WIDTH HEIGHT FRAMES [MSAA]
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>

// Reads the size, frame count and sample count from the arguments, with defaults, then tries a
// desktop core context and, if that fails, an ES one. The timed loop follows some warm-up frames,
// and the rate printed at the end covers the timed frames alone.
int main(int argc, char** argv) {
    int w = argc > 1 ? std::atoi(argv[1]) : 540;
    int h = argc > 2 ? std::atoi(argv[2]) : 960;
    int frames = argc > 3 ? std::atoi(argv[3]) : 600;
    int msaa = argc > 4 ? std::atoi(argv[4]) : 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "gl_clear_swap: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* win = nullptr;
    SDL_GLContext ctx = nullptr;
    for (int attempt = 0; attempt < 2 && !ctx; ++attempt) {
        bool es = attempt == 1;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa);
        // The GL attributes are read when the window is created, so a window left from a failed
        // first attempt can't serve the second and is replaced.
        if (win) SDL_DestroyWindow(win);
        win = SDL_CreateWindow("clear_swap", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_OPENGL);
        if (win) ctx = SDL_GL_CreateContext(win);
    }
    if (!ctx) {
        std::fprintf(stderr, "gl_clear_swap: no GL context: %s\n", SDL_GetError());
        return 1;
    }
    // With vsync on, the display's refresh rate would cap the result.
    SDL_GL_SetSwapInterval(0);
    Uint64 freq = SDL_GetPerformanceFrequency(), start = 0;
    const int warm = 30;
    for (int i = 0; i < warm + frames; ++i) {
        // The clock starts after 30 warm-up frames, so exactly the requested number is timed: with
        // 600, i runs to 629 and timing covers 30 to 629.
        if (i == warm) start = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(win);
    }
    // Waits for the GPU to finish queued work, so the time read next includes it.
    glFinish();
    double secs =
        static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(freq);
    std::printf("frames %d fps %.1f\n", frames, frames / secs);
    SDL_GL_DeleteContext(ctx);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}
