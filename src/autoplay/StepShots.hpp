#pragma once

#include <string>

namespace engine {
class Engine;
}

// When the step pictures (--shots) are taken and what they are called: one in the middle and
// one at the end of every step of every level, named by level, half, step and moment, for
// example "level01-manicure-2-NailCliping-end.png".
//
// The middle of a step is the first frame in which the automatic player says its work is under
// way, or, when a person plays, the first frame in which the pointer has been held for half a
// second during the step. The end is the first frame after the step was recorded finished.
class StepShots {
 public:
  explicit StepShots(engine::Engine& engine) : engine_(engine) {}

  // Called before each frame with the pointer held or not, and whether the automatic player
  // marked this frame as the middle of its work; the name of the picture to take of the frame
  // about to be drawn, or empty.
  std::string BeforeFrame(bool pointerHeld, bool midway);

 private:
  struct Position {
    int level = 0;
    // 0: no step is played; 1 manicure; 2 pedicure; 3 the final result.
    int half = 0;
    int step = 0;
    std::string name;
    bool operator==(const Position& o) const { return level == o.level && half == o.half && step == o.step; }
  };
  Position Now() const;
  static std::string FileName(const Position& p, const char* moment);

  engine::Engine& engine_;
  Position current_;
  bool midTaken_ = false;
  int heldFrames_ = 0;
};
