#pragma once

// A window besides the message box that the back key closes before anything else (the incentive
// pop-up of the coin offers). The back key asks the first active one that is open to close as an
// ordinary, not coin, pop-up.
class ModalWindow {
 public:
  virtual ~ModalWindow() = default;
  virtual bool IsOpen() const = 0;
  virtual void CloseFromBackKey() = 0;
};
