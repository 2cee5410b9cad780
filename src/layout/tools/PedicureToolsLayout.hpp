#pragma once

#include "platform/Scene.hpp"

// The tools of the pedicure's own steps: the basin of the leg wash, the blister remover and the
// callus remover, all worked on the sole; and the leg wash's panel with its ring.
struct PedicureToolsLayout {
  static engine::Template Basin();
  static engine::Template BasinPanel();
  static engine::Template BlisterRemover();
  static engine::Template CallusRemover();
};
