#pragma once

#include <functional>
#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"

namespace engine {
class Image;
}

// A countdown offer of a rewarded video: it runs 8 seconds, shows its skip button after 3.2 and
// closes itself at the end. Its button asks the advert facade for the video.
class UIVideoOffer : public engine::Component {
 public:
  using Event = std::vector<std::function<void()>>;

  // The remaining share of the countdown, 1 to 0.
  float deltaTime = 1.0f;
  // Set in the scene.
  engine::Handle<engine::Image> fillImage;
  engine::Handle<engine::GameObject> skipButton;
  Event onVideoStarted, onVideoFinished, onVideoNotFinished, onClosed;
  bool isRunning = true;

  static constexpr float kShareLostPerSecond = 0.125f;
  static constexpr float kSkipShownBelow = 0.6f;

  void Click();
  void Close();

 protected:
  void OnEnable() override;
  void OnUpdate() override;
};
