/*
 * Finds out at construction which source can tell the back buffer's age, then asks it on each
 * Query. The offscreen driver needs no source; otherwise the EGL and GLX entry points are looked
 * up in libraries already loaded, and each API is kept only if it has a current display that lists
 * the buffer-age extension. A null display getter marks an API as unusable, and Query tries EGL
 * before GLX. The GL context must be current during construction too, or both are ruled out for
 * the object's lifetime.
 */
#include "platform/backend/sdl/BackBufferAge.hpp"

#include <cstring>
#include <string>

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace engine {
namespace {

constexpr int kEglExtensions = 0x3055;
constexpr int kEglDraw = 0x3059;
constexpr int kEglBufferAge = 0x313D;
constexpr int kGlxBackBufferAge = 0x20F4;

#if defined(__linux__)
// A symbol of a library SDL has already loaded for the window's GL (nothing is loaded here).
void* Loaded(const char* library, const char* symbol) {
  // RTLD_NOLOAD yields null for a library that is not loaded yet. The handle is not closed, which
  // keeps the library mapped while the returned pointers are in use.
  void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  return handle ? dlsym(handle, symbol) : nullptr;
}
#endif

// Matches whole names in a space-separated list: "GLX_EXT_buffer_age" is not found in
// "GLX_EXT_buffer_age2", and the search goes on behind such a partial hit. A null list has no
// extensions.
bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  const size_t n = std::strlen(name);
  for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name)) {
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  }
  return false;
}

}  // namespace

BackBufferAge::BackBufferAge(SDL_Renderer* renderer) {
  (void)renderer;
  const char* driver = SDL_GetCurrentVideoDriver();
  preserved_ = driver && std::string(driver) == "offscreen";
  if (preserved_) return;
#if defined(__linux__)
  using EglQueryString = const char* (*)(void*, int);
  auto eglQueryString = reinterpret_cast<EglQueryString>(Loaded("libEGL.so.1", "eglQueryString"));
  eglGetCurrentDisplay_ = reinterpret_cast<EglGetCurrent>(Loaded("libEGL.so.1", "eglGetCurrentDisplay"));
  eglGetCurrentSurface_ = reinterpret_cast<EglGetSurface>(Loaded("libEGL.so.1", "eglGetCurrentSurface"));
  eglQuerySurface_ = reinterpret_cast<EglQuerySurface>(Loaded("libEGL.so.1", "eglQuerySurface"));
  void* display = eglGetCurrentDisplay_ ? eglGetCurrentDisplay_() : nullptr;
  // Clearing this one pointer is enough to switch EGL off, as Query tests it first.
  if (!display || !eglQueryString || !HasExtension(eglQueryString(display, kEglExtensions), "EGL_EXT_buffer_age")) {
    eglGetCurrentDisplay_ = nullptr;
  }
  using GlxQueryExtensions = const char* (*)(void*, int);
  auto glxQueryExtensions = reinterpret_cast<GlxQueryExtensions>(Loaded("libGL.so.1", "glXQueryExtensionsString"));
  glxGetCurrentDisplay_ = reinterpret_cast<GlxGetDisplay>(Loaded("libGL.so.1", "glXGetCurrentDisplay"));
  glxGetCurrentDrawable_ = reinterpret_cast<GlxGetDrawable>(Loaded("libGL.so.1", "glXGetCurrentDrawable"));
  glxQueryDrawable_ = reinterpret_cast<GlxQueryDrawable>(Loaded("libGL.so.1", "glXQueryDrawable"));
  void* x = glxGetCurrentDisplay_ ? glxGetCurrentDisplay_() : nullptr;
  // Asking a server without the extension would raise an X error.
  if (!x || !glxQueryExtensions || !glxGetCurrentDrawable_ || !glxQueryDrawable_ ||
      !HasExtension(glxQueryExtensions(x, 0), "GLX_EXT_buffer_age")) {
    glxGetCurrentDisplay_ = nullptr;
  }
#endif
}

int BackBufferAge::Query() const {
  if (preserved_) return 1;
  if (eglGetCurrentDisplay_ && eglGetCurrentSurface_ && eglQuerySurface_) {
    void* display = eglGetCurrentDisplay_();
    void* surface = eglGetCurrentSurface_(kEglDraw);
    int age = 0;
    // A failed EGL query falls through to GLX, while a successful one is final even when it gives
    // 0.
    if (display && surface && eglQuerySurface_(display, surface, kEglBufferAge, &age)) return age > 0 ? age : 0;
  }
  if (glxGetCurrentDisplay_) {
    void* display = glxGetCurrentDisplay_();
    const unsigned long drawable = glxGetCurrentDrawable_();
    unsigned age = 0;
    // Without a display or drawable the age stays 0, which means unknown.
    if (display && drawable) glxQueryDrawable_(display, drawable, kGlxBackBufferAge, &age);
    return static_cast<int>(age);
  }
  return 0;
}

}  // namespace engine
