/*
 * Imitates a games service on top of the running engine's key-value store. Sign-in, the view
 * opener and the reached listener live in one process-wide state, while scores and achievements go
 * to the store. Reports need a sign-in first and a running engine, and answer through their
 * callback before returning. Reading scores or achievements needs only the engine.
 */
#include "platform/GamesService.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/WallClock.hpp"

namespace engine {
namespace {

struct ServiceState {
  bool authenticated = false;
  bool signInFails = false;
  GamesService::ViewOpener opener;
  GamesService::ReachedListener reached;
};

ServiceState& State() {
  static ServiceState state;
  return state;
}

Store* TheStore() {
  Engine* e = Engine::Current();
  return e ? &e->store() : nullptr;
}

// Takes the engine's clock when there is one, so a replaced clock also dates the stored entries.
std::string NowText() {
  Engine* e = Engine::Current();
  const LocalDateTime t = e ? e->clock().Now() : SystemClock().Now();
  // A four-digit year gives 19 characters plus the terminator; snprintf would cut a longer text to
  // fit.
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

// Calling an empty std::function throws, so callers without a callback are handled here.
void Answer(const std::function<void(bool)>& done, bool value) {
  if (done) done(value);
}

// The stored scores; `damaged` tells a value that is there but cannot be read.
std::vector<GamesService::Score> ReadScores(const Store& store, const std::string& key, bool& damaged) {
  damaged = false;
  std::vector<GamesService::Score> scores;
  const std::string text = store.GetString(key);
  if (text.empty()) {
    // An integer (or anything not text) under the key is damage too.
    damaged = store.HasKey(key);
    return scores;
  }
  // With exceptions off, malformed text gives a discarded value, which is no array and so counts
  // as damage below.
  const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (!list.is_array()) {
    damaged = true;
    return scores;
  }
  for (const auto& entry : list) {
    if (!entry.is_object() || !entry.contains("score") || !entry["score"].is_number_integer()) {
      // One bad entry marks the list as damaged, but the readable entries around it are still
      // returned. A missing date alone is no damage and stays empty.
      damaged = true;
      continue;
    }
    GamesService::Score s;
    s.score = entry["score"].get<std::int64_t>();
    if (entry.contains("date") && entry["date"].is_string()) s.date = entry["date"].get<std::string>();
    scores.push_back(std::move(s));
  }
  // Sorted on reading too, so callers get the best first whatever order the text had.
  std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
  return scores;
}

}  // namespace

bool GamesService::IsAuthenticated() { return State().authenticated; }

// Each call decides anew: one made while sign-in is set to fail also ends an existing session.
void GamesService::Authenticate(std::function<void(bool)> done) {
  ServiceState& s = State();
  s.authenticated = !s.signInFails;
  Answer(done, s.authenticated);
}

std::string GamesService::LeaderboardKey(const std::string& leaderboardId) { return "GS_LEADERBOARD_" + leaderboardId; }

std::string GamesService::AchievementKey(const std::string& achievementId) { return "GS_ACHIEVEMENT_" + achievementId; }

void GamesService::ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) {
  Store* store = TheStore();
  if (!State().authenticated || !store || leaderboardId.empty()) return Answer(done, false);
  // Nothing reached yet (the best score of a new player goes up with each sign-in).
  if (score <= 0) return Answer(done, true);
  const std::string key = LeaderboardKey(leaderboardId);
  bool damaged = false;
  std::vector<Score> scores = ReadScores(*store, key, damaged);
  if (damaged) {
    Log::Write("The stored leaderboard " + leaderboardId + " could not be read in full; it is kept under " + key +
               "_DAMAGED");
    // Only the first damaged text is set aside; a later one does not overwrite it. This must come
    // before the list is written back under the main key.
    if (!store->HasKey(key + "_DAMAGED")) store->SetString(key + "_DAMAGED", store->GetString(key));
  }
  const bool known = std::any_of(scores.begin(), scores.end(), [&](const Score& s) { return s.score == score; });
  // A known score normally leaves the store alone and keeps its first date. After damage the list
  // is written anyway, so that the readable entries replace the damaged text.
  if (known && !damaged) return Answer(done, true);
  if (!known) scores.push_back({score, NowText()});
  std::stable_sort(scores.begin(), scores.end(), [](const Score& a, const Score& b) { return a.score > b.score; });
  // With ten scores from 100 down to 10 stored, a report of 5 is sorted to eleventh place and cut
  // here, yet still answers true.
  if (scores.size() > static_cast<std::size_t>(kKeptScores)) scores.resize(kKeptScores);
  nlohmann::json list = nlohmann::json::array();
  // Each pair of a string and a value makes the JSON library build an object, not a nested array.
  for (const Score& s : scores) list.push_back({{"score", s.score}, {"date", s.date}});
  store->SetString(key, list.dump());
  Answer(done, true);
}

void GamesService::ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) {
  Store* store = TheStore();
  if (!State().authenticated || !store || achievementId.empty()) return Answer(done, false);
  // Partial progress is accepted but not stored: 99.9 answers true and leaves no trace.
  if (progress < 100.0) return Answer(done, true);
  const std::string key = AchievementKey(achievementId);
  // The key's presence is the mark of a reached achievement, so repeated reports keep the first
  // moment and do not call the listener again.
  if (store->HasKey(key)) return Answer(done, true);
  // Stored before the listener runs, so a listener that asks ReachedAt already finds the
  // achievement.
  store->SetString(key, NowText());
  // Copied first: a listener may register another.
  ReachedListener listener = State().reached;
  if (listener) listener(achievementId);
  Answer(done, true);
}

// Works signed out as well. Damage is neither logged nor set aside here; that happens on the next
// report of a score above 0.
std::vector<GamesService::Score> GamesService::Scores(const std::string& leaderboardId) {
  Store* store = TheStore();
  if (!store) return {};
  bool damaged = false;
  return ReadScores(*store, LeaderboardKey(leaderboardId), damaged);
}

std::optional<std::string> GamesService::ReachedAt(const std::string& achievementId) {
  Store* store = TheStore();
  if (!store) return std::nullopt;
  const std::string key = AchievementKey(achievementId);
  if (!store->HasKey(key)) return std::nullopt;
  // Reached, even when the moment stored with it cannot be read.
  return store->GetString(key);
}

void GamesService::ShowUI(View view) {
  // Runs a copy, so the opener may register another one while it is running.
  ViewOpener opener = State().opener;
  if (!opener) {
    Log::Write("The games service has no view to show");
    return;
  }
  opener(view);
}

void GamesService::SetViewOpener(ViewOpener opener) { State().opener = std::move(opener); }

void GamesService::SetReachedListener(ReachedListener listener) { State().reached = std::move(listener); }

// Takes effect at the next Authenticate; a session already open stays signed in.
void GamesService::SetSignInFails(bool fails) { State().signInFails = fails; }

// Resets the process state only: scores and achievements in the store remain.
void GamesService::ResetForTests() { State() = ServiceState{}; }

}  // namespace engine
