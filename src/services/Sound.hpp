#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/audio/AudioSource.hpp"

// On a pooled one-shot sound object: plays when activated and hands the object back to its pool
// (deactivates it) in the first frame its source is no longer playing.
class Sound : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> source;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
};
