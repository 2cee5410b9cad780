// The client preview of the main menu: hairstyle, hair colour and dress from the store, the skin
// of the current client, and the blink.
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Controller.hpp"
#include "core/LevelController.hpp"
#include "layout/MenuLayout.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/MemoryStore.hpp"
#include "platform/Random.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "screens/UIMenuCharacterView.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The progression hub with its level controller, and the menu's client preview, built inactive
// so a test can change the store or the client between the level controller's start (which
// repairs stored values and picks the client) and the preview's.
class MenuClientPreview : public ::testing::Test {
 protected:
  std::unique_ptr<engine::Engine> engine;
  engine::Store* store = nullptr;
  LevelController* level = nullptr;
  UIMenuCharacterView* view = nullptr;

  void SetUp() override {
    engine::Log::SetQuiet(true);
    auto memory = std::make_unique<engine::MemoryStore>();
    store = memory.get();
    engine = std::make_unique<engine::Engine>(std::move(memory), 1234u);
    engine->RegisterScene(0, [this](engine::Scene& s) {
      engine::GameObject& hub = s.CreateObject("Controller");
      hub.AddComponent<Controller>();
      level = &s.CreateObject("LevelController", hub).AddComponent<LevelController>();
      engine::GameObject& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<engine::Canvas>();
      view = &MenuLayout::ClientPreview(canvas, 300.0f);
      view->gameObject().SetActive(false);
    });
    engine->LoadSceneNow(0);
    engine->Frame(kFrame);
  }

  void TearDown() override {
    engine.reset();
    engine::Log::SetQuiet(false);
  }

  void ShowPreview() {
    view->gameObject().SetActive(true);
    engine->Frame(kFrame);
  }

  static engine::GameObject& ObjectOf(engine::GameObject* o) { return *o; }
  static engine::GameObject& ObjectOf(engine::Component* c) { return c->gameObject(); }

  // The position of the only shown item, or -1 when none or several are shown.
  template <class T>
  static int OnlyShown(const std::vector<engine::Handle<T>>& items) {
    int shown = -1;
    for (size_t i = 0; i < items.size(); ++i) {
      if (!ObjectOf(items[i].Get()).ActiveSelf()) continue;
      if (shown >= 0) return -1;
      shown = static_cast<int>(i);
    }
    return shown;
  }

  bool EyesShut() const { return view->closeEye->gameObject().ActiveSelf(); }
};

