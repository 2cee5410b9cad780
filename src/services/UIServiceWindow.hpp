#pragma once

#include <string>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "ui/ModalWindow.hpp"

namespace engine {
class Canvas;
}

// A full-screen window of a service (the album, the leaderboard, the achievements) on a canvas
// of its own above the pages. While it is open the pages under it are not drawn (the window is
// opaque) and take no taps; the back key or its close button closes it.
class UIServiceWindow : public engine::Component, public ModalWindow {
 public:
  // Set in the scene.
  engine::Handle<engine::Canvas> canvas;

  void Open();
  void Close();
  bool IsOpen() const override { return open_; }
  void CloseFromBackKey() override { Close(); }

  // "3 May 2024, 14:02" from "2024-05-03 14:02:07"; text in another form is shown as it is.
  static std::string FormatMoment(const std::string& moment);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  // Fills the window from the service's data; called each time it opens.
  virtual void OnOpened() {}
  virtual void OnClosed() {}
  static void PlayButtonSound();

 private:
  void CoverPages(bool cover);

  bool open_ = false;
  bool coveredPages_ = false;
};
