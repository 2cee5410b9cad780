#pragma once

#include <string>

#include "platform/Color.hpp"
#include "platform/Sprite.hpp"

// What has been done to one finger. The record at array position k has fingerIndex k + 1.
struct HandFingerStatus {
  std::string id;
  int fingerIndex = 1;
  // 0 full cuticle, 1 thin remainder left, 2 removed.
  int cuticleStage = 0;
  engine::Color nailColor = engine::kWhite;
  bool nailClipped = false;
  bool nailShaped = false;
  // Index into ManicureController::nails.
  int nailShapeIndex = 0;
  // True once the hangnails are gone (or the client never had any).
  bool hangNail = false;
  bool isPainted = false;
  engine::Sprite nailPattern;
  // A pattern was chosen in this scene; restoring from the store leaves it false.
  bool hasNailPattern = false;
  // Index into the brush colours.
  int nailColorIndex = 0;
  // Index into the manicure nail patterns; -1 is no pattern.
  int nailPatternIndex = -1;
};
