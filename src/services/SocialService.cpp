/*
 * Connects the game to the games service and shares screenshots, both through work that finishes
 * later. Sign-in results go into two store keys that decide whether the next start tries again.
 * Scores and achievements raised while signed out are dropped, though a later sign-in sends the
 * best score. A share is one routine: capture at the end of a frame, encode on a worker, then tell
 * the player. When permission must be requested first, that call ends without a picture, and the
 * permission events subscribed in OnStart start the share again.
 */
#include "services/SocialService.hpp"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "core/GlobalData.hpp"
#include "economy/ScoreManager.hpp"
#include "platform/Album.hpp"
#include "platform/BackgroundTask.hpp"
#include "platform/Engine.hpp"
#include "platform/GamesService.hpp"
#include "platform/Log.hpp"
#include "platform/RenderSystem.hpp"
#include "services/NativeActivity.hpp"
#include "services/ShareAPI.hpp"
#include "services/UIBanner.hpp"
#include "ui/PopUp.hpp"

namespace {

// For static methods and late callbacks, which have no component to ask for its engine. Null when
// no engine is current; callers then skip the store.
engine::Store* TheStore() {
  engine::Engine* e = engine::Engine::Current();
  return e ? &e->store() : nullptr;
}

void OpenMessage(const std::string& text, const std::string& submit, const std::string& cancel,
                 PopUp::Callback onSubmit, PopUp::Callback onCancel) {
  PopUp* popUp = PopUp::Instance.Get();
  // Without a message box neither callback runs, so a flow that waits for the player's answer ends
  // here.
  if (!popUp) {
    engine::Log::Write("No message box to say: " + text);
    return;
  }
  popUp->Open("", text, submit, cancel, false, std::move(onSubmit), std::move(onCancel));
}

// The album file's name, which is all a player needs to find it again.
std::string FileName(const std::string& where) {
  // Both separators count: "a/b\c.png" gives "c.png". A path without one comes back whole, and one
  // that ends in a separator gives an empty name.
  const std::size_t slash = where.find_last_of("/\\");
  return slash == std::string::npos ? where : where.substr(slash + 1);
}

}  // namespace

SocialService::SocialService()
    : ACHIEVEMENT_IDS{{5, "nail_salon_score_5"},     {50, "nail_salon_score_50"},   {75, "nail_salon_score_75"},
                      {100, "nail_salon_score_100"}, {200, "nail_salon_score_200"}, {500, "nail_salon_score_500"},
                      {1000, "nail_salon_score_1000"}},
      leaderboardId(CONSTANT::LEADERBOARD_ID) {}

void SocialService::OnCreate() { Instance.Offer(this); }

void SocialService::OnStart() {
  if (isEnabled) CheckLogin();
  engine::Handle<SocialService> self(this);
  // The subscriptions hold a handle instead of `this`, so an event that arrives after the
  // component is gone finds null and does nothing.
  grantedToken_ = NativeActivity::OnPermissionGranted.Subscribe([self](const std::string& p) {
    if (SocialService* s = self.Get()) s->OnPermissionGranted(p);
  });
  deniedOnceToken_ = NativeActivity::OnPermissionDeniedOnce.Subscribe([self](const std::string& p) {
    if (SocialService* s = self.Get()) s->OnPermissionDeniedOnce(p);
  });
  deniedForeverToken_ = NativeActivity::OnPermissionDeniedForever.Subscribe([self](const std::string& p) {
    if (SocialService* s = self.Get()) s->OnPermissionDeniedForever(p);
  });
}

void SocialService::OnDestroy() {
  NativeActivity::OnPermissionGranted.Unsubscribe(grantedToken_);
  NativeActivity::OnPermissionDeniedOnce.Unsubscribe(deniedOnceToken_);
  NativeActivity::OnPermissionDeniedForever.Unsubscribe(deniedForeverToken_);
}

