#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Easing.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"

namespace engine {

class Transform;
struct TweenRecord;

// What a tween is bound to: the life token that ends it. A tween whose token dies (its object or
// component was destroyed) dies silently at its next update: no callback, no access to the target.
// Built implicitly from a component, object or transform (anything Tracked), a Handle, or a raw
// token; the default (no token) means "no target": the tween runs until it ends or is killed.
struct TweenTarget {
  std::shared_ptr<LifeToken> life;

  TweenTarget() = default;
  TweenTarget(std::shared_ptr<LifeToken> token) : life(std::move(token)) {}
  TweenTarget(const Tracked& target) : life(target.Life()) {}
  TweenTarget(const Tracked* target) : life(target ? target->Life() : nullptr) {}
  template <class U>
  TweenTarget(const Handle<U>& handle) : life(handle.Token()) {}
};

// How a tween with several loops runs each one after the first.
enum class LoopType : std::uint8_t {
  Restart,  // every loop goes from the start value to the end value
  Yoyo,     // odd loops run backwards, so the value swings between start and end
};

// A handle to one tween, made by TweenManager. Cheap to copy; every copy refers to the same tween.
// Setters return the handle for chaining and take effect only before the tween's first update
// (delay, ease, loops, relative, time base) or at any time (OnComplete). Every call is safe on a
// finished or killed tween, and on a default-constructed handle (it then does nothing).
//
// A routine may wait for it: `co_await tween;` resumes once it has completed or died.
class Tween {
 public:
  Tween() = default;

  // Seconds (on the tween's own time base) before it reads its start value and starts moving.
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // Runs once when the tween completes (never when it is killed or its target dies). It may start
  // or kill other tweens; tweens it starts run from the next tween update.
  Tween& OnComplete(std::function<void()> callback);
  // Unscaled time ignores Time::timeScale (pause menus, UI that must move while the game is paused).
  Tween& SetUpdate(bool unscaled = true);
  // `count` runs in total (1 = once; -1 = until killed). Each loop lasts the tween's duration.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // The end value is an offset added to the start value read at the first update.
  Tween& SetRelative(bool relative = true);

  // Running or waiting for its first update or delay.
  bool IsActive() const;
  // Reached its end (by running or by Kill(true)).
  bool IsComplete() const;
  // Stops the tween where it is, without its completion callback. With complete = true it jumps to
  // its end value instead and runs the callback.
  void Kill(bool complete = false);

  // Unique among the tweens of a run (0 for an empty handle).
  std::uint64_t Id() const;
  explicit operator bool() const { return static_cast<bool>(record_); }

  bool await_ready() const noexcept { return !IsActive(); }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}

 private:
  friend class TweenManager;
  friend class Sequence;
  explicit Tween(std::shared_ptr<TweenRecord> record) : record_(std::move(record)) {}
  std::shared_ptr<TweenRecord> record_;
};

// A timeline of tweens, pauses and callbacks, made by TweenManager::Sequence(). Build it in the
// frame it is made: its layout is fixed at its first update, and adding to it afterwards is refused
// (logged). A tween placed in a sequence is driven by it only; its own delay, loops and callback
// still apply. A tween that loops forever takes the time of one loop in a sequence.
class Sequence {
 public:
  Sequence() = default;

  // Places `tween` after everything so far.
  Sequence& Append(const Tween& tween);
  // Places `tween` at the start of the previous Append or Join, so they run together.
  Sequence& Join(const Tween& tween);
  // Places `tween` at `atSeconds` from the start of the sequence.
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  // Runs `callback` at the current end of the sequence.
  Sequence& AppendCallback(std::function<void()> callback);

  Sequence& SetDelay(float seconds);
  Sequence& SetUpdate(bool unscaled = true);
  Sequence& OnComplete(std::function<void()> callback);

  bool IsActive() const;
  bool IsComplete() const;
  // Kills every tween in it too. With complete = true it runs to its end first: every remaining
  // tween lands and completes and every remaining callback runs, in timeline order.
  void Kill(bool complete = false);

  // The sequence as a tween handle: to wait for it, or to nest it in another sequence.
  Tween AsTween() const { return Tween(record_); }

