#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

class BrushController;
class CameraController;
class DragController;
class GameController;
class LevelController;
class ManicureController;
class PedicureController;

// The hub through which every part of the game reaches the controllers:
// Controller::instance->levelController() and so on. The sub-controllers sit on this object or
// its descendants and are found when the hub is enabled.
class Controller : public engine::Component {
 public:
  // The registered hub; the first live one wins, a scene load brings the next.
  static inline engine::InstanceSlot<Controller> instance;

  GameController* gameController() const { return gameController_.Get(); }
  CameraController* cameraController() const { return cameraController_.Get(); }
  ManicureController* manicureController() const { return manicureController_.Get(); }
  PedicureController* pedicureController() const { return pedicureController_.Get(); }
  DragController* dragController() const { return dragController_.Get(); }
  BrushController* brushController() const { return brushController_.Get(); }
  LevelController* levelController() const { return levelController_.Get(); }

  // Shorthands for instance->x() that read as null while no hub is registered, so callers can
  // skip a missing collaborator with one test.
  static GameController* Game() { return instance ? instance->gameController() : nullptr; }
  static LevelController* Level() { return instance ? instance->levelController() : nullptr; }
  static ManicureController* Manicure() { return instance ? instance->manicureController() : nullptr; }
  static PedicureController* Pedicure() { return instance ? instance->pedicureController() : nullptr; }
  static BrushController* Brush() { return instance ? instance->brushController() : nullptr; }

 protected:
  void OnEnable() override;

 private:
  engine::Handle<GameController> gameController_;
  engine::Handle<CameraController> cameraController_;
  engine::Handle<ManicureController> manicureController_;
  engine::Handle<PedicureController> pedicureController_;
  engine::Handle<DragController> dragController_;
  engine::Handle<BrushController> brushController_;
  engine::Handle<LevelController> levelController_;
};
