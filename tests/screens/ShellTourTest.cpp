// A tour of the shell in an offscreen window, as a player taps through it: the menu with its
// coins, the item shop, the free gift, the final result, the end-of-visit page and the rating
// prompt. Each stop is written as a picture ($NAIL_SHOT_DIR, else a temporary folder).
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/RateService.hpp"
#include "layout/GameOverLayout.hpp"
#include "layout/GameSceneFixture.hpp"
#include "layout/IncentiveLayout.hpp"
#include "layout/PageLayout.hpp"
#include "economy/IncentivePopUp.hpp"
#include "platform/Renderer.hpp"
#include "platform/ui/Label.hpp"
#include "ui/PopUp.hpp"

namespace {

// WCAG relative luminance of an sRGB colour (0..1 channels), and the contrast of two.
double Luminance(double r, double g, double b) {
  auto f = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * f(r) + 0.7152 * f(g) + 0.0722 * f(b);
}
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Drawing each frame offscreen is what costs here; the waits between taps run in tenth-second
// frames (every animation of the shell is timed, not counted in frames).
class ShellTour : public GameSceneFixture {
 protected:
  void Skip(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) engine->Frame(0.1);
  }

  // Draws the present frame and checks every caption under `root` against what is drawn behind
  // it: the most common colour inside the caption's rect (the face it sits on; the glyphs cover
  // less of it) must differ from the caption's colour by at least 3:1.
  void ExpectReadableLabels(engine::GameObject& root) {
    renders->DrawFrame(*engine);
    std::vector<std::uint8_t> pixels;
    glm::ivec2 size{0};
    ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
    int checked = 0;
    for (engine::Label* label : LabelsUnder(root)) {
      const engine::Rect r = label->ElementRect()->ScreenRect();
      std::map<int, std::array<double, 4>> buckets;  // quantised colour → summed r, g, b and count
      for (int y = std::max(0, static_cast<int>(r.min.y)); y < std::min(size.y, static_cast<int>(r.Max().y)); ++y) {
        for (int x = std::max(0, static_cast<int>(r.min.x)); x < std::min(size.x, static_cast<int>(r.Max().x)); ++x) {
          const std::uint8_t* p = &pixels[(static_cast<size_t>(size.y - 1 - y) * size.x + x) * 4];
          auto& b = buckets[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
          b[0] += p[0];
          b[1] += p[1];
          b[2] += p[2];
          b[3] += 1.0;
        }
      }
      if (buckets.empty()) continue;
      const auto& back = std::max_element(buckets.begin(), buckets.end(), [](const auto& a, const auto& b) {
                           return a.second[3] < b.second[3];
                         })->second;
      const double face = Luminance(back[0] / back[3] / 255.0, back[1] / back[3] / 255.0, back[2] / back[3] / 255.0);
      const engine::Color c = label->DrawColor();
      const double text = Luminance(c.r, c.g, c.b);
      EXPECT_GE(Contrast(face, text), 3.0) << "\"" << label->text << "\" (" << label->gameObject().name << ") on "
                                            << root.name;
      ++checked;
    }
    EXPECT_GT(checked, 0);
  }

  static std::vector<engine::Label*> LabelsUnder(engine::GameObject& o) {
    std::vector<engine::Label*> out;
    if (!o.ActiveSelf()) return out;
    // A shadow copy under a caption is drawn to lift it, not to be read.
    const bool shadow = o.name.size() > 6 && o.name.compare(o.name.size() - 6, 6, "Shadow") == 0;
    if (auto* label = o.GetComponent<engine::Label>(); label && !shadow && !label->text.empty() && label->color.a > 0.99f) {
      out.push_back(label);
    }
    for (engine::Transform* child : o.transform().Children()) {
      for (engine::Label* l : LabelsUnder(child->gameObject())) out.push_back(l);
    }
    return out;
  }
};

std::string LabelUnder(engine::GameObject* o, const std::string& child) {
  if (!o) return "";
  engine::Transform* t = o->transform().Find(child);
  const engine::Label* label = t ? t->gameObject().GetComponent<engine::Label>() : nullptr;
  return label ? label->text : "";
}

TEST_F(ShellTour, MenuShopFreeGiftResultEndOfVisitAndRatingPrompt) {
  std::string error;
  if (!OpenOffscreen(error)) GTEST_SKIP() << "The offscreen video driver cannot start here: " << error;
  // Emma's visit with every step done, so Play goes straight to her result; coins to spend; the
  // rating prompt last offered a day ago.
  seed = [](engine::Store& s) {
    s.SetInt("VIRTUAL_CURRENCY", 175);
    s.SetInt("MANICURE_STEP", 6);
    s.SetInt("PEDICURE_STEP", 6);
    s.SetInt("MANICURE_COMPLETE", 1);
    s.SetString("DAILY_RATE_TIME", "2024_3_6_9_5_0");
  };
  Start();
  Skip(1.0);
  EXPECT_EQ(LabelUnder(FindActive("CoinDisplay"), "Balance"), "175");
  Shot("menu");
  ExpectReadableLabels(*UI::Instance->currentActivePage);

  // The settings, their reset question and the exit question.
  ASSERT_TRUE(TapButton("SettingsButton"));
  Skip(0.2);
  Shot("settings");
  ASSERT_TRUE(TapButton("ResetButton"));
  Skip(1.0);
  ASSERT_TRUE(PopUp::Instance->IsOpen());
  ExpectReadableLabels(*PopUp::Instance->popUpBox);
  Shot("reset_question");
  ASSERT_TRUE(TapButton("Cancel"));
  Skip(1.0);
  engine->input().PushKey(engine::Key::Back);
  Skip(1.0);
  ASSERT_TRUE(PopUp::Instance->IsOpen());
  ExpectReadableLabels(*PopUp::Instance->popUpBox);
  Shot("exit_question");
  ASSERT_TRUE(TapButton("Cancel"));
  Skip(1.0);
  ASSERT_FALSE(PopUp::Instance->IsOpen());

  ASSERT_TRUE(TapButton("ShopButton"));
  Skip(1.0);
  ASSERT_EQ(CurrentPage(), PageLayout::kPurchase);
  Skip(0.5);
  Shot("item_shop");
  ExpectReadableLabels(*UI::Instance->currentActivePage);

  ASSERT_TRUE(TapButton("BackButton"));
  Skip(2.0);
  ASSERT_EQ(CurrentPage(), PageLayout::kMenu);

  ASSERT_TRUE(TapButton("FreeGiftButton"));
  Skip(0.8);
  ASSERT_NE(FindActive(IncentiveLayout::kFreeGiftPanel), nullptr);
  Shot("free_gift");
  ExpectReadableLabels(*FindActive(IncentiveLayout::kFreeGiftPanel));
  ASSERT_TRUE(TapButton("GiftBox"));
  Skip(1.6);
  EXPECT_EQ(store->GetInt("VIRTUAL_CURRENCY"), 195);
  Shot("free_gift_opened");
  ExpectReadableLabels(*FindActive(IncentiveLayout::kFreeGiftPanel));
  ASSERT_TRUE(TapButton("BackButton"));
  Skip(0.6);
  EXPECT_EQ(FindActive(IncentiveLayout::kFreeGiftPanel), nullptr);
  EXPECT_EQ(FindActive("FreeGiftButton"), nullptr) << "the gift was taken: it waits six hours now";

  // The end-of-visit page of this run is the rating rule's second ask.
  RateService::RATE_SHOW_COUNT = 1;
  PressPlay();
  Skip(2.0);
  ASSERT_EQ(CurrentPage(), PageLayout::kFinalResult);
  Shot("result");
  ExpectReadableLabels(*UI::Instance->currentActivePage);

  ASSERT_TRUE(TapButton("NextClientButton"));
  Skip(1.4);
  ASSERT_EQ(CurrentPage(), GameOverLayout::kPage);
  EXPECT_NE(FindActive("UnlockItemOffer"), nullptr) << "195 coins buy a surprise item";
  EXPECT_EQ(FindActive("FreeGiftOffer"), nullptr) << "the free gift was taken on the menu";
  EXPECT_EQ(FindActive("VideoOffer"), nullptr) << "no video can be had";
  Shot("game_over");
  ExpectReadableLabels(*UI::Instance->currentActivePage);

  Skip(1.0);
  ASSERT_TRUE(PopUp::Instance && PopUp::Instance->IsOpen());
  EXPECT_EQ(PopUp::Instance->details->text, RateService::kQuestion);
  Shot("rating_prompt");
  ExpectReadableLabels(*PopUp::Instance->popUpBox);

  // The coin offer and its message, over the end-of-visit page.
  ASSERT_TRUE(TapButton("Cancel"));
  Skip(1.0);
  ASSERT_TRUE(TapButton("CoinDisplay"));
  Skip(1.0);
  ASSERT_TRUE(IncentivePopUp::Instance->IsCoinOfferShown());
  ExpectReadableLabels(*IncentivePopUp::Instance->coinPopUpBox);
  Shot("coin_offer");
  ASSERT_TRUE(TapButton("CoinButton"));
  Skip(1.0);
  ExpectReadableLabels(*IncentivePopUp::Instance->popUpBox);
  Shot("coin_message");
}

}  // namespace
