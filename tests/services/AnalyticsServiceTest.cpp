/*
 * Checks what analytics calls leave in the event log. Progress events are written at once, while
 * social events wait in a queue until their service has started, which takes frames after the
 * scene is loaded. The log and the social service are static state shared by the tests, so the
 * fixture resets them around each engine.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Engine.hpp"
#include "platform/EventLog.hpp"
#include "platform/Log.hpp"
#include "services/AnalyticsService.hpp"
#include "services/SocialAppEvents.hpp"
#include "support/TempDir.hpp"

namespace {

struct AnalyticsServiceTest : ::testing::Test {
  std::unique_ptr<engine::Engine> engine;
  // Scene 0 is only registered here. A test that never loads it runs without the component, so its
  // social events stay queued.
  void SetUp() override {
    engine::EventLog::Close();
    engine::EventLog::Clear();
    SocialAppEvents::ResetForTests();
    engine = std::make_unique<engine::Engine>();
    engine->RegisterScene(0, [](engine::Scene& s) { s.CreateObject("Analytics").AddComponent<AnalyticsService>(); });
  }
  // The engine goes first, so nothing in its scene can still run once the social state has been
  // reset.
  void TearDown() override {
    engine.reset();
    SocialAppEvents::ResetForTests();
  }
  // Needs at least one logged event, since back() on an empty container is undefined.
  const nlohmann::ordered_json& Last() const { return engine::EventLog::Events().back(); }
};

}  // namespace

TEST_F(AnalyticsServiceTest, ProgressEventsKeepParameterOrderAndTypes) {
  AnalyticsService::LevelStart(3);
  // Comparing the dumped text pins the key order and number types: an integer 0 prints as 0, a
  // floating-point one as 0.0.
  EXPECT_EQ(Last().dump(), R"({"sdk":"analytics","event":"level_start","params":{"level":3,"time":0},"t":0.0})");
  AnalyticsService::StageFinish(3, 2, "manicure", 12.5f);
  EXPECT_EQ(Last()["params"].dump(), R"({"level":3,"stage":2,"name":"manicure","time":12.5})");
  AnalyticsService::LevelFinish(4, 0.1f);
  // A plain widening of 0.1f to double would print 0.10000000149011612, so this also checks that
  // the value is logged in its short form.
  EXPECT_EQ(Last()["params"].dump(), R"({"level":4,"time":0.1})");
  AnalyticsService::StageStart(3, 2, "pedicure");
  EXPECT_EQ(Last()["params"].dump(), R"({"level":3,"stage":2,"name":"pedicure","time":0})");
}

TEST_F(AnalyticsServiceTest, SocialEventsRaisedDuringStartUpAreDeliveredOnceItIsUp) {
  engine->LoadSceneNow(0);
  AnalyticsService::ReportToFacebook(AnalyticsService::RATE_CLICKED);
  EXPECT_TRUE(engine::EventLog::Events().empty());
  EXPECT_FALSE(SocialAppEvents::IsInitialized());
  engine->Frame(0.02);
  engine->Frame(0.02);
  ASSERT_TRUE(SocialAppEvents::IsInitialized());
  std::vector<std::string> names;
  for (const auto& e : engine::EventLog::Events()) names.push_back(e["sdk"].get<std::string>() + ":" + e["event"].get<std::string>());
  // The event queued before start-up comes out ahead of the service's own "game_start".
  EXPECT_EQ(names, (std::vector<std::string>{"social:rate_clicked", "social:game_start"}));
  EXPECT_EQ(SocialAppEvents::ActivationCount(), 1);

  // A reload finds the service up: it is activated again, "game_start" is not repeated.
  engine->LoadSceneNow(0);
  engine->Frame(0.02);
  EXPECT_EQ(SocialAppEvents::ActivationCount(), 2);
  EXPECT_EQ(engine::EventLog::Events().size(), 2u);
}

TEST_F(AnalyticsServiceTest, FailedStartKeepsEventsQueuedAndSaysSo) {
  engine::Log::SetQuiet(true);
  SocialAppEvents::SetFailInit(true);
  engine->LoadSceneNow(0);
  AnalyticsService::Report(AnalyticsService::PURCHASE_SCENE);
  engine->Frame(0.02);
  engine->Frame(0.02);
  EXPECT_FALSE(SocialAppEvents::IsInitialized());
  EXPECT_TRUE(engine::EventLog::Events().empty());
  // Just the reported event is waiting; a failed start adds no "game_start" to the queue.
  EXPECT_EQ(SocialAppEvents::QueuedCount(), 1u);
  engine::Log::SetQuiet(false);
}

TEST_F(AnalyticsServiceTest, EventFileGetsOneJsonLinePerEvent) {
  const TempDir folder("events-file");
  const std::filesystem::path& dir = folder.path();
  ASSERT_TRUE(engine::EventLog::Open(dir));
  // Moves the engine's time to 0.25 before anything is logged, which is the "t" expected in the
  // first line.
  engine->Frame(0.25);
  AnalyticsService::LevelStart(1);
  AnalyticsService::LogAchievedLevelEvent("1");  // social, queued: the service was never started
  AnalyticsService::StageStart(1, 1, "manicure");
  // Closing before the read makes sure the lines have reached the file. Three calls were made, but
  // the queued social one writes none, leaving two.
  engine::EventLog::Close();
  std::ifstream in(dir / "events.jsonl");
  std::vector<nlohmann::ordered_json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "level_start");
  EXPECT_DOUBLE_EQ(lines[0]["t"].get<double>(), 0.25);
  EXPECT_EQ(lines[1]["params"]["name"], "manicure");

  EXPECT_FALSE(engine::EventLog::Open(dir / "missing" / "deeper"));
}
