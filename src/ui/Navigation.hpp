#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

// The back key and scene loads behind a fading full-screen panel.
//
// Back(), first matching case: the message box is open → close it (no callback); another modal
// window is open → close it; a salon page or the shop is current → reload scene 0 with the fade
// (back to the menu); in a game → nothing; otherwise ask whether to quit (kExitQuestion).
// While a load or a page change is under way the back key does nothing at all: the page being
// left no longer counts, and the one coming has not arrived.
//
// A load: fade the panel in over `loadingTime`, load; when the scene has loaded, fade it out over
// `loadingTime` and hide the loading canvas. Requests during the whole sequence are dropped. The
// panel takes taps only while it fades in: while it fades out over the new scene, a tap already
// reaches the page it uncovers.
//
// With `keepAcrossLoads` (the default) the registered navigation, with the loading canvas under
// it, survives the load so the fade-out is seen over the new scene; it must then sit on a root
// object of its own. The copy that the reloaded scene builds finds it registered and removes its
// own object.
class Navigation : public engine::Component {
 public:
  static inline engine::InstanceSlot<Navigation> Instance;

  // Set in the scene.
  // The loading canvas, shown only while a load fades.
  engine::Handle<engine::Canvas> canvas;
  // The full-screen panel on that canvas; its alpha is faded.
  engine::Handle<engine::Image> panel;
  // Seconds of each fade.
  float loadingTime = 0.6f;
  // Fade the panel out by itself once a scene has loaded.
  bool autoHideLoadingPanel = true;
  bool keepAcrossLoads = true;

  static constexpr const char* kExitQuestion = "Quit the game? Your progress is saved.";

  void Back();
  // The game always loads scene 0. Dropped while a load is under way.
  void LoadScene(int level, bool isToAnimate);
  // Fades the panel out now (what runs after a load).
  void EndLoad();
  bool IsLoading() const { return isLoading; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  engine::Routine FadeIn(int level);
  engine::Routine FadeOutRoutine();
  bool OnCurrentSalonPage() const;
  void StopFades();

  bool isLoading = false;
  engine::RoutineHandle fadeOut_;
  // The panel's fade inside the fade-in or fade-out routine.
  engine::RoutineHandle fade_;
};
