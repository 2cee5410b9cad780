#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"
#include "util/RoutineGroup.hpp"
#include "ui/ModalWindow.hpp"

namespace engine {
class Canvas;
class Image;
class Label;
}  // namespace engine

// The coin messages ("50 COINS!") and the coin offer, on their own canvas over the pages. Two
// boxes: the message box with one button, and the coin offer box, whose video button shows only
// while rewarded videos can be had.
//
// Opening: the panel dims to 0.7 over 0.2 s, the box grows to 1.1 (0.2 s; open from then on) and
// settles to 1 (0.2 s). Closing: the panel clears, the box grows to 1.1 and shrinks to 0 (0.2 s
// each), the canvas goes off, then the callback runs with true. A close under way keeps its
// callback, so each message is answered once.
class IncentivePopUp : public engine::Component, public ModalWindow {
 public:
  using Callback = std::function<void(bool)>;

  static inline engine::InstanceSlot<IncentivePopUp> Instance;

  // Set in the scene.
  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::Image> panel;
  engine::Handle<engine::GameObject> popUpBox;
  engine::Handle<engine::GameObject> coinPopUpBox;
  engine::Handle<engine::Label> buttonTextValue;
  engine::Handle<engine::GameObject> characterHolder;
  engine::Handle<engine::GameObject> watchAd;
  engine::Handle<engine::Label> details;
  engine::Handle<engine::GameObject> showedCharacter;
  engine::Handle<engine::Image> characterImage;
  bool cancelAnimation = false;

  static constexpr float kStepSeconds = 0.2f;
  static constexpr float kDimAlpha = 0.7f;

  // A message with one button; an empty button text keeps the previous one.
  void Open(const std::string& details, const std::string& buttonTextValue, bool isToActiveCharacterHolder,
            Callback isButtonClicked);
  void OpenCoinPopUp();
  void ActiveCharacterHolder();
  // The message box's button.
  void ButtonAction();
  void Cancel(bool isCoinPopUp);
  void Close(bool isClicked);
  bool IsOpen() const override { return isOpen; }
  void CloseFromBackKey() override;
  // Which box is shown (for the screens that sit behind).
  bool IsCoinOfferShown() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  engine::Routine Opening(engine::Handle<engine::GameObject> box, bool coinBox);
  engine::Routine Closing(engine::Handle<engine::GameObject> box);
  void FinishClose();
  // Ends a close under way for a new opening; its callback, to be answered once.
  Callback TakeClosingAnswer();
  void StartClosing(engine::Handle<engine::GameObject> box, Callback callback);
  void StopAnimations();
  void Track(engine::RoutineHandle handle);
  void ShowCanvas(bool shown);

  bool isOpen = false;
  Callback isSubmitClicked;
  bool closing_ = false;
  Callback pendingClose_;
  RoutineGroup animations_;
};
