#pragma once

#include <vector>

#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"
#include "platform/Sprite.hpp"

namespace engine {
class Image;
}

// The waiting client on the main menu: her skin tone, hairstyle in its hair colour, dress, and
// eyes that blink at random intervals. Layers, bottom to top: body, one dress, one hairstyle,
// the closed eyes (shown only while a blink lasts).
class UIMenuCharacterView : public engine::Component {
 public:
  // Set in the scene.
  engine::Handle<engine::Image> body;
  engine::Handle<engine::Image> closeEye;
  // One image per hairstyle index (0 to 2).
  std::vector<engine::Handle<engine::Image>> hairs;
  // Indexed by the dress index: every dress comes with its own hair colour.
  std::vector<engine::Color> hairColors;
  // One per dress index (0 to 3).
  std::vector<engine::Handle<engine::GameObject>> dresses;
  engine::Sprite blackBodySprite, blackCloseEyeSprite;
  engine::Sprite brownBodySprite, brownCloseEyeSprite;
  engine::Sprite whiteBodySprite, whiteCloseEyeSprite;

  // The highest dress index the game stores; a larger stored value shows this dress.
  static constexpr int kLastDress = 3;
  // How long the eyes stay open (uniform, seconds, both ends included) and shut.
  static constexpr float kOpenMin = 2.0f;
  static constexpr float kOpenMax = 5.0f;
  static constexpr float kShutSeconds = 0.15f;

  // Shows the hairstyle at `index`, tinted with `color`, and hides the others; an index with no
  // image hides them all.
  void Hair(int index, engine::Color color);
  void WhiteClient();
  void BrownClient();
  void BlackClient();
  // Shows the dress at `index` and hides the others; an index with no dress hides them all.
  void ChangeDress(int index);
  // The two halves of the blink, each starting the other: wait `time`, open the eyes, then shut
  // them after a random 2 to 5 s; and wait `time`, shut them, then open them after 0.15 s.
  engine::Routine OpenEye(float time);
  engine::Routine CloseEye(float time);

 protected:
  void OnStart() override;
  // Hiding the preview stops the blink where it was, so showing it again opens the eyes and
  // starts the blink afresh.
  void OnEnable() override;

 private:
  void SetSkin(const engine::Sprite& bodySprite, const engine::Sprite& closeEyeSprite);
  void SetEyesShut(bool shut);

  bool started_ = false;
};
