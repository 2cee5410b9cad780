/*
 * Drives a progress bar and a progress ring through a small engine scene, one frame at a time. The
 * bar tests save two step numbers, ask the bar to update, then read the label at once and the
 * slider some frames later. The ring test hands a value and a text straight to its view. In both,
 * the text jumps while the graphic glides, so the expected values depend on how many frames have
 * run.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Client.hpp"
#include "core/Controller.hpp"
#include "core/LevelController.hpp"
#include "core/Step.hpp"
#include "platform/Engine.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/UIRect.hpp"
#include "util/UIProgressBarView.hpp"
#include "util/UIRadialProgressBarView.hpp"

namespace {

// Durations are counted in frames of this length: 15 make a quarter second, 30 a half.
constexpr double kFrame = 1.0 / 60.0;

// The hub with its level controller, a client of 7 manicure and 5 pedicure steps, and a bar.
struct ProgressFixture : ::testing::Test {
  engine::Engine engine;
  // The client keeps pointers into both vectors, so neither may be resized after SetUp.
  std::vector<ManicureStep> manicure = std::vector<ManicureStep>(7);
  std::vector<PedicureStep> pedicure = std::vector<PedicureStep>(5);
  Client client;
  UIProgressBarView* bar = nullptr;
  engine::Slider* slider = nullptr;
  engine::Label* caption = nullptr;

  void SetUp() override {
    for (auto& s : manicure) client.manicureSteps.push_back(&s);
    for (auto& s : pedicure) client.pedicureSteps.push_back(&s);
    engine.scene().BeginBuild();
    auto& hub = engine.scene().CreateObject("Controller");
    hub.AddComponent<Controller>();
    hub.AddComponent<LevelController>();
    auto& barObject = engine.scene().CreateObject("ProgressBar");
    barObject.AddComponent<engine::UIRect>();
    slider = &barObject.AddComponent<engine::Slider>();
    caption = &engine.scene().CreateObject("Caption", barObject).AddComponent<engine::Label>();
    bar = &barObject.AddComponent<UIProgressBarView>();
    bar->slider = slider;
    bar->sliderText = caption;
    engine.scene().EndBuild();
    engine.Frame(kFrame);
    Controller::Level()->client = &client;
  }
  void Store(int manicureStep, int pedicureStep) {
    engine.store().SetInt("MANICURE_STEP", manicureStep);
    engine.store().SetInt("PEDICURE_STEP", pedicureStep);
  }
};

}  // namespace

TEST_F(ProgressFixture, ShowsFinishedStepsOfBothListsAndGlidesThere) {
  struct Case {
    int manicureStep, pedicureStep;
    float done;
    std::string caption;
  };
  // Saved numbers start at 1 and name the next step, so done is one less for each list: 8 and 3
  // give 7 + 2 = 9. Each case glides from where the last one ended, both up and down.
  const Case cases[] = {{8, 3, 9, "9/12"}, {1, 1, 0, "0/12"}, {8, 6, 12, "12/12"}, {4, 1, 3, "3/12"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    Store(c.manicureStep, c.pedicureStep);
    const float before = slider->Value();
    bar->UpdateProgressBar();
    EXPECT_EQ(caption->text, c.caption) << "the caption changes at once";
    EXPECT_EQ(slider->MaxValue(), 12.0f);
    for (int i = 0; i < 15; ++i) engine.Frame(kFrame);
    if (before != c.done) {
      EXPECT_NE(slider->Value(), c.done) << "still gliding after a quarter second";
    }
    // With the 15 frames above this makes 31, about 0.52 s, by which time the glide must be over.
    for (int i = 0; i < 16; ++i) engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(slider->Value(), c.done);
  }
}

TEST_F(ProgressFixture, AnUnsetStoreShowsNothingDoneRatherThanANegativeCount) {
  bar->UpdateProgressBar();
  EXPECT_EQ(caption->text, "0/12");
}

TEST_F(ProgressFixture, TheFirstBarEnabledIsTheInstance) {
  auto& other = engine.scene().CreateObject("OtherBar").AddComponent<UIProgressBarView>();
  ASSERT_TRUE(other.IsActiveAndEnabled());
  EXPECT_EQ(UIProgressBarView::instance.Get(), bar);
}

TEST(ProgressRadialTest, TheRingGlidesToTheLatestValueWhileTheCaptionChangesAtOnce) {
  engine::Engine engine;
  engine.scene().BeginBuild();
  auto& ringObject = engine.scene().CreateObject("Ring");
  auto& ring = ringObject.AddComponent<engine::Image>();
  ring.fillMethod = engine::FillMethod::Radial360;
  ring.fillAmount = 0.8f;
  auto& text = engine.scene().CreateObject("Time", ringObject).AddComponent<engine::Label>();
  auto& view = ringObject.AddComponent<UIRadialProgressBarView>();
  // Linked before EndBuild, because enabling the view there empties the ring from 0.8 to 0.
  view.fillImage = &ring;
  view.timeText = &text;
  engine.scene().EndBuild();
  EXPECT_EQ(ring.fillAmount, 0.0f) << "empty when enabled";

  view.SetValue(0.9f, "3");
  EXPECT_EQ(text.text, "3");
  engine.Frame(kFrame);
  engine.Frame(kFrame);
  // Only two frames into the glide to 0.9, this target must replace the old one, or the ring would
  // not rest at 0.25.
  view.SetValue(0.25f, "2");
  EXPECT_EQ(text.text, "2");
  for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
  EXPECT_FLOAT_EQ(ring.fillAmount, 0.25f);
}
