#pragma once

#include <string>

#include "platform/Color.hpp"
#include "platform/Sprite.hpp"

// What has been done to one toe nail. The record at array position k has fingerIndex k + 1.
// Toes have no cuticle, hangnail or stored shape.
struct ToeFingerStatus {
  std::string id;
  int fingerIndex = 1;
  int cuticleStage = 0;  // unused for toes
  bool nailClipped = false;
  bool nailShaped = false;
  bool isPainted = false;
  engine::Color nailColor = engine::kWhite;
  engine::Sprite nailPattern;
  bool hasNailPattern = false;
  // Index into the brush colours.
  int nailColorIndex = 0;
  // Index into the pedicure nail patterns; -1 is no pattern.
  int nailPatternIndex = -1;
};
