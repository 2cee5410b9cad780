/*
 * Polls the store on each update and copies its problem text to the band, writing only what
 * differs; empty text hides it.
 */
#include "ui/SaveNotice.hpp"

#include <string>

#include "platform/Engine.hpp"

void SaveNotice::OnUpdate() {
  engine::GameObject* shown = band.Get();
  engine::Label* label = message.Get();
  if (!shown || !label) return;
  const std::string problem = engine().store().SaveProblem();
  if (label->text != problem) label->text = problem;
  if (shown->ActiveSelf() != !problem.empty()) shown->SetActive(!problem.empty());
}
