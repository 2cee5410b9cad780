/*
 * Checks the stored formats that progress relies on: the progress keys and their first values, the
 * names of finger and toe keys, and the text form of time stamps. The tests work on in-memory
 * stores, without loading a scene.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/LevelController.hpp"
#include "core/StoredKeys.hpp"
#include "core/TimeStamp.hpp"
#include "platform/Log.hpp"
#include "platform/MemoryStore.hpp"

namespace {
const std::vector<std::pair<const char*, int>> kFirstValues = {
    {"GAME_LEVEL", 1},        {"MANICURE_STEP", 1}, {"PEDICURE_STEP", 1}, {"MANICURE_COMPLETE", 0}, {"PEDICURE_COMPLETE", 0},
    {"AUTO_PLAY", 0},         {"CLIENT_INDEX", 0},  {"CLIENT_DRESS", 0},  {"CLIENT_HAIR", 0},
};
}  // namespace

TEST(CoreStoredKeys, ProgressKeysAreCreatedOnlyWhereAbsent) {
  engine::MemoryStore empty;
  LevelController::CreateProgressKeys(empty);
  for (const auto& [key, value] : kFirstValues) {
    EXPECT_TRUE(empty.HasKey(key)) << key;
    // The default -99 is no key's first value, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(empty.GetInt(key, -99), value) << key;
  }
  EXPECT_FALSE(empty.HasKey("VIRTUAL_CURRENCY"));
  EXPECT_FALSE(empty.HasKey("CS_IS_LOGGED_IN"));

  engine::MemoryStore played;
  // Apart from PEDICURE_COMPLETE, each value differs from its first value, so overwriting an
  // existing key would show.
  const std::vector<std::pair<const char*, int>> midGame = {
      {"GAME_LEVEL", 9},        {"MANICURE_STEP", 7}, {"PEDICURE_STEP", 3}, {"MANICURE_COMPLETE", 1}, {"PEDICURE_COMPLETE", 0},
      {"AUTO_PLAY", 1},         {"CLIENT_INDEX", 4},  {"CLIENT_DRESS", 3},  {"CLIENT_HAIR", 2},
  };
  for (const auto& [key, value] : midGame) played.SetInt(key, value);
  LevelController::CreateProgressKeys(played);
  for (const auto& [key, value] : midGame) EXPECT_EQ(played.GetInt(key), value) << key;
}

TEST(CoreStoredKeys, FingerKeyNames) {
  EXPECT_EQ(StoredKeys::FingerKey(3, "PATTERN"), "FINGER_3_PATTERN");
  EXPECT_EQ(StoredKeys::ToeKey(5, "COLOR"), "TOE_FINGER_5_COLOR");
}

TEST(CoreTimeStamp, FormatsWithoutLeadingZerosAndReadsBack) {
  const LocalDateTime t{2024, 3, 7, 9, 5, 12};
  EXPECT_EQ(TimeStamp::Format(t), "2024_3_7_9_5_12");
  EXPECT_EQ(TimeStamp::Parse("2024_3_7_9_5_12"), t);
  EXPECT_EQ(TimeStamp::Parse("2024_03_07_09_05_12"), t);
  const LocalDateTime leap{2024, 2, 29, 23, 59, 59};
  EXPECT_EQ(TimeStamp::Parse(TimeStamp::Format(leap)), leap);
  // 2024 is a leap year: 28 February to 1 March spans the 29th as well, hence two days.
  EXPECT_EQ(engine::ToSeconds({2024, 3, 1, 0, 0, 0}) - engine::ToSeconds({2024, 2, 28, 0, 0, 0}), 2 * 86400);
}

TEST(CoreTimeStamp, DamagedStampsReadAsNeverSetAndStayInTheStore) {
  // The quiet setting is static and outlives this test. Only EXPECT checks follow, so a failed one
  // does not skip the line that turns logging back on.
  engine::Log::SetQuiet(true);
  // Fields must be in range (month 13, hour 24 and 29 February 2023 fail) and the whole text must
  // match: spaces, signs, empty fields and a seventh field are refused, as is a year too large for
  // an int.
  const std::vector<std::string> garbage = {
      "",           "abc",           "2024_3_7_9_5",        "2024_3_7_9_5_12_1", "2024_13_7_9_5_12", "2023_2_29_1_1_1",
      "2024_3_7_24_0_0", "2024_3_7_9_60_0", "2024_-3_7_9_5_12", "2024__7_9_5_12",   " 2024_3_7_9_5_12", "2024_3_7_9_5_12 ",
      "99999999999_1_1_1_1_1", "2024_3_7_9_5_+1", "0_1_1_0_0_0",
  };
  for (const std::string& text : garbage) {
    SCOPED_TRACE(text);
    EXPECT_EQ(TimeStamp::Parse(text), std::nullopt);
    engine::MemoryStore store;
    store.SetString("DAILY_OFFER_TIME", text);
    EXPECT_EQ(TimeStamp::Read(store, "DAILY_OFFER_TIME"), std::nullopt);
    EXPECT_EQ(store.GetString("DAILY_OFFER_TIME"), text);
  }
  engine::MemoryStore numeric;
  numeric.SetInt("DAILY_RATE_TIME", 5);
  EXPECT_EQ(TimeStamp::Read(numeric, "DAILY_RATE_TIME"), std::nullopt);
  EXPECT_EQ(numeric.GetInt("DAILY_RATE_TIME"), 5);
  engine::Log::SetQuiet(false);
}
