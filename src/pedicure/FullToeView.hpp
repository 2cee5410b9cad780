#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

class BackToeView;
class FrontToeView;

// The foot: front and sole, one of them in view.
class FullToeView : public engine::Component {
 public:
  engine::Handle<FrontToeView> frontToeView;
  engine::Handle<BackToeView> backToeView;

  void ShowFrontToe();
  void ShowBackToe();

  // Which side the flow last asked for.
  bool FrontInView() const { return frontInView; }

 private:
  bool frontInView = true;
};
