#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"
#include "platform/Scene.hpp"
#include "platform/audio/AudioSource.hpp"

class ObjectPool;

// Every sound effect and both music tracks, the player's sound switch, the rising "perfect"
// sounds, pooled one-shot sounds and the haptic pulses.
//
// Other code plays a sound by handing one of the slots to PlaySound; the switch is respected by
// every PlaySound and PoolAndPlay, never by the haptic pulses. The switch is stored under
// "isSound": 1 = off, 0 = on, so a fresh store means sound on.
//
// Slots left empty in the scene that the game plays get a source of their own at creation (a
// child object named after the slot with the clip of DefaultClips()), unless
// `makeMissingSources` is off.
class SoundManager : public engine::Component {
 public:
  using Source = engine::Handle<engine::AudioSource>;

  static inline engine::InstanceSlot<SoundManager> Instance;

  // Slots, set in the scene.
  Source nailClip;
  Source scissor;
  Source button;
  Source hit, coin, goal, cheers, ooh, die, feverStart, fireLoop, explode, bonus, gotBonusCoin, throwItem, cashOutEnd,
      miss, cantGetPoint, hitDice;
  Source menuBG;
  Source gameplayBG;
  Source win;
  Source run, collide;
  std::vector<Source> screams;
  Source gameOver;
  Source point, levelStart, hitAir, objectSlice, slice, warning;
  Source celebrate;
  Source notEnoughVC;
  Source popUp;
  Source unlock;
  Source vehicle;
  Source success;
  Source levelComplete;
  Source sanitize;
  Source cuticleRemover;
  Source pimple;
  std::vector<Source> perfects;
  std::vector<Source> noteSounds;
  Source airBG, warningBG;

  // The sound switch: true means sounds and music may play.
  static inline bool isSound = true;
  static constexpr const char* IS_SOUND = "isSound";

  // The position in `perfects` that PlayPerfectSound plays next.
  int index = 0;
  // Holds the one-shot sound objects of PoolAndPlay.
  engine::Handle<ObjectPool> pool;
  bool makeMissingSources = true;

  // When sound is on and `audio` is set: pitch back to 1 (undoing ChangePitch or StopBG) and
  // play from the beginning.
  void PlaySound(Source audio);
  // Reads the stored switch and shows it on the sound icon.
  void CheckSound();
  // Flips the switch, stores it, tells `isSoundOn` the new state (before the music changes),
  // stops both music tracks when switched off, starts the menu music when switched on.
  void ToggleSound(std::function<void(bool)> isSoundOn);
  // Climbs through `perfects` one call at a time, then repeats the last one.
  void PlayPerfectSound();
  void ResetSequence() { index = 0; }
  // Tweens the pitch (default easing); not gated by the switch.
  void ChangePitch(Source source, float pitch, float duration);
  // When sound is on: a copy of `soundObj` from `pool`, moved to `t`'s world position when given,
  // activated (its Sound component plays it).
  void PoolAndPlay(const engine::Template& soundObj, engine::Transform* t);
  // Slows `s` to silence over half a second, then stops it; its pitch stays 0 until the next
  // PlaySound.
  void StopBG(Source s);

  void HapticLight();
  void HapticMedium();
  void HapticHeavy();
  void HapticFail();
  void HapticSuccess();

  // The clip each slot the game plays gets when the scene leaves it empty: {slot, clip name,
  // loops}. `perfects` gets perfect1 … perfect5.
  struct DefaultClip {
    std::string_view slot;
    std::string_view clip;
    bool loop;
  };
  static const std::vector<DefaultClip>& DefaultClips();
  // The slot called `name` ("button", "menuBG"), or null for an unknown name.
  Source* SlotNamed(std::string_view name);

 protected:
  void OnCreate() override;

 private:
  engine::Routine SlowToStop(Source s);
  void CancelStop(engine::AudioSource* s);
  void MakeMissingSources();

  std::vector<std::pair<Source, engine::RoutineHandle>> stopping_;
};
