// The game registers its names, files, skin tones, fonts and sounds before anything else runs;
// the test program does the same once, so every suite sees the engine as the game sets it up.
#include <string>

#include <gtest/gtest.h>

#include "layout/GameContent.hpp"

namespace {
class GameContentEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(GameContent::Register(error)) << error;
  }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GameContentEnvironment);
}  // namespace
