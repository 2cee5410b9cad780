/*
 * Takes the animator and writes 0 under the tutorial key only when it is missing, so a stored 1
 * survives.
 */
#include "manicure/UINailShapeTutorialView.hpp"

#include "core/GlobalData.hpp"
#include "platform/Engine.hpp"

void UINailShapeTutorialView::OnStart() {
  anim = GetComponent<engine::Animator>();
  engine::Store& store = engine().store();
  if (!store.HasKey(CONSTANT::NAIL_SHAPE_TUTORIAL)) store.SetInt(CONSTANT::NAIL_SHAPE_TUTORIAL, 0);
}
