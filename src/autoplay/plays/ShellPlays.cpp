// Pages and pop-ups: what a player presses to get to the salon and back.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "autoplay/plays/Plays.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"

namespace {

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

bool MenuPlayWants(AutoPlayer& player, engine::GameObject& seen) { return TappableWants(player, seen); }

AutoTask MenuPlay(AutoPlayer& player, engine::GameObject& seen) {
  // A person looks at the client for a moment before pressing Play.
  co_await player.Wait(20);
  engine::Button* play = seen.GetComponent<engine::Button>();
  co_await player.TapButton(play);
  co_await player.Wait(10);
}

bool PopUpPlayWants(AutoPlayer& player, engine::GameObject&) {
  return player.TappableButton("Submit") || player.TappableButton("Cancel");
}

AutoTask PopUpPlay(AutoPlayer& player, engine::GameObject& seen) {
  // Read the message and answer it.
  std::string message;
  if (engine::Transform* box = seen.transform().Find("Box")) {
    if (engine::Transform* details = box->Find("Details")) {
      if (const engine::Label* label = details->gameObject().GetComponent<engine::Label>()) message = label->text;
    }
  }
  const std::string text = Upper(message);
  auto says = [&text](const char* word) { return text.find(word) != std::string::npos; };
  // Never "yes" to leaving or to losing progress; a review is the player's own (seeded) mood.
  const bool refuse = says("EXIT") || says("QUIT") || says("START OVER") || (says("REVIEW") && player.Pick(2) == 0);
  co_await player.Wait(15);
  engine::Button* answer = player.TappableButton(refuse ? "Cancel" : "Submit");
  if (!answer && !refuse) answer = player.TappableButton("Cancel");
  if (answer) co_await player.TapButton(answer);
  co_await player.Wait(30);
}

bool ResultPlayWants(AutoPlayer& player, engine::GameObject& seen) { return MenuPlayWants(player, seen); }

namespace {

// The finished hand and foot are on this page (not on the visit's summary that follows it).
bool OnTheFinishedDesign(const engine::GameObject& button) {
  for (const engine::Transform* t = &button.transform(); t; t = t->Parent()) {
    if (t->gameObject().name == "FinalResultPage") return true;
  }
  return false;
}

}  // namespace

AutoTask ResultPlay(AutoPlayer& player, engine::GameObject& seen) {
  // The result page this player has shared already: a person presses share once per design.
  static engine::Handle<engine::GameObject> shared;
  // The hand and foot slide in for 1.3 s; a person admires them a little longer.
  co_await player.Wait(120);
  player.Midway();
  co_await player.Wait(30);
  if (shared.Get() != &seen && OnTheFinishedDesign(seen)) {
    // The picture is of the design: a person lets the confetti and the "+10 nails" settle first.
    std::function<bool()> settled = [&player] {
      return player.Find("Confetti") == nullptr && player.Find("Points") == nullptr;
    };
    co_await player.WaitUntil(settled, 60 * 6);
    // Keeps the finished design: the share saves the screen into the album.
    if (engine::Button* share = player.TappableButton("ShareButton")) {
      shared = engine::Handle<engine::GameObject>(&seen);
      co_await player.TapButton(share);
      // The picture is taken at the end of that frame and saved meanwhile; a person waits for
      // the banner (or a message) that says how it went.
      std::function<bool()> told = [&player] {
        return player.Find("BannerCanvas") != nullptr || player.TappableButton("Cancel") != nullptr;
      };
      co_await player.WaitUntil(told, 60 * 20);
      co_await player.Wait(20);
    }
  }
  engine::Button* next = seen.GetComponent<engine::Button>();
  co_await player.TapButton(next);
  co_await player.Wait(30);
}
