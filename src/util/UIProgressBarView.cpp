/*
 * Shows a client's visit as done steps out of a total. UpdateProgressBar works out both numbers
 * afresh from the level's client and the store, then passes them to the slider, the caption and
 * the callback.
 */
#include "util/UIProgressBarView.hpp"

#include <algorithm>
#include <string>

#include "platform/Store.hpp"
#include "core/Client.hpp"
#include "core/Controller.hpp"
#include "core/GlobalData.hpp"
#include "core/LevelController.hpp"
#include "platform/Engine.hpp"
#include "platform/Tween.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"

void UIProgressBarView::OnEnable() { instance.Offer(this); }

void UIProgressBarView::UpdateProgressBar() {
  totalSteps = 0;
  if (LevelController* level = Controller::Level()) {
    if (const Client* client = level->GetClient()) {
      totalSteps = static_cast<int>(client->manicureSteps.size() + client->pedicureSteps.size());
    }
  }
  const engine::Store& store = engine().store();
  // The stored positions count from 1 for the step under way. A store that has not been set up
  // yet (both absent) must not show a negative count.
  const int before = stepCompleted;
  // Positions 3 and 1 give 3 + 1 - 2 = 2 done steps.
  stepCompleted = store.GetInt(CONSTANT::PEDICURE_STEP) + store.GetInt(CONSTANT::MANICURE_STEP) - 2;
  // Without a client the total is 0, which brings the done count to 0 too.
  stepCompleted = std::clamp(stepCompleted, 0, std::max(totalSteps, 0));
  const bool rose = shown_ && stepCompleted > before;
  shown_ = true;

  if (engine::Slider* bar = slider.Get()) {
    // A glide still running from an earlier call would compete with the new one.
    engine().tweens().KillTarget(*bar);
    bar->SetMaxValue(static_cast<float>(totalSteps));
    bar->ValueTo(static_cast<float>(stepCompleted), kGlideSeconds);
  }
  if (engine::Label* caption = sliderText.Get()) {
    caption->text = std::to_string(stepCompleted) + "/" + std::to_string(totalSteps);
  }
  // Runs last, so the callback finds the counts and caption already updated.
  if (rose && onStepCompleted) onStepCompleted();
}
