#pragma once

#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"

// The hangnails of one finger. They are loose skin, so every sprite below each hangnail (the
// part that stays and the part that falls) is drawn in the current client's skin tone: the
// colour variant of the hand the manicure controller shows.
class HangnailsView : public engine::Component {
 public:
  // Set in the scene: the finger's hangnail objects.
  std::vector<engine::Handle<engine::GameObject>> hangnails;

  // Redraws the hangnails in the tone of the client's hand now.
  void UpdateSkin();
  // The hangnails still on the finger: every one not yet cut (an object without a HangnailView
  // can never be cut, so it always counts).
  int Remaining() const;

 protected:
  void OnEnable() override { UpdateSkin(); }
  // The client's skin is chosen after the hand has been shown (and again on every full
  // update), so the hangnails follow it rather than rely on that order.
  void OnLateUpdate() override;

 private:
  int SkinVariant() const;

  int shownVariant_ = -1;
};
