#pragma once

#include <string>
#include <vector>

#include "core/Step.hpp"

// One client of the salon. The step lists point at the procedure controllers' step records,
// which outlive the client (both live until the next scene load).
struct Client {
  std::string name;
  // One of CONSTANT::WHITE_SKIN, BROWN_SKIN, BLACK_SKIN.
  std::string skinColor;
  std::vector<ManicureStep*> manicureSteps;
  std::vector<PedicureStep*> pedicureSteps;
};
