#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

class FullToeView;

// The foot scene's root; its object is active only during a pedicure.
class PedicureView : public engine::Component {
 public:
  engine::Handle<FullToeView> fullToeView;

 protected:
  void OnEnable() override;
};
