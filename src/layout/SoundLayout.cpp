/*
 * Builds the object that holds the game's sounds, with a child object and audio source for each
 * slot it fills. The manager's default clip table supplies the slot, clip and loop flag, while the
 * volume is chosen here from the slot's name. The manager's slots then hold pointers to those
 * sources.
 */
#include "layout/SoundLayout.hpp"

#include <string>

#include "platform/Scene.hpp"
#include "platform/audio/AudioSource.hpp"
#include "services/SoundManager.hpp"

namespace {

// Music sits under the effects; clicks are short and soft.
float VolumeOf(std::string_view slot) {
  if (slot == "menuBG" || slot == "gameplayBG") return 0.45f;
  if (slot == "button") return 0.7f;
  if (slot == "cuticleRemover") return 0.6f;
  return 0.9f;
}

engine::AudioSource& MakeSource(engine::GameObject& root, const std::string& name, std::string_view clip, bool loop) {
  engine::GameObject& holder = root.scene().CreateObject(name, root);
  auto& source = holder.AddComponent<engine::AudioSource>();
  source.SetClip(clip);
  source.loop = loop;
  source.volume = VolumeOf(name);
  return source;
}

}  // namespace

SoundManager& SoundLayout::Build(engine::Scene& s) {
  engine::GameObject& root = s.CreateObject("SoundManager");
  auto& sounds = root.AddComponent<SoundManager>();
  // Every slot the game plays is filled here.
  sounds.makeMissingSources = false;
  for (const SoundManager::DefaultClip& d : SoundManager::DefaultClips()) {
    SoundManager::Source* slot = sounds.SlotNamed(d.slot);
    // An entry whose name matches no slot is passed over before a source is made for it.
    if (!slot) continue;
    *slot = &MakeSource(root, std::string(d.slot), d.clip, d.loop);
  }
  // Appended in rising order, so index 0 holds perfect1; these names match no case in VolumeOf and
  // get 0.9.
  for (int i = 1; i <= 5; ++i) {
    const std::string clip = "perfect" + std::to_string(i);
    sounds.perfects.push_back(&MakeSource(root, clip, clip, false));
  }
  return sounds;
}
