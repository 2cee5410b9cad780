#pragma once

#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

namespace engine {

// One frame's draws onto the screen, resolved to triangles in screen pixels (y down) with the
// texture, clip and blending each needs. The renderer keeps the last drawn frame: comparing the
// new one with it gives the only part of the screen that must be drawn again (nothing at all
// when the two are the same), and replaying the draws that touch that part redraws it.
class ScreenFrame {
 public:
  enum class Blend : std::uint8_t { Normal, Premultiplied };

  struct Command {
    SDL_Texture* texture = nullptr;  // null: plain coloured triangles
    // What the texture holds: unique for every texture made and for every change of a layer's
    // pixels, so a texture freed and another made at the same address never compare equal.
    std::uint64_t content = 0;
    Blend blend = Blend::Normal;
    // Every texel (or the plain colour) and every vertex colour is opaque: drawn without blending.
    bool opaque = false;
    // Texels land one to one on whole pixels: drawn without filtering.
    bool exact = false;
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
    // The pixels the draw may touch (within its clip and the screen), and the pixels it covers
    // completely with opaque colour (empty when none): what is under those never shows.
    SDL_Rect bounds{0, 0, 0, 0};
    SDL_Rect cover{0, 0, 0, 0};
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;  // indices count from the command's first vertex
    int indexCount = 0;
    std::uint64_t hash = 0;
    // The hash of everything but `content`.
    std::uint64_t shape = 0;
    // A texture whose pixels changed only in part since it held `grewFrom`: the texels that
    // changed (x, y, w, h; texture rows down). Set by the caller; Add turns it into
    // `grewBounds`, the screen pixels those texels may touch, or drops it where it cannot.
    std::uint64_t grewFrom = 0;
    SDL_Rect grewTexels{0, 0, 0, 0};
    SDL_Rect grewBounds{0, 0, 0, 0};
  };

  void Clear();
  // Adds a draw of `state` (texture, blending, clip) with its triangles; fills in the bounds, the
  // opaque cover and the hash. `textureSize` gives exactness for quads; `opaqueTexels` says the
  // texture (or, untextured, nothing) has no transparent texel.
  void Add(Command state, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
           glm::ivec2 screen, glm::ivec2 textureSize, bool opaqueTexels);

  // Drops the draws that lie wholly under the opaque cover of a later one: they cannot change a
  // pixel, so frames that differ only in them are the same.
  void DropHidden();
  // Adds a command of `from` as it is (its triangles already placed).
  void AddCopy(const ScreenFrame& from, const Command& c);

  const std::vector<Command>& Commands() const { return commands_; }
  const std::vector<SDL_Vertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }
  // True when the two commands draw exactly the same pixels.
  bool Same(const Command& a, const ScreenFrame& other, const Command& b) const;
  // True when `b` draws the texture of `a` in the same place, the texture changed since only in
  // `b.grewBounds`.
  bool Grew(const Command& a, const ScreenFrame& other, const Command& b) const;

  // The screen rectangles whose pixels differ between `before` and `now` (few, merged; empty
  // when the frames draw the same). Draws matched in order between the frames are unchanged; the
  // bounds of every other draw of either frame are damaged, except a texture that changed in
  // part and is drawn in the same place: only the part that changed is.
  static void Damage(const ScreenFrame& before, const ScreenFrame& now, glm::ivec2 screen, std::vector<SDL_Rect>& out);
  // Adds `r` to a short list of rectangles, merging where that costs little extra area.
  static void AddRect(std::vector<SDL_Rect>& rects, const SDL_Rect& r);
  static long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }
  static bool Contains(const SDL_Rect& outer, const SDL_Rect& inner);

 private:
  // Same but for what the textures hold.
  bool SameShape(const Command& a, const ScreenFrame& other, const Command& b) const;

  std::vector<Command> commands_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
