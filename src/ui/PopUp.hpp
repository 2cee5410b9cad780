#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"
#include "util/RoutineGroup.hpp"

namespace engine {
class Canvas;
class Image;
class Label;
}  // namespace engine

// The game's one modal message box: a dimmed background, a message and up to two buttons.
//
// Opening zooms the box from 0 to 1.1 in 0.2 s (it counts as open from then on) and settles it to
// 1 in another 0.2 s while the panel dims to 0.7; closing zooms to 1.1 and to 0 (0.2 s each), then
// hides the canvas and calls the button's callback with true. The box is flat: z scale 0.
//
// One answer per message: a button pressed while the box is closing, or a second close, is
// ignored, so a callback never runs twice. Opening a new message while one is closing lets the
// closing one's callback run at once, then shows the new message.
class PopUp : public engine::Component {
 public:
  using Callback = std::function<void(bool)>;

  static inline engine::InstanceSlot<PopUp> Instance;

  // Set in the scene.
  // The pop-up's own canvas; active only while the box is open or animating.
  engine::Handle<engine::Canvas> canvas;
  // The full-screen dimming background.
  engine::Handle<engine::Image> panel;
  engine::Handle<engine::GameObject> popUpBox;
  // The buttons; their clicks call Submit() and Cancel() (wired at creation when they carry a
  // Button).
  engine::Handle<engine::GameObject> submit;
  engine::Handle<engine::GameObject> cancel;
  engine::Handle<engine::Label> submitTextValue;
  engine::Handle<engine::Label> cancelTextValue;
  engine::Handle<engine::Label> details;
  // An optional picture in the box (the rating prompt's stars): hidden by every Open, shown by
  // ShowPicture after it.
  engine::Handle<engine::GameObject> picture;

  static constexpr float kStepSeconds = 0.2f;
  static constexpr float kDimAlpha = 0.7f;

  // `title` is accepted and not shown. An empty button text hides that button. `cancelAnimation`
  // opens the box at once, without the zoom. Either callback may be empty.
  void Open(const std::string& title, const std::string& details, const std::string& submitTextValue,
            const std::string& cancelTextValue, bool cancelAnimation, Callback isSubmitClicked,
            Callback isCancelClicked);
  // Closes with the animation, then calls `isClicked(true)` when given.
  void Close(Callback isClicked);
  bool IsOpen() const { return isOpen; }
  void ShowPicture(bool shown);
  // The buttons' click operations.
  void Submit();
  void Cancel();

 protected:
  void OnCreate() override;

 private:
  engine::Routine Opening(unsigned generation);
  engine::Routine Closing(unsigned generation);
  void FinishClose();
  void StopAnimations();
  void Track(engine::RoutineHandle handle);
  void SetPanelAlpha(float alpha);

  bool isOpen = false;
  bool cancelAnimation = false;
  Callback isSubmitClicked;
  Callback isCancelClicked;

  // Bumped by every Open and Close, so a superseded routine knows to stop.
  unsigned generation_ = 0;
  bool closing_ = false;
  // From Open until the close has finished: the buttons answer only then.
  bool shown_ = false;
  Callback pendingClose_;
  RoutineGroup animations_;
};
