#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "autoplay/AutoTask.hpp"
#include "platform/Handle.hpp"

namespace engine {
class Button;
class Camera;
class Engine;
class GameObject;
class Transform;
}  // namespace engine

// The automatic player. It plays as a person does: it looks at what is on screen (the scene's
// objects through the camera: names, tags, positions, what is shown) and acts only by queueing
// pointer input for the next frame — a press, moves of a few pixels per frame, a release, taps.
// It never calls a game operation or sets a game value.
//
// Call BeforeFrame() before each engine frame: it looks at the screen the last frame left and
// queues the next frame's input. What to do is decided by plays (see AutoPlays): scripts, one per
// tool, panel or page, picked by the objects they recognise on screen.
//
// Its own choices (colours, shapes, patterns, which finger next) come from its seed, so the same
// seed plays the same game. It watches the stored level only to know when its work is done and
// to give up on a level that takes more than `frameBoundPerLevel` frames.
class AutoPlayer {
 public:
  struct Options {
    int levels = 1;
    std::uint64_t seed = 1;
    // Frames one level may take before the player gives up (a stuck tool, a button that does
    // nothing): the run then fails with a message instead of hanging.
    long long frameBoundPerLevel = 60LL * 60 * 6;
    // Stop once the half of the level being played is done (a manicure or a pedicure), for
    // runs that look at one half only.
    bool halfOnly = false;
  };

  // Frames the player looks at a newly loaded scene before its first decision.
  static constexpr int kLookAtNewScreenFrames = 10;

  AutoPlayer(engine::Engine& engine, Options options);
  ~AutoPlayer();
  AutoPlayer(const AutoPlayer&) = delete;
  AutoPlayer& operator=(const AutoPlayer&) = delete;

  void BeforeFrame();
  bool Finished() const { return finished_; }
  bool Failed() const { return !failure_.empty(); }
  // The one line that says how the run ended.
  const std::string& Message() const { return Failed() ? failure_ : summary_; }
  long long FramesPlayed() const { return frame_; }
  int LevelsFinished() const { return levelsDone_; }
  // Set by a play at the moment its work is visibly under way (for the mid-step pictures).
  bool MidwayThisFrame() const { return midwayFrame_ == frame_; }

  // ---- for the plays ----
  static AutoPlayer* Current();
  engine::Engine& engine() const { return engine_; }
  // A seeded choice in [0, count).
  int Pick(int count);
  // Marks the step's work as visibly under way now.
  void Midway() { midwayFrame_ = frame_ + 1; }

  // The pointer as the player holds it.
  glm::vec2 PointerPosition() const { return pointer_; }
  bool PointerHeld() const { return held_; }
  // Screen pixels the pointer moves per frame at most.
  float StepPixels() const;
  void Press();
  void Release();

  // Scripts. Each waits frame by frame and returns when done or out of frames.
  //
  // In a script, build every argument of an awaited call as a local first (a std::function, a
  // handle): GCC 12 can destroy temporaries made inside a co_await expression twice.
  AutoTask Wait(int frames);
  AutoTask WaitUntil(std::function<bool()> condition, int maxFrames);
  // Moves the pointer (held or not) towards `target()` a few pixels a frame, until `done()`
  // holds, or the target has been reached when `done` is empty. An empty target (the thing
  // looked at has gone) ends the glide.
  AutoTask Glide(std::function<std::optional<glm::vec2>()> target, std::function<bool()> done, int maxFrames);
  AutoTask GlideTo(glm::vec2 screen, int maxFrames = 240);
  // A finger landing on `screen` and lifting in the next frame.
  AutoTask Tap(glm::vec2 screen);
  // Taps the button when it is on screen, can be pressed and nothing covers it.
  AutoTask TapButton(engine::Button* button);
  // Holds the tool at `grip` (world), then moves it so that its `tip` stays on `target()`
  // (world) until `done()`; the tool trails the finger, so the aim is corrected every frame.
  AutoTask Grab(engine::Handle<engine::Transform> tool);
  AutoTask HoldTipOn(engine::Handle<engine::Transform> tool, engine::Handle<engine::Transform> tip,
                     std::function<std::optional<glm::vec2>()> target, std::function<bool()> done, int maxFrames);

  // ---- what is on screen ----
  engine::Camera* Camera() const;
  // Where a world point is on screen; empty without a camera.
  std::optional<glm::vec2> ScreenOf(glm::vec2 world) const;
  bool OnScreen(glm::vec2 screen) const;
  // The first active object of that name / every active object with that tag.
  engine::GameObject* Find(const std::string& name) const;
  std::vector<engine::GameObject*> FindAllNamed(const std::string& name) const;
  std::vector<engine::GameObject*> WithTag(const std::string& tag) const;
  // An active, pressable button of that name that a tap on its centre would reach.
  engine::Button* TappableButton(const std::string& name) const;
  // The button that is the direct child `child` of the first active object named `parent`,
  // when it can be tapped (a panel's own "BackButton" among others of that name).
  engine::Button* TappableButtonIn(const std::string& parent, const std::string& child) const;
  bool Tappable(const engine::Button& button) const;
  // The tools standing on screen: active objects on the tools layer with a collider.
  std::vector<engine::GameObject*> Tools() const;
  // The stored progress, for deciding when the work is done (never to act on).
  int StoredInt(const char* key) const;
  // The text of the label `child` under the first active object named `name` ("" when not on
  // screen): what a person reads there.
  std::string TextOn(const std::string& name, const std::string& child) const;
  // What the player remembers having done (how many times), by a name of the play's choosing.
  int& Memory(const std::string& what) { return memory_[what]; }

 private:
  friend struct NextFrame;
  AutoTask Play();
  AutoTask Decide();
  void CheckProgress();
  template <class Keep>
  std::vector<engine::GameObject*> ActiveObjects(Keep&& keep) const;
  void SendPointer();

  engine::Engine& engine_;
  Options options_;
  std::uint64_t rng_;
  AutoTask task_;
  std::coroutine_handle<> resumeAt_;
  engine::Handle<engine::GameObject> sceneMarker_;

  glm::vec2 pointer_{0.0f};
  glm::vec2 sentPointer_{-1.0f};
  bool held_ = false;
  bool sentHeld_ = false;

  long long frame_ = 0;
  long long midwayFrame_ = -1;
  long long levelStartFrame_ = 0;
  int startLevel_ = 0;
  int startHalvesDone_ = 0;
  int levelsDone_ = 0;
  bool finished_ = false;
  std::string failure_;
  std::string summary_;
  std::map<std::string, int> memory_;
};