struct LookCase {
  const char* name;
  int hair, dress;             // stored
  int shownHair, shownDress;   // -1: none shown
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class MenuClientLook : public MenuClientPreview, public ::testing::WithParamInterface<LookCase> {};

TEST_P(MenuClientLook, ShowsTheStoredHairstyleInTheColourOfTheDressShown) {
  const LookCase& c = GetParam();
  store->SetInt("CLIENT_HAIR", c.hair);
  store->SetInt("CLIENT_DRESS", c.dress);
  ShowPreview();
  ASSERT_EQ(view->hairs.size(), 3u);
  ASSERT_EQ(view->dresses.size(), 4u);
  EXPECT_EQ(OnlyShown(view->hairs), c.shownHair);
  EXPECT_EQ(OnlyShown(view->dresses), c.shownDress);
  if (c.shownHair >= 0) {
    const engine::Color expected = view->hairColors[static_cast<size_t>(c.shownDress)];
    const engine::Color tint = view->hairs[static_cast<size_t>(c.shownHair)]->color;
    EXPECT_EQ(tint.r, expected.r);
    EXPECT_EQ(tint.g, expected.g);
    EXPECT_EQ(tint.b, expected.b);
  }
}

INSTANTIATE_TEST_SUITE_P(
    MenuStoredLooks, MenuClientLook,
    ::testing::Values(LookCase{"ThirdHairFourthDress", 2, 3, 2, 3}, LookCase{"FirstOfEach", 0, 0, 0, 0},
                      LookCase{"DressAboveTheArtShowsTheLast", 1, 9, 1, 3},
                      LookCase{"NegativeDressShowsTheFirst", 1, -4, 1, 0},
                      LookCase{"UnknownHairstyleHidesAllHair", 5, 2, -1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuClientPreview, TheHairColoursDifferByDress) {
  // One colour per storable dress index, and no two dresses share one.
  ASSERT_EQ(view->hairColors.size(), 4u);
  for (size_t a = 0; a < view->hairColors.size(); ++a) {
    for (size_t b = a + 1; b < view->hairColors.size(); ++b) {
      const engine::Color& x = view->hairColors[a];
      const engine::Color& y = view->hairColors[b];
      EXPECT_FALSE(x.r == y.r && x.g == y.g && x.b == y.b) << a << " and " << b;
    }
  }
}

struct SkinCase {
  const char* name;
  const char* skin;
  engine::Sprite UIMenuCharacterView::*bodySprite;     // null: the layout's sprites stay
  engine::Sprite UIMenuCharacterView::*closeEyeSprite;
};

void PrintTo(const SkinCase& c, std::ostream* os) { *os << c.name; }

class MenuClientSkin : public MenuClientPreview, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(MenuClientSkin, DrawsTheBodyAndLidsOfTheClientsSkin) {
  const SkinCase& c = GetParam();
  ASSERT_NE(level->GetClient(), nullptr);
  level->GetClient()->skinColor = c.skin;
  // The layout's own pair, distinct from every skin's, shows whether the view left it alone.
  const engine::Sprite laidOutBody{"layout_body.svg"};
  const engine::Sprite laidOutEyes{"layout_eyes.svg"};
  view->body->sprite = laidOutBody;
  view->closeEye->sprite = laidOutEyes;
  ShowPreview();
  EXPECT_EQ(view->body->sprite, c.bodySprite ? view->*c.bodySprite : laidOutBody);
  EXPECT_EQ(view->closeEye->sprite, c.closeEyeSprite ? view->*c.closeEyeSprite : laidOutEyes);
}

INSTANTIATE_TEST_SUITE_P(
    MenuSkins, MenuClientSkin,
    ::testing::Values(
        SkinCase{"White", "WHITE_SKIN", &UIMenuCharacterView::whiteBodySprite, &UIMenuCharacterView::whiteCloseEyeSprite},
        SkinCase{"Brown", "BROWN_SKIN", &UIMenuCharacterView::brownBodySprite, &UIMenuCharacterView::brownCloseEyeSprite},
        SkinCase{"Black", "BLACK_SKIN", &UIMenuCharacterView::blackBodySprite, &UIMenuCharacterView::blackCloseEyeSprite},
        SkinCase{"Unknown", "GREEN_SKIN", nullptr, nullptr}, SkinCase{"Empty", "", nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuClientPreview, BlinksForAShortMomentAfterRandomOpenSpellsFromTheEnginesRandom) {
  // Frame-by-frame record of the lids over 20 simulated seconds, from a freshly loaded scene
  // whose random source starts at `seed`.
  auto record = [this](unsigned seed) {
    TearDown();
    SetUp();
    engine->random().Seed(seed);
    view->gameObject().SetActive(true);
    std::vector<bool> shut;
    for (int frame = 0; frame < 20 * 60; ++frame) {
      engine->Frame(kFrame);
      shut.push_back(EyesShut());
    }
    return shut;
  };
  const std::vector<bool> shut = record(77u);
  ASSERT_FALSE(shut.front()) << "the eyes open on the first frame";

  struct Spell {
    bool shut;
    int frames;
  };
  std::vector<Spell> spells;
  for (bool s : shut) {
    if (spells.empty() || spells.back().shut != s) spells.push_back({s, 0});
    ++spells.back().frames;
  }
  spells.pop_back();  // the last spell is cut off by the end of the record
  ASSERT_GE(spells.size(), 7u) << "at most 5 s open and 0.15 s shut: 20 s hold several blinks";

  std::set<int> openLengths;
  for (const Spell& s : spells) {
    const double seconds = s.frames / 60.0;
    if (s.shut) {
      EXPECT_NEAR(seconds, 0.15, 1.5 * kFrame);
    } else {
      // The first spell also holds the frame in which the eyes opened.
      const double slack = &s == &spells.front() ? 2.5 * kFrame : 1.5 * kFrame;
      EXPECT_GE(seconds, 2.0 - slack);
      EXPECT_LE(seconds, 5.0 + slack);
      openLengths.insert(s.frames);
    }
  }
  EXPECT_GT(openLengths.size(), 2u) << "the eyes stay open for different times";
  // The spells come from the engine's random source: its seed replays them, another seed does not.
  EXPECT_EQ(record(77u), shut);
  EXPECT_NE(record(78u), shut);
}

TEST_F(MenuClientPreview, AShownAgainPreviewOpensItsEyesAndKeepsBlinking) {
  ShowPreview();
  for (int frame = 0; frame < 6 * 60 && !EyesShut(); ++frame) engine->Frame(kFrame);
  ASSERT_TRUE(EyesShut()) << "a blink comes within 5 s";
  // Hidden in the middle of a blink: its routine stops with the object.
  view->gameObject().SetActive(false);
  engine->Frame(kFrame);
  view->gameObject().SetActive(true);
  engine->Frame(kFrame);
  EXPECT_FALSE(EyesShut());
  bool blinked = false;
  for (int frame = 0; frame < 6 * 60 && !blinked; ++frame) {
    engine->Frame(kFrame);
    blinked = EyesShut();
  }
  EXPECT_TRUE(blinked);
}

}  // namespace
