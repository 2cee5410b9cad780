#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Easing.hpp"
#include "platform/Handle.hpp"
#include "platform/Tween.hpp"

namespace engine {

class Transform;

// One tween or sequence. Shared by the manager (while it runs) and every handle, so a handle can
// still tell "complete" from "killed" after the manager has let go of it.
struct TweenRecord {
  enum class Kind : std::uint8_t { Position, LocalPosition, LocalAxis, LocalScale, Rotation, LocalRotation, Value, Sequence };
  enum class State : std::uint8_t { Active, Complete, Dead };

  std::uint64_t id = 0;
  Kind kind = Kind::Value;
  State state = State::Active;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool relative = false;
  bool started = false;   // start value read
  bool rotateBy = false;  // rotation kinds: turn by `endEuler` instead of to it
  bool owned = false;     // placed in a sequence, which drives it
  bool sequenceStarted = false;  // Sequence kind: has run at least once
  int axis = 0;           // LocalAxis: 0 = x, 1 = y, 2 = z
  int loops = 1;          // -1 = forever
  float delay = 0.0f;
  float duration = 0.0f;
  // Time since the tween began, delay included, on its own time base. Double so that thousands
  // of small frames add up without drift.
  double elapsed = 0.0;

  std::shared_ptr<LifeToken> life;
  Transform* transform = nullptr;  // reached only while `life` is alive

  // Vector kinds work on up to four components; unused ones stay 0.
  glm::vec4 end{0.0f};
  glm::vec4 from{0.0f};
  glm::vec4 to{0.0f};
  glm::vec3 endEuler{0.0f};
  glm::quat qFrom{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat qTo{1.0f, 0.0f, 0.0f, 0.0f};
  std::function<glm::vec4()> get;
  std::function<void(const glm::vec4&)> set;
  std::function<void()> onComplete;

  // Sequence kind.
  enum ItemMode { kAppend, kJoin, kInsert, kInterval, kCallback };
  struct Item {
    int mode = 0;        // ItemMode
    float value = 0.0f;  // interval length or insert time, as given
    float at = 0.0f;     // start on the timeline, set when the sequence starts
    std::shared_ptr<TweenRecord> tween;
    std::function<void()> callback;
    bool fired = false;
  };
  std::vector<Item> items;

  bool Finished() const { return state != State::Active; }
  // Brings the tween to `now` seconds after it began (its delay included); runs callbacks due.
  void Advance(double now);
  // Ends it: completing lands every value on its end and runs the callback; dying touches nothing.
  void Finish(bool complete);
  // Drops what it captured (lambdas may hold resources) once it has finished; keeps its state.
  void Release();
};

}  // namespace engine
