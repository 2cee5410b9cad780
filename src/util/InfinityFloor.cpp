/*
 * Moves nine tiles about instead of making new ones: OnUpdate looks for the tile that holds the
 * player and renumbers the grid, then LayOut turns grid cells into world positions. The centre
 * tile itself is not moved; the others are placed relative to it.
 */
#include "util/InfinityFloor.hpp"

#include "platform/Transform.hpp"

namespace {

// C++ keeps the sign in %, so -1 % 3 is -1; adding 3 makes it 2.
int Wrap(int k) { return (k % 3 + 3) % 3; }

}  // namespace

void InfinityFloor::OnStart() {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) _terrainGrid[static_cast<size_t>(i)][static_cast<size_t>(j)] = floorViews[static_cast<size_t>(3 * i + j)];
  }
  LayOut();
}

void InfinityFloor::LayOut() {
  InfinityView* centre = Cell(1, 1);
  if (!centre) return;
  const glm::vec3 c = centre->transform().Position();
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      InfinityView* tile = Cell(i, j);
      if (!tile || tile == centre) continue;
      tile->transform().SetPosition({c.x + static_cast<float>(i - 1) * size, c.y, c.z + static_cast<float>(1 - j) * size});
    }
  }
  // Comes after the positions are set, so each tile's notice delay starts from its new place.
  for (auto& row : _terrainGrid) {
    for (auto& tile : row) {
      if (tile) tile->Check();
    }
  }
}

void InfinityFloor::OnUpdate() {
  if (!PlayerObject) return;
  const glm::vec3 p = PlayerObject->transform().Position();
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      InfinityView* tile = Cell(i, j);
      if (!tile) continue;
      const glm::vec3 t = tile->transform().Position();
      if (p.x < t.x || p.x > t.x + size || p.z < t.z || p.z > t.z + size) continue;
      if (i == 1 && j == 1) return;
      std::array<std::array<engine::Handle<InfinityView>, 3>, 3> shifted{};
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
          // Player in row 2: row 2 becomes 1, row 1 becomes 0, and row 0 wraps from -1 to 2.
          shifted[static_cast<size_t>(Wrap(r + 1 - i))][static_cast<size_t>(Wrap(c + 1 - j))] =
              _terrainGrid[static_cast<size_t>(r)][static_cast<size_t>(c)];
        }
      }
      _terrainGrid = shifted;
      LayOut();
      return;
    }
  }
}