  bool await_ready() const noexcept { return !IsActive(); }
  void await_suspend(Routine::Handle routine) const { AsTween().await_suspend(routine); }
  void await_resume() const noexcept {}

 private:
  friend class TweenManager;
  explicit Sequence(std::shared_ptr<TweenRecord> record) : record_(std::move(record)) {}
  Sequence& Add(int mode, float at, const Tween* tween, std::function<void()> callback);
  std::shared_ptr<TweenRecord> record_;
};

// Runs every tween of the engine once per frame, after the per-frame calls and before the timed
// routines (Engine::Frame). Reach it as engine.tweens() or Engine::Current()->tweens().
//
// Contract:
// - A tween reads its start value at its first update after it was made (after its delay) and
//   changes nothing before that update; a duration-0 tween lands and completes at that update.
// - Tweens made during an update (in a completion callback) run from the next update.
// - Killing never runs the completion callback; a tween whose target is destroyed dies silently.
// - Tweens never hold a bare pointer to their target: every value is reached only after the
//   target's life token has been checked.
//
// Binding a property of your own component: use To() with the component as the target and
// lambdas that read and write the property. Capturing `this` (or a reference) is safe, because
// the lambdas run only while the target lives. A one-line helper in the component's own file:
//
//   Tween SpriteRenderer::FadeTo(float alpha, float seconds) {
//     return engine().tweens().To(this, [this] { return color.a; }, [this](float a) { color.a = a; },
//                                 alpha, seconds);
//   }
//
// float, glm::vec2, glm::vec3 and glm::vec4 (Color) values are supported; KillTarget(*this)
// then stops every tween bound to that component.
class TweenManager {
 public:
  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Transforms. Positions in world units; rotations as Euler angles in degrees (see Transform).
  Tween Move(Transform& target, const glm::vec3& end, float seconds);
  Tween MoveLocal(Transform& target, const glm::vec3& end, float seconds);
  Tween MoveLocalX(Transform& target, float end, float seconds);
  Tween MoveLocalY(Transform& target, float end, float seconds);
  Tween MoveLocalZ(Transform& target, float end, float seconds);
  Tween Scale(Transform& target, const glm::vec3& end, float seconds);
  Tween Scale(Transform& target, float end, float seconds) { return Scale(target, glm::vec3(end), seconds); }
  // Turns along the shorter way to the world (Rotate) or local (RotateLocal) orientation.
  Tween Rotate(Transform& target, const glm::vec3& endDegrees, float seconds);
  Tween RotateLocal(Transform& target, const glm::vec3& endDegrees, float seconds);
  // Turns by `degrees` about the local axes, the whole way: 360 about z is one full spin.
  Tween RotateBy(Transform& target, const glm::vec3& degrees, float seconds);

  // Any property, bound to `target`'s life (see above). Without a target the lambdas must stay
  // valid until the tween ends or is killed.
  Tween To(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float end, float seconds);
  Tween To(TweenTarget target, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
           const glm::vec2& end, float seconds);
  Tween To(TweenTarget target, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
           const glm::vec3& end, float seconds);
  Tween To(TweenTarget target, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
           const glm::vec4& end, float seconds);

  // An empty sequence; fill it in the same frame (see Sequence).
  engine::Sequence Sequence();

  // Kills, without completing, every tween bound to that target (a Transform's own tweens, or
  // those bound with To() to a component). Returns how many were killed.
  int KillTarget(const TweenTarget& target);
  // Kills every tween without completing (scene changes).
  void KillAll();

  // Tweens still running or waiting to run.
  size_t ActiveCount() const;

  // One tween update: `deltaTime` is scaled seconds, `unscaledDeltaTime` real seconds.
  void Update(float deltaTime, float unscaledDeltaTime);

 private:
  Tween Add(std::shared_ptr<TweenRecord> record);

  std::vector<std::shared_ptr<TweenRecord>> active_;
  // Made since the last update; they join active_ when the next update begins.
  std::vector<std::shared_ptr<TweenRecord>> pending_;
  std::vector<std::shared_ptr<TweenRecord>> scratch_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
