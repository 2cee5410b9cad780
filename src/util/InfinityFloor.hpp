#pragma once

#include <array>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "util/InfinityView.hpp"

// Keeps nine floor tiles in a 3 x 3 grid around the tile under `PlayerObject`, so the floor never
// ends under a moving object. Cell [i][j]: row i along x (row 0 at -size, 1 at 0, 2 at +size from
// the centre tile), column j along z (column 0 at +size, 1 at 0, 2 at -size). A tile's position
// is its corner with the smallest x and z; it covers `size` from there along both.
//
// Each frame the first cell (rows, then columns, in order) whose tile holds the player becomes
// the centre: the grid shifts so that tile moves to [1][1], the far row or column wrapping round
// to the front, and the tiles are laid out again around it.
class InfinityFloor : public engine::Component {
 public:
  engine::Handle<engine::GameObject> PlayerObject;
  // At start, cell [i][j] is floorViews[3i + j].
  std::array<engine::Handle<InfinityView>, 9> floorViews;
  float size = 10.0f;

  InfinityView* Cell(int i, int j) const { return _terrainGrid[static_cast<size_t>(i)][static_cast<size_t>(j)].Get(); }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void LayOut();

  std::array<std::array<engine::Handle<InfinityView>, 3>, 3> _terrainGrid{};
};
