/*
 * Checks the log of haptic pulses: what is recorded, with which time, and what is dropped. The log
 * and the on/off switch are static and outlive a single test, so the fixture resets both before
 * and after each one. Pulse times follow the fixture's engine, which moves on only when a test
 * calls Frame.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/Haptics.hpp"

using namespace engine;

namespace {

// Headless: device output stays off, so pulses are recorded only.
struct HapticsFixture : ::testing::Test {
  Engine engine;
  void SetUp() override {
    Haptics::SetDeviceOutput(false);
    Haptics::SetEnabled(true);
    Haptics::ClearRecent();
  }
  void TearDown() override {
    Haptics::SetEnabled(true);
    Haptics::ClearRecent();
  }
};

TEST_F(HapticsFixture, PulsesAreRecordedInOrderWithEngineTime) {
  Haptics::LightImpact();
  engine.Frame(0.25);
  Haptics::MediumImpact();
  Haptics::HeavyImpact();
  engine.Frame(0.25);
  Haptics::Success();
  Haptics::Failure();
  Haptics::Vibrate();
  const std::vector<HapticPulse> pulses(Haptics::Recent().begin(), Haptics::Recent().end());
  ASSERT_EQ(pulses.size(), 6u);
  const HapticKind kinds[] = {HapticKind::Light,   HapticKind::Medium,  HapticKind::Heavy,
                              HapticKind::Success, HapticKind::Failure, HapticKind::Vibrate};
  // The first pulse comes before any frame, at 0; each Frame(0.25) then moves the stamp on by a
  // quarter.
  const double times[] = {0.0, 0.25, 0.25, 0.5, 0.5, 0.5};
  for (size_t i = 0; i < pulses.size(); ++i) {
    EXPECT_EQ(pulses[i].kind, kinds[i]) << i;
    EXPECT_DOUBLE_EQ(pulses[i].time, times[i]) << i;
    EXPECT_FALSE(pulses[i].delivered) << "no device output in a headless run";
  }
}

TEST_F(HapticsFixture, SwitchedOffPulsesAreDropped) {
  Haptics::SetEnabled(false);
  // This pulse is lost, not held back: after switching on again, only the Success below is in the
  // log.
  Haptics::HeavyImpact();
  EXPECT_TRUE(Haptics::Recent().empty());
  Haptics::SetEnabled(true);
  Haptics::Success();
  ASSERT_EQ(Haptics::Recent().size(), 1u);
  EXPECT_EQ(Haptics::Recent().front().kind, HapticKind::Success);
}

TEST_F(HapticsFixture, KeepsOnlyTheLatestPulses) {
  // With the Failure below, kMaxRecent + 6 pulses are sent, so the six oldest must give way. The
  // different last kind shows that the newest one stays.
  for (size_t i = 0; i < Haptics::kMaxRecent + 5; ++i) Haptics::LightImpact();
  Haptics::Failure();
  EXPECT_EQ(Haptics::Recent().size(), Haptics::kMaxRecent);
  EXPECT_EQ(Haptics::Recent().back().kind, HapticKind::Failure);
}

TEST_F(HapticsFixture, NamesAreDistinct) {
  EXPECT_EQ(HapticKindName(HapticKind::Light), "light");
  EXPECT_EQ(HapticKindName(HapticKind::Vibrate), "vibrate");
  EXPECT_NE(HapticKindName(HapticKind::Success), HapticKindName(HapticKind::Failure));
}

}  // namespace
