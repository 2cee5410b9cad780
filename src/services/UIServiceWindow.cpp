/*
 * Opens and closes a full-screen window and switches the page canvas off beneath it. Open and
 * Close ignore repeated calls, and each changes the state and the canvases before it calls the
 * derived hook.
 */
#include "services/UIServiceWindow.hpp"

#include <cstdio>

#include "platform/ui/Canvas.hpp"
#include "services/SoundManager.hpp"
#include "ui/CanvasSwitch.hpp"
#include "ui/UI.hpp"

void UIServiceWindow::OnCreate() {
  if (engine::Canvas* c = canvas.Get()) SetCanvasShown(*c, *this, false);
}

// Gives the pages back if the window is destroyed while open; OnClosed is not called in that case.
void UIServiceWindow::OnDestroy() { CoverPages(false); }

void UIServiceWindow::Open() {
  if (open_) return;
  open_ = true;
  if (engine::Canvas* c = canvas.Get()) SetCanvasShown(*c, *this, true);
  CoverPages(true);
  OnOpened();
}

void UIServiceWindow::Close() {
  if (!open_) return;
  open_ = false;
  if (engine::Canvas* c = canvas.Get()) SetCanvasShown(*c, *this, false);
  CoverPages(false);
  OnClosed();
}

void UIServiceWindow::CoverPages(bool cover) {
  UI* ui = UI::Instance.Get();
  engine::Canvas* pages = ui ? ui->UICanvas.Get() : nullptr;
  // coveredPages_ records that this window switched the pages off. If they were already off, it
  // stays false and closing leaves them as they were.
  if (cover && pages && pages->Enabled() && !coveredPages_) {
    // Hidden under an opaque window, the pages need not be drawn.
    pages->SetEnabled(false);
    coveredPages_ = true;
  } else if (!cover && coveredPages_) {
    if (pages) pages->SetEnabled(true);
    coveredPages_ = false;
  }
}

void UIServiceWindow::PlayButtonSound() {
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->button);
}

std::string UIServiceWindow::FormatMoment(const std::string& moment) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char tail = 0;
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Exactly six fields must be read: the extra character catches trailing text, so "2024-05-03
  // 14:02:07Z" counts seven and is returned unchanged. The seconds must be present but are neither
  // range-checked nor shown.
  if (std::sscanf(moment.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &tail) != 6 ||
      month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || hour < 0 || minute < 0) {
    return moment;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%d %s %d, %02d:%02d", day, kMonths[month - 1], year, hour, minute);
  return text;
}
