/*
 * Plays the game's sounds from named slots behind one stored on/off switch. At creation, empty
 * slots can be given sources from a default table before the switch is read. The menu music and
 * the "perfect" run start through PlaySound, which resets the pitch and first cancels a slow stop
 * still running on that source. StopBG records those stops in stopping_, and CancelStop ends and
 * removes them. The switch is static, so it is shared by all instances and outlives them.
 */
#include "services/SoundManager.hpp"

#include <algorithm>
#include <string>

#include "platform/Engine.hpp"
#include "platform/Haptics.hpp"
#include "platform/Log.hpp"
#include "services/UISound.hpp"
#include "util/ObjectPool.hpp"

namespace {
constexpr int kPerfectCount = 5;
}

const std::vector<SoundManager::DefaultClip>& SoundManager::DefaultClips() {
  // Each slot name here must also be in SlotNamed's table: MakeMissingSources passes over a name
  // it cannot find without logging it.
  static const std::vector<DefaultClip> clips = {
      {"nailClip", "clipperSnip", false},   {"scissor", "scissorSnip", false},
      {"button", "click", false},           {"coin", "coin", false},
      {"menuBG", "menuMusic", true},        {"gameplayBG", "gameplayMusic", true},
      {"win", "success", false},            {"gameOver", "chime", false},
      {"celebrate", "chime", false},        {"notEnoughVC", "denied", false},
      {"popUp", "pop", false},              {"unlock", "coin", false},
      {"success", "success", false},        {"levelComplete", "levelComplete", false},
      {"sanitize", "spray", false},         {"cuticleRemover", "motorHum", true},
      {"pimple", "pop", false},
  };
  return clips;
}

SoundManager::Source* SoundManager::SlotNamed(std::string_view name) {
  struct Entry {
    std::string_view name;
    Source SoundManager::*slot;
  };
  // Member pointers keep the table independent of an instance, so one static copy serves them all
  // and `this->*` picks the slot of this one. The vector members have no entry, as they are not
  // single sources.
  static const Entry entries[] = {
      {"nailClip", &SoundManager::nailClip},       {"scissor", &SoundManager::scissor},
      {"button", &SoundManager::button},           {"hit", &SoundManager::hit},
      {"coin", &SoundManager::coin},               {"goal", &SoundManager::goal},
      {"cheers", &SoundManager::cheers},           {"ooh", &SoundManager::ooh},
      {"die", &SoundManager::die},                 {"feverStart", &SoundManager::feverStart},
      {"fireLoop", &SoundManager::fireLoop},       {"explode", &SoundManager::explode},
      {"bonus", &SoundManager::bonus},             {"gotBonusCoin", &SoundManager::gotBonusCoin},
      {"throwItem", &SoundManager::throwItem},     {"cashOutEnd", &SoundManager::cashOutEnd},
      {"miss", &SoundManager::miss},               {"cantGetPoint", &SoundManager::cantGetPoint},
      {"hitDice", &SoundManager::hitDice},         {"menuBG", &SoundManager::menuBG},
      {"gameplayBG", &SoundManager::gameplayBG},   {"win", &SoundManager::win},
      {"run", &SoundManager::run},                 {"collide", &SoundManager::collide},
      {"gameOver", &SoundManager::gameOver},       {"point", &SoundManager::point},
      {"levelStart", &SoundManager::levelStart},   {"hitAir", &SoundManager::hitAir},
      {"objectSlice", &SoundManager::objectSlice}, {"slice", &SoundManager::slice},
      {"warning", &SoundManager::warning},         {"celebrate", &SoundManager::celebrate},
      {"notEnoughVC", &SoundManager::notEnoughVC}, {"popUp", &SoundManager::popUp},
      {"unlock", &SoundManager::unlock},           {"vehicle", &SoundManager::vehicle},
      {"success", &SoundManager::success},         {"levelComplete", &SoundManager::levelComplete},
      {"sanitize", &SoundManager::sanitize},       {"cuticleRemover", &SoundManager::cuticleRemover},
      {"pimple", &SoundManager::pimple},           {"airBG", &SoundManager::airBG},
      {"warningBG", &SoundManager::warningBG},
  };
  for (const Entry& e : entries) {
    if (e.name == name) return &(this->*e.slot);
  }
  return nullptr;
}

void SoundManager::OnCreate() {
  Instance.Offer(this);
  if (makeMissingSources) MakeMissingSources();
  CheckSound();
}

void SoundManager::MakeMissingSources() {
  auto make = [this](std::string_view name, std::string_view clip, bool loop) {
    engine::GameObject& holder = scene().CreateObject(std::string(name), &transform());
    auto& source = holder.AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    source.loop = loop;
    return Source(&source);
  };
  for (const DefaultClip& d : DefaultClips()) {
    Source* slot = SlotNamed(d.slot);
    // Only an empty slot is filled; a source set in the scene keeps its own clip and loop setting.
    if (slot && !*slot) *slot = make(d.slot, d.clip, d.loop);
  }
  // All or nothing: a scene that sets even one perfect sound keeps its list as it is.
  if (perfects.empty()) {
    for (int i = 1; i <= kPerfectCount; ++i) {
      perfects.push_back(make("perfect" + std::to_string(i), "perfect" + std::to_string(i), false));
    }
  }
}