void SocialService::CheckLogin() {
  engine::Store& store = engine().store();
  // A sign-in that failed is tried again at the next start; a player who signed out is not
  // asked again until a games-service button is pressed.
  if (store.GetInt(IS_LOGGED_IN) == 0 || store.GetInt(LOGIN_FAILED) == 1) Login([](bool) {});
}

void SocialService::Login(std::function<void(bool)> success) {
  // Already signed in: `success` runs before Login returns, and neither the store keys nor the
  // leaderboard are touched.
  if (engine::GamesService::IsAuthenticated()) {
    if (success) success(true);
    return;
  }
  engine::GamesService::Authenticate([success = std::move(success)](bool signedIn) {
    engine::Store* store = TheStore();
    if (signedIn) {
      if (store) {
        store->SetInt(IS_LOGGED_IN, 0);
        store->SetInt(LOGIN_FAILED, 0);
      }
      if (success) success(true);
      // SetScore drops scores while signed out, so the best one is sent now to catch the
      // leaderboard up. It needs the sign-in to be complete, hence its place in this callback.
      SetScore(ScoreManager::GetBestScore());
      return;
    }
    if (store) {
      store->SetInt(IS_LOGGED_IN, 1);
      store->SetInt(LOGIN_FAILED, 1);
    }
    engine::Log::Write("Sign-in to the games service failed; it is tried again at the next start");
    if (success) success(false);
  });
}

// Leaves the keys at 1 and 0, the pair on which CheckLogin does not sign in. A failed sign-in
// leaves 1 and 1, which it does retry.
void SocialService::LogOut() {
  if (engine::Store* store = TheStore()) {
    store->SetInt(IS_LOGGED_IN, 1);
    store->SetInt(LOGIN_FAILED, 0);
  }
}

void SocialService::SetScore(std::int32_t score) {
  SocialService* service = Instance.Get();
  if (!service || !service->isEnabled || !engine::GamesService::IsAuthenticated()) return;
  engine::GamesService::ReportScore(static_cast<std::int64_t>(score), service->leaderboardId, [](bool) {});
}

void SocialService::UnlockAchievement() {
  const double score = ScoreManager::score;
  // A score that no whole number can hold has no achievement.
  if (!std::isfinite(score) || score >= 2147483648.0 || score <= -2147483649.0) return;
  // The bounds above are those of the cut value: 2147483647.9 still fits, while converting
  // anything beyond them would be undefined. A score of 50.9 gives key 50 and finds an entry; 60
  // finds none.
  const auto key = static_cast<std::int32_t>(score);
  auto it = ACHIEVEMENT_IDS.find(key);
  if (it != ACHIEVEMENT_IDS.end()) UnlockAchievement(it->second);
}

void SocialService::ReachAchievementsPassed(double from, double to) {
  SocialService* service = Instance.Get();
  if (!service || !(to > from)) return;
  // The lower end is excluded so that consecutive raises do not report a score twice: 95 to 205
  // reaches 100 and 200, and a following raise from 200 or above leaves 200 out.
  for (const auto& [score, id] : service->ACHIEVEMENT_IDS) {
    const double at = static_cast<double>(score);
    if (at > from && at <= to) UnlockAchievement(id);
  }
}

void SocialService::UnlockAchievement(const std::string& id) {
  if (!engine::GamesService::IsAuthenticated()) return;
  engine::GamesService::ReportProgress(id, 100.0, [](bool) {});
}

void SocialService::ShowView(bool leaderboard) {
  const engine::GamesService::View view =
      leaderboard ? engine::GamesService::View::Leaderboard : engine::GamesService::View::Achievements;
  if (engine::GamesService::IsAuthenticated()) {
    engine::GamesService::ShowUI(view);
    return;
  }
  // The view is captured by value because the answer can come after ShowView has returned; the
  // page the player asked for then opens.
  Login([view](bool signedIn) {
    if (signedIn) {
      engine::GamesService::ShowUI(view);
      return;
    }
    OpenMessage(kNetworkProblem, "", "OK", [](bool) {}, [](bool) {});
  });
}

