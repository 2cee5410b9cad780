// The yardstick of salon_bench: a bare SDL program that opens the game's window (same flags, same
// renderer choice) and clears and presents it at 60 frames per second, sleeping to each frame's
// deadline. It reports what salon_bench compares the game with: when its first frame was
// presented, and the whole process's CPU per frame once it runs steadily.
//
//   bare_window [--size WxH] [--frames N] [--settle N] [--vsync]
//
// Prints "first_present_ns <CLOCK_MONOTONIC>" after the first present and, at the end,
// "cpu_per_frame_ms <ms>" over the frames after the settling ones.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <SDL2/SDL.h>

#include "ProcessClock.hpp"

int main(int argc, char** argv) {
  int width = 1080, height = 1920;
  long frames = 300, settle = 60;
  bool vsync = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) return 2;
    } else if (a == "--frames" && i + 1 < argc) {
      frames = std::strtol(argv[++i], nullptr, 10);
    } else if (a == "--settle" && i + 1 < argc) {
      settle = std::strtol(argv[++i], nullptr, 10);
    } else if (a == "--vsync") {
      vsync = true;
    } else {
      std::fprintf(stderr, "usage: bare_window [--size WxH] [--frames N] [--settle N] [--vsync]\n");
      return 2;
    }
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
  if (!window) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  const bool offscreen = std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double slot = 1.0 / 60.0;
  Uint64 deadline = SDL_GetPerformanceCounter();
  double cpuStart = 0.0;
  for (long f = 0; f < frames; ++f) {
    if (f == settle) cpuStart = ProcessCpuSeconds();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 243, 220, 230, 255);
    SDL_RenderClear(renderer);
    // As the game does without a display: the offscreen driver draws a frame only when something
    // waits for it (a display's swap would), so each frame is read back before it is presented.
    if (offscreen) {
      Uint32 pixel = 0;
      const SDL_Rect one{0, 0, 1, 1};
      SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }
    SDL_RenderPresent(renderer);
    if (f == 0) {
      std::printf("first_present_ns %lld\n", MonotonicNs());
      std::fflush(stdout);
    }
    deadline += static_cast<Uint64>(slot * frequency);
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < deadline) {
      SDL_Delay(static_cast<Uint32>(static_cast<double>(deadline - now) / frequency * 1000.0));
    } else {
      deadline = now;
    }
  }
  if (frames > settle) std::printf("cpu_per_frame_ms %.4f\n", (ProcessCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(frames - settle));
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
