#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Sprite.hpp"

namespace engine {
class Image;
}

// Shows the sound switch on the sound button's icon.
class UISound : public engine::Component {
 public:
  static inline engine::InstanceSlot<UISound> Instance;

  engine::Sprite soundOnSprite;
  engine::Sprite soundOffSprite;
  engine::Handle<engine::Image> soundImage;
  engine::Handle<engine::Image> soundImage2;
  engine::Sprite musicOnSprite;
  engine::Sprite musicOffSprite;
  engine::Handle<engine::Image> musicImage;

  // Without an instance they do nothing (the menu refreshes the icon when it starts).
  static void UpdateSoundIcon(bool isSound);
  static void UpdateMusicIcon(bool isMusic);

 protected:
  void OnCreate() override;
};