void SocialService::ShowLeaderBoard() { ShowView(true); }

void SocialService::ShowAchievement() { ShowView(false); }

bool SocialService::IsAchievementAlreadyUnlocked(const std::string& id) const { return engine().store().GetInt(id) == 1; }

void SocialService::Share(bool requestPermission) {
  if (!requestPermission || NativeActivity::IsPermitted(AndroidPermission::WRITE_EXTERNAL_STORAGE)) {
    Share(kShareTitle, kShareMessage);
    return;
  }
  // Nothing is shared on this path. The answer arrives as one of the three permission events,
  // whose handlers call Share again.
  NativeActivity::RequestPremission(AndroidPermission::WRITE_EXTERNAL_STORAGE);
}

void SocialService::Share(const std::string& title, const std::string& message) {
  StartRoutine(ShareScreenshot(title, message));
}

// Both strings are taken by value: the routine outlives the call that starts it, and references
// could dangle after the first co_await.
engine::Routine SocialService::ShareScreenshot(std::string title, std::string message) {
  if (engine::RenderSystem* renders = engine::RenderSystem::Current()) renders->RequestCapture();
  // The picture is of the game, not of the note that an earlier picture was saved.
  UIBanner::HideFromCapture(true);
  // The frame is read once it is fully drawn.
  co_await engine::EndOfFrame{};
  // Undone before the capture is checked, so the early exits below cannot leave the banner hidden.
  UIBanner::HideFromCapture(false);
  Texture2D texture;
  glm::ivec2 size{0};
  // Looked up again after the wait, since the render system found before it may no longer be the
  // current one.
  engine::RenderSystem* renders = engine::RenderSystem::Current();
  if (!renders || !renders->TakeCapture(texture.rgba, size)) {
    OpenMessage("The screen could not be captured, so no picture was saved.", "", "OK", [](bool) {}, [](bool) {});
    co_return;
  }
  texture.width = size.x;
  texture.height = size.y;
  // Encoding and writing a screen-sized picture takes longer than a frame: it is done on a
  // worker, and the player is told on the frame it is over.
  auto shared = std::make_shared<ShareResult>();
  // The worker owns its texture and strings and shares ownership of the result, so all of them
  // stay valid if this routine is dropped first. The result is read only after Done(), so the two
  // threads do not use it at the same time.
  std::shared_ptr<engine::BackgroundTask> task = engine::BackgroundTask::Start(
      [shared, title, message, texture = std::move(texture)] { *shared = ShareAPI::ShareImage(title, message, texture); });
  engine::WaitUntil finished{[task] { return task->Done(); }};
  co_await finished;
  const ShareResult& result = *shared;
  if (!result.ok) {
    engine::Log::Write("Share failed: " + result.error);
    OpenMessage(result.error, "", "OK", [](bool) {}, [](bool) {});
    co_return;
  }
  engine::Log::Write("Shared picture saved to " + result.where);
  UIBanner::Show(UIBanner::Kind::Picture, "SAVED TO YOUR ALBUM", std::string(engine::Album::kFolder) + "/" + FileName(result.where));
}

void SocialService::OnPermissionGranted(const std::string& permission) {
  (void)permission;
  Share(false);
}

// ACCEPT goes through Share(true), which requests the permission again, so another refusal can
// lead back here. SHARE ANYWAY skips the check.
void SocialService::OnPermissionDeniedOnce(const std::string& permission) {
  (void)permission;
  engine::Handle<SocialService> self(this);
  OpenMessage(
      kPermissionQuestion, "ACCEPT", "SHARE ANYWAY",
      [self](bool) {
        if (SocialService* s = self.Get()) s->Share(true);
      },
      [self](bool) {
        if (SocialService* s = self.Get()) s->Share(false);
      });
}

void SocialService::OnPermissionDeniedForever(const std::string& permission) {
  (void)permission;
  // Share(true) would find the permission still missing and request it again; false goes straight
  // to the capture.
  Share(false);
}