void SoundManager::PlaySound(Source audio) {
  engine::AudioSource* source = audio.Get();
  // With the switch off this returns before CancelStop, so a slow stop in progress still runs to
  // its end.
  if (!isSound || !source) return;
  // A music stop still running would slow this new start down again.
  CancelStop(source);
  source->pitch = 1.0f;
  source->Play();
}

void SoundManager::CheckSound() {
  isSound = engine().store().GetInt(IS_SOUND, 0) == 0;
  UISound::UpdateSoundIcon(isSound);
}

void SoundManager::ToggleSound(std::function<void(bool)> isSoundOn) {
  if (isSound) {
    // Set before the callback and the PlaySound below, both of which must see the new state.
    isSound = false;
    engine().store().SetInt(IS_SOUND, 1);
    if (isSoundOn) isSoundOn(false);
    if (auto* music = gameplayBG.Get()) music->Stop();
    if (auto* music = menuBG.Get()) music->Stop();
  } else {
    isSound = true;
    engine().store().SetInt(IS_SOUND, 0);
    if (isSoundOn) isSoundOn(true);
  }
  // Reached from both branches. After switching off, isSound is already false and the call does
  // nothing; after switching on, it starts the menu music.
  PlaySound(menuBG);
  UISound::UpdateSoundIcon(isSound);
}

void SoundManager::PlayPerfectSound() {
  if (perfects.empty()) {
    engine::Log::Write("SoundManager: no perfect sounds set");
    return;
  }
  // `index` is public and the list can change size, so it is brought into range before use. With
  // five sounds, successive calls from 0 play positions 0, 1, 2, 3, 4, 4. It advances even when
  // the switch keeps the sound silent.
  index = std::clamp(index, 0, static_cast<int>(perfects.size()) - 1);
  PlaySound(perfects[static_cast<size_t>(index)]);
  ++index;
  if (index >= static_cast<int>(perfects.size())) index = static_cast<int>(perfects.size()) - 1;
}

void SoundManager::ChangePitch(Source source, float pitch, float duration) {
  if (engine::AudioSource* s = source.Get()) s->PitchTo(pitch, duration);
}

void SoundManager::PoolAndPlay(const engine::Template& soundObj, engine::Transform* t) {
  if (!isSound) return;
  ObjectPool* objects = pool.Get();
  if (!objects) {
    engine::Log::Write("SoundManager: no pool set for one-shot sounds");
    return;
  }
  engine::GameObject* copy = objects->Pool(soundObj);
  if (!copy) return;
  // Moved before activation, because activating the copy is what starts its sound. Without `t` it
  // stays where the pool left it.
  if (t) copy->transform().SetPosition(t->Position());
  copy->SetActive(true);
}

void SoundManager::StopBG(Source s) {
  engine::AudioSource* source = s.Get();
  if (!source) return;
  // A second stop replaces the first; otherwise two routines would both be setting the pitch of
  // one source.
  CancelStop(source);
  engine::RoutineHandle routine = StartRoutine(SlowToStop(s));
  // A routine that has already ended needs no cancelling, so only a running one is recorded.
  if (routine.IsRunning()) stopping_.emplace_back(s, routine);
}

engine::Routine SoundManager::SlowToStop(Source s) {
  float progress = 0.0f;
  for (;;) {
    // Tested again after each wait, since the source can be destroyed between frames.
    if (!s) co_return;
    if (progress >= 1.0f) {
      s->Stop();
      co_return;
    }
    // Progress grows by 2 per second. With frames of 0.125 s it gains 0.25 each time, so the pitch
    // goes 0.75, 0.5, 0.25, 0 and the fifth pass stops the source. The clamp keeps a long frame
    // from making the pitch negative.
    progress += 2.0f * engine().time().DeltaTime();
    s->pitch = 1.0f - std::clamp(progress, 0.0f, 1.0f);
    co_await engine::NextFrame{};
  }
}

void SoundManager::CancelStop(engine::AudioSource* s) {
  // Also drops entries of any source whose routine has ended, which keeps the list from growing.
  // That test comes first, so StopRoutine is called only for a running routine of `s`.
  std::erase_if(stopping_, [this, s](const std::pair<Source, engine::RoutineHandle>& entry) {
    if (!entry.second.IsRunning()) return true;
    if (entry.first.GetUnchecked() != s) return false;
    StopRoutine(entry.second);
    return true;
  });
}

void SoundManager::HapticLight() { engine::Haptics::LightImpact(); }
void SoundManager::HapticMedium() { engine::Haptics::MediumImpact(); }
void SoundManager::HapticHeavy() { engine::Haptics::HeavyImpact(); }
void SoundManager::HapticFail() { engine::Haptics::Failure(); }
void SoundManager::HapticSuccess() { engine::Haptics::Success(); }
