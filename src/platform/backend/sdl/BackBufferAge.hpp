#pragma once

#include <SDL2/SDL.h>

namespace engine {

// How old the pixels in the window's back buffer are: N when they are the frame presented N
// presents ago (1: the last one, so only what changed since needs drawing), 0 when unknown (they
// must be taken as garbage). SDL's offscreen driver draws into an EGL pixel buffer, on which a
// swap changes nothing, so its age is always 1; elsewhere the display's EGL or GLX buffer-age
// extension answers where it is offered (phones and desktop compositors do; some drivers give 0).
// Ask with the renderer's GL context current, after the last present and before drawing.
class BackBufferAge {
 public:
  explicit BackBufferAge(SDL_Renderer* renderer);

  int Query() const;
  // The back buffer keeps its pixels across presents (age always 1).
  bool Preserved() const { return preserved_; }

 private:
  using EglGetCurrent = void* (*)();
  using EglGetSurface = void* (*)(int);
  using EglQuerySurface = unsigned (*)(void*, void*, int, int*);
  using GlxGetDisplay = void* (*)();
  using GlxGetDrawable = unsigned long (*)();
  using GlxQueryDrawable = void (*)(void*, unsigned long, int, unsigned*);

  bool preserved_ = false;
  EglGetCurrent eglGetCurrentDisplay_ = nullptr;
  EglGetSurface eglGetCurrentSurface_ = nullptr;
  EglQuerySurface eglQuerySurface_ = nullptr;
  GlxGetDisplay glxGetCurrentDisplay_ = nullptr;
  GlxGetDrawable glxGetCurrentDrawable_ = nullptr;
  GlxQueryDrawable glxQueryDrawable_ = nullptr;
};

}  // namespace engine
