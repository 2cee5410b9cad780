/*
 * Checks how the sound manager fills its slots, obeys the sound switch, and plays, pools, slows
 * and retunes sounds, without making any noise. Each test gets its own engine and audio system,
 * builds a manager with one of the two Make calls, then works its slots and moves time on by
 * calling Frame. The sound switch lives in a static flag as well as in the engine's store, so the
 * flag is put back after each test. Whatever the manager should find at its creation, such as a
 * stored switch or an icon, has to be in place before Make.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "layout/SoundLayout.hpp"
#include "platform/Engine.hpp"
#include "platform/Haptics.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/ui/Image.hpp"
#include "services/Sound.hpp"
#include "services/SoundManager.hpp"
#include "services/UISound.hpp"
#include "util/ObjectPool.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A sound manager on the silent backend, which keeps each voice's playing time on the engine
// clock, so "is it playing" is a real answer.
struct SoundFixture : ::testing::Test {
  engine::Engine engine;
  // Built from the engine and declared after it, so it is also destroyed first, while the engine
  // still exists. The true asks for the silent backend.
  std::unique_ptr<engine::AudioSystem> audio = engine::AudioSystem::Create(engine, true);
  // Null until a Make call; the manager itself belongs to the scene.
  SoundManager* sounds = nullptr;

  // The game's sound manager, as its layout builds it.
  SoundManager& Make() {
    engine.scene().BeginBuild();
    SoundManager& manager = SoundLayout::Build(engine.scene());
    engine.scene().EndBuild();
    sounds = &manager;
    return manager;
  }
  // A bare manager with what `configure` sets; the slots it leaves empty get sources of their own.
  SoundManager& Make(const std::function<void(SoundManager&)>& configure) {
    // The slots must be set between the two build calls. The manager gives every slot still empty
    // a source of its own, so one set afterwards would come too late to show that it is kept.
    engine.scene().BeginBuild();
    auto& manager = engine.scene().CreateObject("Sounds").AddComponent<SoundManager>();
    configure(manager);
    engine.scene().EndBuild();
    sounds = &manager;
    return manager;
  }
  void TearDown() override { SoundManager::isSound = true; }
};

// An empty slot counts as not playing, so a false here does not prove that the slot has a source.
bool Playing(const SoundManager::Source& s) { return s && s->IsPlaying(); }

}  // namespace

TEST_F(SoundFixture, EverySlotTheGamePlaysHasASynthesisedClip) {
  SoundManager& m = Make();
  for (const auto& d : SoundManager::DefaultClips()) {
    SCOPED_TRACE(std::string(d.slot));
    ASSERT_TRUE(engine::ClipLibrary::Shared().Has(d.clip));
    SoundManager::Source* slot = m.SlotNamed(d.slot);
    // Two different checks: the pointer is null when no slot has that name, while the slot it
    // points to can itself be empty.
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(*slot);
    EXPECT_EQ((*slot)->clipName, d.clip);
    EXPECT_EQ((*slot)->loop, d.loop);
  }
  // Without this, an empty list would let the loop below pass with nothing checked.
  ASSERT_FALSE(m.perfects.empty());
  for (const auto& p : m.perfects) EXPECT_TRUE(engine::ClipLibrary::Shared().Has(p->clipName)) << p->clipName;
}

TEST_F(SoundFixture, EmptySlotsGetTheirClipAndASlotSetInTheSceneIsKept) {
  engine::AudioSource* own = nullptr;
  SoundManager& m = Make([&](SoundManager& sm) {
    own = &sm.gameObject().AddComponent<engine::AudioSource>();
    sm.button = own;
  });
  EXPECT_EQ(m.button.Get(), own);
  for (const auto& d : SoundManager::DefaultClips()) {
    // The source put in by hand was given no clip and must stay as it is, so the clip check below
    // does not apply to it.
    if (d.slot == "button") continue;
    SCOPED_TRACE(std::string(d.slot));
    SoundManager::Source* slot = m.SlotNamed(d.slot);
    ASSERT_TRUE(slot && *slot);
    EXPECT_EQ((*slot)->clipName, d.clip);
  }
}

TEST_F(SoundFixture, TheSwitchIsStoredInvertedAndControlsTheMusic) {
  SoundManager& m = Make();
  EXPECT_TRUE(SoundManager::isSound) << "no key stored: sound on";
  m.PlaySound(m.menuBG);
  m.PlaySound(m.gameplayBG);
  engine.Frame(kFrame);

  std::vector<bool> told;
  m.ToggleSound([&](bool on) { told.push_back(on); });
  EXPECT_FALSE(SoundManager::isSound);
  // 1 means off. A store without the key therefore agrees with a stored 0: sound on.
  EXPECT_EQ(engine.store().GetInt("isSound"), 1);
  EXPECT_FALSE(Playing(m.menuBG));
  EXPECT_FALSE(Playing(m.gameplayBG));

  // Stands in for music left slow by a fade. Switching on has to bring the pitch back to 1, or the
  // menu music would return at this speed.
  m.menuBG->pitch = 0.3f;
  m.ToggleSound([&](bool on) { told.push_back(on); });
  EXPECT_TRUE(SoundManager::isSound);
  EXPECT_EQ(engine.store().GetInt("isSound"), 0);
  EXPECT_TRUE(Playing(m.menuBG));
  // A frame ran before the switch went off, so music that merely resumed would stand at about
  // 0.017 s. No frame has run since the restart.
  EXPECT_LT(m.menuBG->PlaybackTime(), 1e-6) << "from the start";
  EXPECT_EQ(m.menuBG->pitch, 1.0f);
  // Both tracks were playing before, but only the menu music comes back with the switch.
  EXPECT_FALSE(Playing(m.gameplayBG));
  EXPECT_EQ(told, (std::vector<bool>{false, true}));

  // An empty callback is not a crash.
  m.ToggleSound(nullptr);
  EXPECT_FALSE(SoundManager::isSound);
}

TEST_F(SoundFixture, AStoredOffSwitchIsReadAtCreationAndShownOnTheIcon) {
  // Written before the manager exists, because the switch is read when it is created. The icon is
  // there early too, and shows the right picture without being told by the test.
  engine.store().SetInt("isSound", 1);
  auto& iconObject = engine.scene().CreateObject("SoundButton");
  auto& image = iconObject.AddComponent<engine::Image>();
  auto& icon = iconObject.AddComponent<UISound>();
  icon.soundOnSprite.file = "icon_sound_on.svg";
  icon.soundOffSprite.file = "icon_sound_off.svg";
  icon.soundImage = &image;
  Make();
  EXPECT_FALSE(SoundManager::isSound);
  EXPECT_EQ(image.sprite.file, "icon_sound_off.svg");
  sounds->ToggleSound(nullptr);
  EXPECT_EQ(image.sprite.file, "icon_sound_on.svg");
}

TEST_F(SoundFixture, WithSoundOffNothingPlaysButHapticsStillFire) {
  // The function builds one copy on the root it is given. The Sound component needs to know the
  // source it looks after.
  engine::Template puff{"Puff", [](engine::GameObject& root) {
                          auto& source = root.AddComponent<engine::AudioSource>();
                          source.SetClip("pop");
                          root.AddComponent<Sound>().source = &source;
                        }};
  ObjectPool* pool = nullptr;
  SoundManager& m = Make([&](SoundManager& sm) {
    pool = &sm.gameObject().AddComponent<ObjectPool>();
    pool->templates = {puff};
    pool->noOfPreloadObjects = 2;
    sm.pool = pool;
  });
  m.ToggleSound(nullptr);
  ASSERT_FALSE(SoundManager::isSound);
  for (const auto& d : SoundManager::DefaultClips()) {
    SoundManager::Source* slot = m.SlotNamed(d.slot);
    m.PlaySound(*slot);
    EXPECT_FALSE(Playing(*slot)) << d.slot;
  }
  m.PoolAndPlay(puff, &m.transform());
  for (auto& copy : pool->list) EXPECT_FALSE(copy->ActiveSelf());
  // No copy was taken and none was added: with the sound off the request ends before the pool
  // changes.
  EXPECT_EQ(pool->Count(), 2);

  // The record of haptics is shared, so older entries are cleared to leave just the five calls
  // below, in their order.
  engine::Haptics::ClearRecent();
  m.HapticLight();
  m.HapticMedium();
  m.HapticHeavy();
  m.HapticFail();
  m.HapticSuccess();
  std::vector<engine::HapticKind> kinds;
  for (const auto& p : engine::Haptics::Recent()) kinds.push_back(p.kind);
  EXPECT_EQ(kinds, (std::vector<engine::HapticKind>{engine::HapticKind::Light, engine::HapticKind::Medium,
                                                     engine::HapticKind::Heavy, engine::HapticKind::Failure,
                                                     engine::HapticKind::Success}));
  m.PlaySound(nullptr);  // an empty slot is not an error
}

TEST_F(SoundFixture, PooledOneShotsPlayWhereAskedAndReturnWhenDone) {
  engine::Template puff{"Puff", [](engine::GameObject& root) {
                          auto& source = root.AddComponent<engine::AudioSource>();
                          source.SetClip("click");
                          root.AddComponent<Sound>().source = &source;
                        }};
  ObjectPool* pool = nullptr;
  SoundManager& m = Make([&](SoundManager& sm) {
    pool = &sm.gameObject().AddComponent<ObjectPool>();
    pool->templates = {puff};
    // A single copy makes reuse visible: the count can stay at 1 only if that copy is handed out
    // again.
    pool->noOfPreloadObjects = 1;
    sm.pool = pool;
  });
  auto& spot = engine.scene().CreateObject("spot");
  spot.transform().SetPosition({3, -1, 0});
  m.PoolAndPlay(puff, &spot.transform());
  engine::GameObject* copy = pool->list[0].Get();
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(copy->transform().Position(), glm::vec3(3, -1, 0));
  EXPECT_TRUE(copy->GetComponent<engine::AudioSource>()->IsPlaying());
  // The click is short: within a few seconds the copy is free again and handed out anew.
  for (int i = 0; i < 300 && copy->ActiveSelf(); ++i) engine.Frame(kFrame);
  EXPECT_FALSE(copy->ActiveSelf());
  // A null place is allowed; the sound is then not tied to a spot.
  m.PoolAndPlay(puff, nullptr);
  EXPECT_EQ(pool->Count(), 1);
}

TEST_F(SoundFixture, PerfectSoundsClimbThenRepeatTheLast) {
  SoundManager& m = Make([](SoundManager& sm) {
    for (const char* clip : {"perfect1", "perfect2", "perfect3"}) {
      auto& s = sm.gameObject().AddComponent<engine::AudioSource>();
      s.SetClip(clip);
      sm.perfects.emplace_back(&s);
    }
  });
  // Stops all the sounds first, so the one found playing was started by this call. Gives its
  // number counted from 1, or 0 when none plays.
  auto played = [&] {
    for (auto& p : m.perfects) p->Stop();
    m.PlayPerfectSound();
    for (size_t i = 0; i < m.perfects.size(); ++i) {
      if (m.perfects[i]->IsPlaying()) return static_cast<int>(i) + 1;
    }
    return 0;
  };
  std::vector<int> order;
  for (int i = 0; i < 5; ++i) order.push_back(played());
  // Three sounds and five calls: the fourth and fifth stay on the last one instead of starting
  // over or running past the end.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 3, 3}));
  m.ResetSequence();
  EXPECT_EQ(played(), 1);
}

TEST_F(SoundFixture, StopBGSlowsTheMusicToSilenceAndPlaySoundUndoesIt) {
  SoundManager& m = Make();
  m.PlaySound(m.menuBG);
  m.StopBG(m.menuBG);
  // The call itself takes the first step, using the last frame's time. The pitch falls by 2 a
  // second, so the 0.1 s frame below brings it from 1.0 to 0.8.
  EXPECT_NEAR(m.menuBG->pitch, 1.0f - 2.0f * engine.time().DeltaTime(), 1e-6f);
  engine.Frame(0.1);
  EXPECT_NEAR(m.menuBG->pitch, 0.8f, 1e-5f);
  // On through 0.6, 0.4 and 0.2 to exactly 0.
  for (int i = 0; i < 4; ++i) engine.Frame(0.1);
  EXPECT_EQ(m.menuBG->pitch, 0.0f);
  EXPECT_TRUE(Playing(m.menuBG)) << "stops only at the start of the next frame";
  engine.Frame(0.1);
  EXPECT_FALSE(Playing(m.menuBG));

  // Slowed again, then restarted midway: plays at normal pitch and keeps playing.
  m.PlaySound(m.menuBG);
  m.StopBG(m.menuBG);
  engine.Frame(0.1);
  // Must cancel the slowing that is under way. Left running, it would need only half a second to
  // silence the music, and the ten frames below last a full one.
  m.PlaySound(m.menuBG);
  for (int i = 0; i < 10; ++i) engine.Frame(0.1);
  EXPECT_EQ(m.menuBG->pitch, 1.0f);
  EXPECT_TRUE(Playing(m.menuBG));
}

TEST_F(SoundFixture, ChangePitchGlidesWhateverTheSwitch) {
  SoundManager& m = Make();
  m.ToggleSound(nullptr);
  m.ChangePitch(m.sanitize, 1.5f, 0.2f);
  // 20 frames are about 0.33 s, longer than the 0.2 s glide, so the pitch must have arrived and
  // stayed there.
  for (int i = 0; i < 20; ++i) engine.Frame(kFrame);
  EXPECT_FLOAT_EQ(m.sanitize->pitch, 1.5f);
}
