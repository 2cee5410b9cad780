#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

class BackToeView;
class FrontToeView;

// The foot: the front and the sole, one of them in view at world y 0, the other waiting off
// screen (the front at y 10, the sole at y -10); they slide past each other when a step needs
// the other side.
class FullToeView : public engine::Component {
 public:
  engine::Handle<FrontToeView> frontToeView;
  engine::Handle<BackToeView> backToeView;

  void UpdateFullToe(bool updateIndicators);
  void ShowFrontToe();
  void ShowBackToe();

 protected:
  void OnStart() override;
};
