#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Color.hpp"
#include "platform/Easing.hpp"
#include "platform/Sprite.hpp"

namespace engine {

// What one track of a clip drives on its target object. Transform tracks are relative to the
// target's rest pose (captured once, when the animator first binds): Scale multiplies the rest
// scale, Position and AnchoredPosition add to the rest value, Rotation adds degrees about z.
// Alpha, Color and Fill are absolute values. Sprite shows frames one after another.
enum class TrackProperty {
  Scale,             // x, y factors (sprite renderer or UI element alike: it is the transform)
  Position,          // local offset x, y, z (world units, or reference px under a UIRect)
  Rotation,          // degrees about z
  Alpha,             // sprite renderer, world text or UI graphic alpha
  Color,             // the same targets, all four channels
  Fill,              // UI image fill amount
  AnchoredPosition,  // UI rect anchored position offset x, y
  Sprite,            // sprite renderer or UI image sprite, `frames` over the track's duration
};

// Where and when a track runs inside its clip. `path` names the target below the animator's
// object by child names ("Hint/Arrow"); empty means the animator's own object.
struct TrackOptions {
  std::string path;
  float start = 0.0f;  // seconds into the clip
  Ease ease = Ease::Linear;
  // Runs from → to in the first half of the duration and back in the second.
  bool pingPong = false;
};

// One animated property. Values are read from the components of `from` and `to` that the
// property uses (x for scalars, x, y for Scale and AnchoredPosition, x, y, z for Position,
// r, g, b, a for Color).
struct AnimationTrack {
  TrackProperty property = TrackProperty::Scale;
  TrackOptions options;
  float duration = 1.0f;  // seconds; <= 0 jumps to `to` at `start`
  glm::vec4 from{0.0f};
  glm::vec4 to{0.0f};
  std::vector<Sprite> frames;  // Sprite only

  float End() const { return options.start + std::max(duration, 0.0f); }
  // The track's value `seconds` into its clip: `from` before its start, `to` after its end
  // (`from` again for a ping-pong track). For Sprite, x is the frame index.
  glm::vec4 Sample(float seconds) const;
};

// A named procedural animation: tracks that run side by side over the clip's length, and events
// at normalised times. Built in code with the chaining helpers:
//
//   AnimationClip("Pulse").Pulse(1.0f, 1.15f, 0.8f).Looping();
//   AnimationClip("Exit").Fade(1.0f, 0.0f, 0.3f).Scale({1, 1}, {0.6f, 0.6f}, 0.3f, {.ease = Ease::InBack});
//
// A looping clip starts again at its length; a once clip holds its last values.
class AnimationClip {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string clipName) : name(std::move(clipName)) {}

  std::string name;
  bool loop = false;
  // Seconds; 0 = the end of the last track (a clip with no tracks then lasts zero seconds).
  float length = 0.0f;

  struct Event {
    float normalizedTime = 1.0f;  // 0..1 of the clip's length
    std::string name;
  };
  std::vector<AnimationTrack> tracks;
  std::vector<Event> events;

  float Length() const;

  AnimationClip& Looping(bool looping = true) {
    loop = looping;
    return *this;
  }
  AnimationClip& WithLength(float seconds) {
    length = seconds;
    return *this;
  }
  AnimationClip& AddEvent(float normalizedTime, std::string eventName);
  AnimationClip& AddTrack(AnimationTrack track);

  // Scale swinging between minScale and maxScale and back once per period, as a sine (it starts
  // and ends at minScale). The options' ease and pingPong are not used.
  AnimationClip& Pulse(float minScale, float maxScale, float period, TrackOptions options = {});
  AnimationClip& Scale(glm::vec2 from, glm::vec2 to, float seconds, TrackOptions options = {});
  AnimationClip& Fade(float fromAlpha, float toAlpha, float seconds, TrackOptions options = {});
  AnimationClip& Tint(Color from, Color to, float seconds, TrackOptions options = {});
  AnimationClip& Move(glm::vec3 fromOffset, glm::vec3 toOffset, float seconds, TrackOptions options = {});
  AnimationClip& MoveAnchored(glm::vec2 fromOffset, glm::vec2 toOffset, float seconds, TrackOptions options = {});
  AnimationClip& Rotate(float fromDegrees, float toDegrees, float seconds, TrackOptions options = {});
  AnimationClip& FillTo(float fromAmount, float toAmount, float seconds, TrackOptions options = {});
  // Each frame shows for 1 / framesPerSecond seconds; the last stays until the clip ends.
  AnimationClip& SpriteFrames(std::vector<Sprite> frames, float framesPerSecond, TrackOptions options = {});
};

}  // namespace engine
