/*
 * Builds clips out of tracks and works out a track's value at a given time. The chaining helpers
 * pack their arguments into the four-component from and to values, and Sample later blends between
 * these. Sampling changes nothing in the track, so times may be asked for in any order.
 */
#include "platform/AnimationClip.hpp"

#include <cmath>

namespace engine {

glm::vec4 AnimationTrack::Sample(float seconds) const {
  float t = 1.0f;
  // Progress through the track, held to 0..1: with start 1 and duration 2, second 2 gives 0.5. A
  // duration of zero or less skips the division and goes from 0 straight to 1 at the start time.
  if (duration > 0.0f) t = std::clamp((seconds - options.start) / duration, 0.0f, 1.0f);
  else if (seconds < options.start) t = 0.0f;
  // Frames return before the ping-pong and easing below, so neither option affects a Sprite track.
  if (property == TrackProperty::Sprite) {
    const int count = static_cast<int>(frames.size());
    // An index of -1 tells the caller that there is no frame to show.
    if (count == 0) return glm::vec4(-1.0f);
    // The last frame starts at 1 - 1/count, so it shows for its own share, not for an instant.
    const int index = std::min(static_cast<int>(std::floor(t * static_cast<float>(count))), count - 1);
    // With 4 frames, t = 0.6 gives index 2; t = 1 would give 4 and is held at 3.
    return glm::vec4(static_cast<float>(index), 0.0f, 0.0f, 0.0f);
  }
  // Folds the progress so that 0.25 and 0.75 both become 0.5 and the end returns to 0. Easing
  // comes after the fold, so the way back mirrors the way out.
  if (options.pingPong) t = t < 0.5f ? t * 2.0f : (1.0f - t) * 2.0f;
  return glm::mix(from, to, Evaluate(options.ease, t));
}

// A positive length wins even when tracks run past it. Otherwise the latest track end counts:
// tracks ending at 0.3 and at 0.2 + 0.4 seconds give 0.6. Events do not lengthen a clip.
float AnimationClip::Length() const {
  if (length > 0.0f) return length;
  float end = 0.0f;
  for (const AnimationTrack& track : tracks) end = std::max(end, track.End());
  return end;
}

AnimationClip& AnimationClip::AddEvent(float normalizedTime, std::string eventName) {
  events.push_back({normalizedTime, std::move(eventName)});
  return *this;
}

AnimationClip& AnimationClip::AddTrack(AnimationTrack track) {
  tracks.push_back(std::move(track));
  return *this;
}

namespace {
AnimationTrack MakeTrack(TrackProperty property, glm::vec4 from, glm::vec4 to, float seconds, TrackOptions options) {
  AnimationTrack track;
  track.property = property;
  track.options = std::move(options);
  track.duration = seconds;
  track.from = from;
  track.to = to;
  return track;
}
}  // namespace

AnimationClip& AnimationClip::Pulse(float minScale, float maxScale, float period, TrackOptions options) {
  // Half a sine each way is a full cosine wave over the period: min at both ends, max mid-way.
  options.pingPong = true;
  // For Pulse(1, 1.15, 0.8), the scale is 1.075 at 0.2 seconds, 1.15 at 0.4 and 1 again at 0.8.
  options.ease = Ease::InOutSine;
  return AddTrack(MakeTrack(TrackProperty::Scale, glm::vec4(minScale, minScale, 0, 0), glm::vec4(maxScale, maxScale, 0, 0), period,
                            std::move(options)));
}

AnimationClip& AnimationClip::Scale(glm::vec2 from, glm::vec2 to, float seconds, TrackOptions options) {
  return AddTrack(MakeTrack(TrackProperty::Scale, glm::vec4(from, 0, 0), glm::vec4(to, 0, 0), seconds, std::move(options)));
}

AnimationClip& AnimationClip::Fade(float fromAlpha, float toAlpha, float seconds, TrackOptions options) {
  // A single number fills all four components; scalar properties read x.
  return AddTrack(MakeTrack(TrackProperty::Alpha, glm::vec4(fromAlpha), glm::vec4(toAlpha), seconds, std::move(options)));
}

AnimationClip& AnimationClip::Tint(Color from, Color to, float seconds, TrackOptions options) {
  return AddTrack(MakeTrack(TrackProperty::Color, from, to, seconds, std::move(options)));
}

AnimationClip& AnimationClip::Move(glm::vec3 fromOffset, glm::vec3 toOffset, float seconds, TrackOptions options) {
  return AddTrack(MakeTrack(TrackProperty::Position, glm::vec4(fromOffset, 0), glm::vec4(toOffset, 0), seconds, std::move(options)));
}

AnimationClip& AnimationClip::MoveAnchored(glm::vec2 fromOffset, glm::vec2 toOffset, float seconds, TrackOptions options) {
  return AddTrack(
      MakeTrack(TrackProperty::AnchoredPosition, glm::vec4(fromOffset, 0, 0), glm::vec4(toOffset, 0, 0), seconds, std::move(options)));
}

AnimationClip& AnimationClip::Rotate(float fromDegrees, float toDegrees, float seconds, TrackOptions options) {
  return AddTrack(MakeTrack(TrackProperty::Rotation, glm::vec4(fromDegrees), glm::vec4(toDegrees), seconds, std::move(options)));
}

AnimationClip& AnimationClip::FillTo(float fromAmount, float toAmount, float seconds, TrackOptions options) {
  return AddTrack(MakeTrack(TrackProperty::Fill, glm::vec4(fromAmount), glm::vec4(toAmount), seconds, std::move(options)));
}

AnimationClip& AnimationClip::SpriteFrames(std::vector<Sprite> frames, float framesPerSecond, TrackOptions options) {
  // A rate of zero or less falls back to one frame per second, which keeps the duration finite and
  // not negative.
  const float fps = framesPerSecond > 0.0f ? framesPerSecond : 1.0f;
  // The duration comes from the frame count, so the track is made before the frames are moved into
  // it: 12 frames at 24 per second last 0.5 seconds.
  AnimationTrack track = MakeTrack(TrackProperty::Sprite, glm::vec4(0.0f), glm::vec4(0.0f),
                                   static_cast<float>(frames.size()) / fps, std::move(options));
  track.frames = std::move(frames);
  return AddTrack(std::move(track));
}

}  // namespace engine
