#pragma once

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/ui/Label.hpp"

// Tells the player, in a band across the top of the screen, that their progress is not being
// saved and why (a read-only folder, a full disk, another program holding the save file), for as
// long as the store says so; the band goes as soon as saving works again. Progress itself is
// still shown and played.
class SaveNotice : public engine::Component {
 public:
  engine::Handle<engine::GameObject> band;
  engine::Handle<engine::Label> message;

 protected:
  void OnUpdate() override;
};
