#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "layout/GameSceneFixture.hpp"
#include "layout/PageLayout.hpp"
#include "platform/Album.hpp"
#include "platform/WallClock.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "services/UIAlbumView.hpp"
#include "support/TempDir.hpp"
#include "ui/PopUp.hpp"

// The game scene with what the device services need: an album in a folder of the test's own, a
// clock that reads what the test sets, and a renderer that reads back a picture of the screen
// (a gradient of its size), as a window would.
struct ServicesFixture : GameSceneFixture {
  struct PictureRenderer : engine::HeadlessRenderer {
    using HeadlessRenderer::HeadlessRenderer;
    bool ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) override {
      size = OutputSize();
      rgba.assign(static_cast<size_t>(size.x * size.y * 4), 255);
      for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) rgba[static_cast<size_t>((y * size.x + x) * 4)] = static_cast<std::uint8_t>(x % 256);
      }
      ++reads;
      return true;
    }
    int reads = 0;
  };

  TempDir data{"services"};
  PictureRenderer pictures{{540, 960}};

  void SetUp() override {
    GameSceneFixture::SetUp();
    renderer = &pictures;
    engine::Album::SetDataDirectory(data.path());
    // The plugin names pictures by the device's clock, the games service dates by the engine's:
    // both read the session's fake clock.
    clockStart = {2024, 3, 7, 9, 5, 12};
    engine::JavaClass::SetClock([this] { return clock ? clock->Now() : clockStart; });
  }
  void TearDown() override {
    // Workers still making thumbnails finish before the album's folder goes.
    if (engine && UIAlbumView::Instance) {
      UIAlbumView& album = *UIAlbumView::Instance.Get();
      FramesUntil([&] { return !album.IsOpen() || !album.IsMakingThumbnails(); });
    }
    GameSceneFixture::TearDown();
    engine::JavaClass::SetClock({});
    engine::Album::SetDataDirectory({});
    engine::JavaClass::SetPermissionAnswer(engine::JavaClass::PermissionAnswer::Granted);
  }

  // The first active object of that name anywhere in the scene.
  engine::GameObject* Named(const std::string& name) {
    for (engine::Transform* root : engine->scene().Roots()) {
      if (!root->gameObject().ActiveInHierarchy()) continue;
      if (engine::GameObject* found = FindActive(root->gameObject(), name)) return found;
    }
    return nullptr;
  }
  // Taps the centre of the named button, as a player would.
  void TapButton(const std::string& name) {
    engine::GameObject* button = Named(name);
    ASSERT_NE(button, nullptr) << name;
    Tap(button->GetComponent<engine::UIRect>()->ScreenPosition());
  }

  // A visit whose steps are all done: Play leads straight to the final result.
  void StartOnTheResult() {
    SeedAllStepsDone();
    Start();
    PressPlay();
    Seconds(1.0);
    ASSERT_EQ(CurrentPage(), PageLayout::kFinalResult);
  }
  void SeedAllStepsDone() {
    seed = [](engine::Store& s) {
      s.SetInt(CONSTANT::GAME_LEVEL, 1);
      s.SetInt(CONSTANT::CLIENT_INDEX, 0);
      s.SetInt(CONSTANT::MANICURE_COMPLETE, 1);
      s.SetInt(CONSTANT::MANICURE_STEP, 99);
      s.SetInt(CONSTANT::PEDICURE_COMPLETE, 1);
      s.SetInt(CONSTANT::PEDICURE_STEP, 99);
    };
  }
  // Runs frames until `done` holds, at most `frames` of them, giving the workers that save
  // pictures and make thumbnails a moment between frames. False when it never held.
  bool FramesUntil(const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Frame();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
  }
  // Until the album holds `pictures` pictures or a message says why not; then one more frame, in
  // which the player is told.
  void WaitForShare(size_t pictures) {
    ASSERT_TRUE(FramesUntil([&] { return Album().size() >= pictures || Box().IsOpen(); }));
    Frame();
  }

  PopUp& Box() { return *PopUp::Instance.Get(); }
  std::string BoxText() { return Box().details ? Box().details->text : ""; }
  // The label of the box's button, or "" when that button is hidden.
  std::string BoxButton(bool submit) {
    engine::GameObject* b = submit ? Box().submit.Get() : Box().cancel.Get();
    if (!b || !b->ActiveSelf()) return "";
    return submit ? Box().submitTextValue->text : Box().cancelTextValue->text;
  }

  std::vector<engine::Album::Picture> Album() { return engine::Album::List(); }

 private:
  engine::GameObject* FindActive(engine::GameObject& o, const std::string& name) {
    if (!o.ActiveInHierarchy()) return nullptr;
    if (o.name == name) return &o;
    for (engine::Transform* child : o.transform().Children()) {
      if (engine::GameObject* found = FindActive(child->gameObject(), name)) return found;
    }
    return nullptr;
  }
};
