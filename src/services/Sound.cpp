/*
 * Starts its source through SoundManager's switch; if nothing starts playing, the next update
 * deactivates the object.
 */
#include "services/Sound.hpp"

#include "services/SoundManager.hpp"

void Sound::OnEnable() {
  if (SoundManager* manager = SoundManager::Instance.Get()) manager->PlaySound(source);
}

void Sound::OnUpdate() {
  engine::AudioSource* s = source.Get();
  if (!s || !s->IsPlaying()) gameObject().SetActive(false);
}
