/*
 * Fills the hub's handles when it is enabled, so that the accessors read a stored handle instead
 * of searching the tree on each call. A sub-controller added later is not picked up until the hub
 * is enabled again.
 */
#include "core/Controller.hpp"

#include "core/CameraController.hpp"
#include "core/GameController.hpp"
#include "core/LevelController.hpp"
#include "core/ManicureController.hpp"
#include "core/PedicureController.hpp"
#include "manicure/BrushController.hpp"
#include "manicure/DragController.hpp"

void Controller::OnEnable() {
  instance.Offer(this);
  gameController_ = GetComponentInChildren<GameController>();
  cameraController_ = GetComponentInChildren<CameraController>();
  manicureController_ = GetComponentInChildren<ManicureController>();
  pedicureController_ = GetComponentInChildren<PedicureController>();
  dragController_ = GetComponentInChildren<DragController>();
  brushController_ = GetComponentInChildren<BrushController>();
  levelController_ = GetComponentInChildren<LevelController>();
}
