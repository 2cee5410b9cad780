// The internet check never holds up a frame: it answers on a later frame, "offline" at once when
// there is no network, and "offline" after its timeout when the other end never answers.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/WebClient.hpp"
#include "services/CNetwork.hpp"

namespace {

class Host : public engine::Component {};

// An opener that blocks until the test lets it go, then answers `online`.
struct Gate {
  std::mutex lock;
  std::condition_variable changed;
  bool open = false;
  std::atomic<bool> entered{false};
  void Release() {
    std::lock_guard<std::mutex> guard(lock);
    open = true;
    changed.notify_all();
  }
  bool Wait() {
    entered = true;
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [this] { return open; });
    return true;
  }
};

struct CNetworkTest : ::testing::Test {
  engine::Engine engine;
  Host* host = nullptr;
  int answers = 0;
  bool online = true;
  void SetUp() override {
    engine::Log::SetQuiet(true);
    host = &engine.scene().CreateObject("Host").AddComponent<Host>();
    engine.Frame(1.0 / 60.0);
  }
  void TearDown() override {
    engine::WebClient::SetOpener({});
    engine::Log::SetQuiet(false);
  }
  void Ask(double timeout = CNetwork::kTimeoutSeconds) {
    CNetwork::CheckInternet(*host, [this](bool answer) {
      ++answers;
      online = answer;
    }, timeout);
  }
  // Frames run until the answer came, at most `frames` of them.
  int FramesUntilAnswered(int frames) {
    for (int i = 1; i <= frames; ++i) {
      engine.Frame(1.0 / 60.0);
      if (answers > 0) return i;
    }
    return -1;
  }
};

TEST_F(CNetworkTest, WithoutANetworkItAnswersOfflineOnTheNextFrame) {
  EXPECT_FALSE(engine::WebClient::HasNetwork());
  EXPECT_FALSE(CNetwork::HasInternet());
  Ask();
  EXPECT_EQ(answers, 0) << "never in the frame that asked";
  EXPECT_EQ(FramesUntilAnswered(1), 1);
  EXPECT_FALSE(online);
}

TEST_F(CNetworkTest, AnAddressThatNeverAnswersIsOfflineAfterTheTimeoutAndTheFramesGoOn) {
  auto gate = std::make_shared<Gate>();
  engine::WebClient::SetOpener([gate](const std::string&, std::string&) { return gate->Wait(); });
  Ask(0.5);
  // Half a second of frames, the worker blocked all the while.
  const int answeredAfter = FramesUntilAnswered(120);
  EXPECT_FALSE(online);
  EXPECT_GE(answeredAfter, 29);
  EXPECT_LE(answeredAfter, 32);
  gate->Release();
  // The worker's late answer is dropped.
  for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60.0);
  EXPECT_EQ(answers, 1);
}

TEST_F(CNetworkTest, AWorkingConnectionAnswersOnline) {
  auto gate = std::make_shared<Gate>();
  std::string asked;
  CNetwork::address = "https://probe.example/";
  engine::WebClient::SetOpener([gate, &asked](const std::string& address, std::string&) {
    asked = address;
    return gate->Wait();
  });
  // No timeout to race with: the answer waits for the worker.
  Ask(1e9);
  while (!gate->entered) std::this_thread::yield();
  EXPECT_EQ(answers, 0);
  gate->Release();
  for (int i = 0; i < 100000 && answers == 0; ++i) {
    engine.Frame(1.0 / 60.0);
    std::this_thread::yield();
  }
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(online);
  EXPECT_EQ(asked, "https://probe.example/");
  CNetwork::address = "https://www.example.com/";
}

TEST_F(CNetworkTest, NoAnswerIsGivenWhenTheHostIsGone) {
  Ask();
  engine.scene().Destroy(host->gameObject());
  for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 60.0);
  EXPECT_EQ(answers, 0);
}

}  // namespace
