/*
 * Shows queued messages one after another on a sliding card. Show passes a message to the
 * registered banner, Enqueue appends it, and the Run routine takes messages from the front until
 * none is left. While showing_ is true Enqueue only appends, since the running loop will reach the
 * new message itself.
 */
#include "services/UIBanner.hpp"

#include <utility>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/Tween.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UIRect.hpp"
#include "ui/CanvasSwitch.hpp"

void UIBanner::OnCreate() {
  Instance.Offer(this);
  SetShown(false);
  if (engine::UIRect* c = card.Get()) c->anchoredPosition.y = hiddenY;
}

void UIBanner::Show(Kind kind, const std::string& title, const std::string& detail) {
  UIBanner* banner = Instance.Get();
  if (!banner) {
    engine::Log::Write(title + ": " + detail);
    return;
  }
  banner->Enqueue(kind, title, detail);
}

void UIBanner::Enqueue(Kind kind, const std::string& titleText, const std::string& detailText) {
  queue_.push_back({kind, titleText, detailText});
  if (showing_) return;
  if (!StartRoutine(Run())) {
    // An inactive banner cannot slide; the message still reaches the log.
    engine::Log::Write(titleText + ": " + detailText);
    // Dropped because it has just been logged; otherwise it would appear late, ahead of the next
    // banner.
    queue_.clear();
  }
}

std::string UIBanner::ShownTitle() const {
  const engine::Label* t = title.Get();
  return showing_ && t ? t->text : "";
}

void UIBanner::HideFromCapture(bool hidden) {
  UIBanner* banner = Instance.Get();
  engine::Canvas* c = banner ? banner->canvas.Get() : nullptr;
  if (c) c->SetEnabled(!hidden);
}

void UIBanner::SetShown(bool shown) {
  showing_ = shown;
  if (engine::Canvas* c = canvas.Get()) SetCanvasShown(*c, *this, shown);
}

// One message takes 0.3 s in, 2.2 s held and 0.3 s out, so three in a row take about 8.4 s.
engine::Routine UIBanner::Run() {
  SetShown(true);
  while (!queue_.empty()) {
    Message m = std::move(queue_.front());
    // Taken off before the first wait, so messages added during the waits simply line up behind.
    queue_.pop_front();
    if (engine::Label* t = title.Get()) t->text = m.title;
    if (engine::Label* d = detail.Get()) d->text = m.detail;
    if (engine::Image* i = icon.Get()) i->sprite = m.kind == Kind::Achievement ? achievementIcon : pictureIcon;
    engine::UIRect* c = card.Get();
    if (!c) {
      // Without a card the message still keeps its turn, so the texts do not all change at once.
      co_await engine::WaitSeconds{kHoldSeconds};
      continue;
    }
    c->anchoredPosition.y = hiddenY;
    // Tweens are made as locals: a temporary inside co_await is not safe with every compiler.
    engine::Tween slideIn = c->MoveAnchoredTo({c->anchoredPosition.x, shownY}, kSlideSeconds);
    slideIn.SetEase(engine::Ease::OutBack);
    co_await slideIn;
    co_await engine::WaitSeconds{kHoldSeconds};
    // Looked up again because the card may have been destroyed during the waits.
    if ((c = card.Get())) {
      engine::Tween slideOut = c->MoveAnchoredTo({c->anchoredPosition.x, hiddenY}, kSlideSeconds);
      slideOut.SetEase(engine::Ease::InBack);
      co_await slideOut;
    }
  }
  SetShown(false);
}
