/*
 * Dresses the menu's client from the stored hair and dress indexes and the current client's skin
 * tone, then keeps her blinking. OnStart applies the look and begins the blink; from there OpenEye
 * and CloseEye hand over to each other, each ending as it starts the next, so one chain runs on
 * while the view is shown.
 */
#include "screens/UIMenuCharacterView.hpp"

#include <algorithm>
#include <string>

#include "core/Client.hpp"
#include "core/Controller.hpp"
#include "core/GlobalData.hpp"
#include "core/LevelController.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/ui/Image.hpp"

void UIMenuCharacterView::OnStart() {
  engine::Store& store = engine().store();
  const int hair = store.GetInt(CONSTANT::CLIENT_HAIR);
  // A stored 7 shows dress 3 and a stored -1 shows dress 0.
  const int dress = std::clamp(store.GetInt(CONSTANT::CLIENT_DRESS), 0, kLastDress);
  // The colour goes with the dress actually shown, so a dress index past the art never reads
  // past the colours either.
  engine::Color color = engine::kWhite;
  if (!hairColors.empty()) {
    // With only two colours set, dress 3 takes colour 1, the last one.
    color = hairColors[static_cast<size_t>(std::min(dress, static_cast<int>(hairColors.size()) - 1))];
  } else {
    engine::Log::Write("UIMenuCharacterView on " + gameObject().name + ": no hair colours set; the hair stays untinted");
  }
  Hair(hair, color);

  LevelController* lc = Controller::Level();
  const Client* client = lc ? lc->GetClient() : nullptr;
  const std::string skin = client ? client->skinColor : "";
  // A skin tone that matches none of the three, or no client at all, leaves the sprites set in the
  // scene.
  if (skin == CONSTANT::WHITE_SKIN) {
    WhiteClient();
  } else if (skin == CONSTANT::BROWN_SKIN) {
    BrownClient();
  } else if (skin == CONSTANT::BLACK_SKIN) {
    BlackClient();
  }
  ChangeDress(dress);
  // Until this is set OnEnable does nothing, so showing the view for the first time does not start
  // a second blink chain beside the one below.
  started_ = true;
  StartRoutine(OpenEye(0.0f));
}

void UIMenuCharacterView::OnEnable() {
  if (!started_) return;
  SetEyesShut(false);
  StartRoutine(OpenEye(0.0f));
}

void UIMenuCharacterView::Hair(int index, engine::Color color) {
  for (size_t i = 0; i < hairs.size(); ++i) {
    engine::Image* image = hairs[i].Get();
    if (!image) continue;
    const bool shown = static_cast<int>(i) == index;
    image->gameObject().SetActive(shown);
    if (shown) image->color = color;
  }
}

void UIMenuCharacterView::WhiteClient() { SetSkin(whiteBodySprite, whiteCloseEyeSprite); }
void UIMenuCharacterView::BrownClient() { SetSkin(brownBodySprite, brownCloseEyeSprite); }
void UIMenuCharacterView::BlackClient() { SetSkin(blackBodySprite, blackCloseEyeSprite); }

// Body and closed eyes change together, since the eyelids are drawn over the face and must match
// its tone.
void UIMenuCharacterView::SetSkin(const engine::Sprite& bodySprite, const engine::Sprite& closeEyeSprite) {
  if (engine::Image* image = body.Get()) image->sprite = bodySprite;
  if (engine::Image* image = closeEye.Get()) image->sprite = closeEyeSprite;
}

void UIMenuCharacterView::ChangeDress(int index) {
  for (size_t i = 0; i < dresses.size(); ++i) {
    if (engine::GameObject* dress = dresses[i].Get()) dress->SetActive(static_cast<int>(i) == index);
  }
}

void UIMenuCharacterView::SetEyesShut(bool shut) {
  if (engine::Image* image = closeEye.Get()) image->gameObject().SetActive(shut);
}

engine::Routine UIMenuCharacterView::OpenEye(float time) {
  co_await engine::WaitSeconds{time};
  SetEyesShut(false);
  // A new wait is drawn for every blink: the eyes may stay open 3.2 s, shut for 0.15 s, then stay
  // open 4.7 s.
  StartRoutine(CloseEye(engine().random().Range(kOpenMin, kOpenMax)));
}

engine::Routine UIMenuCharacterView::CloseEye(float time) {
  co_await engine::WaitSeconds{time};
  SetEyesShut(true);
  StartRoutine(OpenEye(kShutSeconds));
}
