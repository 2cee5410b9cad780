#pragma once

#include "platform/Component.hpp"

// The finger panel of the hangnail step: a back button to the whole hand. The scissors ask it to
// move the camera on when a finger is done.
class UIHangNailView : public engine::Component {
 public:
  // The camera moves to the first finger that still has hangnails; with none left the step is
  // complete and the next one starts. During a pedicure: Back().
  void GoNextFinger();
  // The back button.
  void Back();
};
