/*
 * Checks how the page manager swaps one page for another under the page canvas. Show() raises the
 * loading panel over 0.3 s, asks the old page to close, and puts the new page in once the answer
 * comes; the panel then fades out over another 0.3 s. The pages are TestPage templates that answer
 * at once or keep the callback, so a test can hold a change open. Frames drive the fades, while an
 * answer swaps the page within the call itself.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/UIPage.hpp"
#include "ui/UISceneFixture.hpp"

namespace {

engine::GameObject& LoadingPanel(UIScene& s) { return s.ui().iLoadingPanel->gameObject(); }

// Pages under the page canvas, by name (the loading panel left out).
std::vector<std::string> PagesOnCanvas(UIScene& s) {
  std::vector<std::string> names;
  for (auto* child : s.ui().UICanvas->transform().Children()) {
    // A destroyed object remains a child until its destruction is carried out, so pages already on
    // their way out are skipped.
    if (&child->gameObject() == &LoadingPanel(s) || child->gameObject().IsDestroyRequested()) continue;
    names.push_back(child->gameObject().name);
  }
  return names;
}

}  // namespace

TEST(PageManagerTest, StartsOnTheMenuWithoutAFade) {
  UIScene s;
  engine::GameObject* menu = s.ui().currentActivePage.Get();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->name, PageLayout::kMenu);
  EXPECT_TRUE(menu->ActiveInHierarchy());
  EXPECT_EQ(menu->transform().Parent(), &s.ui().UICanvas->transform());
  EXPECT_NE(menu->GetComponent<UIPage>(), nullptr);
  EXPECT_FALSE(LoadingPanel(s).ActiveSelf());
  EXPECT_FALSE(s.ui().IsChanging());
}

TEST(PageManagerTest, APageThatAnswersAtOnceIsCurrentAfterTheFadeInAndThePanelGoesAfterTheFadeOut) {
  UIScene s;
  // A handle rather than a pointer, because it turns false once the object is destroyed and can
  // still be tested then.
  engine::Handle<engine::GameObject> menu = s.ui().currentActivePage;
  // The loading panel shows even though the caller asks for none.
  s.ui().Show(s.manicure, true, false);
  EXPECT_TRUE(LoadingPanel(s).ActiveSelf());
  EXPECT_EQ(LoadingPanel(s).transform().SiblingIndex(), s.ui().UICanvas->transform().ChildCount() - 1);
  EXPECT_EQ(s.ui().iLoadingPanel->color.a, 0.0f);

  // -1 means not seen yet. The panel is watched only after the swap, and if either event never
  // comes within 60 frames its -1 fails the lower bound below.
  int swapFrame = -1, goneFrame = -1;
  float alphaAtSwap = -1.0f;
  for (int frame = 1; frame <= 60 && goneFrame < 0; ++frame) {
    s.engine.Frame(UIScene::kFrame);
    if (swapFrame < 0 && s.CurrentPageName() == "ManicureScreen") {
      swapFrame = frame;
      alphaAtSwap = s.ui().iLoadingPanel->color.a;
    }
    if (swapFrame > 0 && !LoadingPanel(s).ActiveSelf()) goneFrame = frame;
  }
  // 0.3 s and 0.6 s at 60 frames a second, give or take a frame of rounding.
  EXPECT_GE(swapFrame, 17);
  EXPECT_LE(swapFrame, 19);
  EXPECT_GE(goneFrame, 35);
  EXPECT_LE(goneFrame, 38);
  EXPECT_FLOAT_EQ(alphaAtSwap, 1.0f);
  EXPECT_FALSE(menu) << "the old page is destroyed once it agreed";

  engine::GameObject& page = *s.ui().currentActivePage.Get();
  EXPECT_EQ(page.name, s.manicure.name);
  EXPECT_EQ(page.transform().Parent(), &s.ui().UICanvas->transform());
  // The template leaves its root at (5, 5, 0) with a sizeDelta of 40 by 40, so these zeros can
  // only come from the manager's own reset.
  EXPECT_EQ(page.transform().LocalPosition(), glm::vec3(0.0f));
  EXPECT_EQ(page.GetComponent<engine::UIRect>()->OffsetMin(), glm::vec2(0.0f));
  EXPECT_EQ(page.GetComponent<engine::UIRect>()->OffsetMax(), glm::vec2(0.0f));
  EXPECT_NE(page.GetComponent<UIPage>(), nullptr);
  EXPECT_EQ(PagesOnCanvas(s), std::vector<std::string>{"ManicureScreen"});
}

TEST(PageManagerTest, WithoutDestroyTheOldPageStaysActive) {
  UIScene s;
  engine::Handle<engine::GameObject> menu = s.ui().currentActivePage;
  s.ui().Show(s.purchase, false, true);
  // 60 frames, well past the 36 or so that a whole change takes.
  s.Seconds(1.0);
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->ActiveSelf());
  EXPECT_EQ(s.CurrentPageName(), PageLayout::kPurchase);
}

TEST(PageManagerTest, TheChangeWaitsForTheOldPagesAnswer) {
  UIScene s;
  s.ShowAndSettle(PageTemplate("SlowPage", false));
  TestPage* slow = s.ui().currentActivePage->GetComponent<TestPage>();
  s.ui().Show(s.finalResult, true, false);
  s.Seconds(2.0);
  // 120 frames passed with the panel fully dark, yet the page was asked once, not again on each
  // frame of waiting.
  EXPECT_EQ(slow->requests, 1);
  EXPECT_EQ(s.CurrentPageName(), "SlowPage");
  EXPECT_TRUE(LoadingPanel(s).ActiveSelf());
  EXPECT_FLOAT_EQ(s.ui().iLoadingPanel->color.a, 1.0f);

  // Copied out first, since the answer lets the manager destroy SlowPage, and the `kept` member
  // goes with it.
  auto answer = slow->kept;
  answer(true);
  EXPECT_EQ(s.CurrentPageName(), "FinalResultPage");
  answer(true);  // a second answer changes nothing
  const int gone = s.FramesUntil([&] { return !LoadingPanel(s).ActiveSelf(); });
  // Only the 0.3 s fade-out is left, 18 frames, because the fade-in ended long before the answer.
  EXPECT_GE(gone, 17);
  EXPECT_LE(gone, 19);
  EXPECT_EQ(PagesOnCanvas(s), std::vector<std::string>{"FinalResultPage"});
}

TEST(PageManagerTest, OnePageEvenWhenSeveralComponentsAnswer) {
  UIScene s;
  // Three TestPage components sit on the one root. If each answer made a page, PedicureScreen
  // would be listed more than once below.
  s.ShowAndSettle(PageTemplate("Chatty", true, 3));
  s.ShowAndSettle(s.pedicure);
  EXPECT_EQ(PagesOnCanvas(s), std::vector<std::string>{"PedicureScreen"});
}

TEST(PageManagerTest, AShowDuringAChangeRunsAfterIt) {
  UIScene s;
  s.ui().Show(s.manicure, true, false);
  // 5 frames fall inside the 18-frame fade-in, so the second Show() arrives while the first change
  // is under way.
  s.Frames(5);
  s.ui().Show(s.pedicure, true, false);
  // Manicure has to appear first: the later request must neither replace the running one nor be
  // lost.
  s.FramesUntil([&] { return s.CurrentPageName() == "ManicureScreen"; });
  EXPECT_EQ(s.FramesUntil([&] { return s.CurrentPageName() == "PedicureScreen"; }) > 0, true);
  s.FramesUntil([&] { return !s.ui().IsChanging(); });
  s.Frames(1);
  EXPECT_EQ(PagesOnCanvas(s), std::vector<std::string>{"PedicureScreen"});
  EXPECT_FALSE(LoadingPanel(s).ActiveSelf());
}

TEST(PageManagerTest, WithNoCurrentPageTheNewPageStillComes) {
  UIScene s;
  s.engine.scene().Destroy(*s.ui().currentActivePage.Get());
  // The frame carries out the destruction, so the manager finds no page to ask. If it waited for
  // an answer all the same, ShowAndSettle() would run out its 600 frames and the name check would
  // fail.
  s.Frames(1);
  s.ShowAndSettle(s.manicure);
  EXPECT_EQ(s.CurrentPageName(), "ManicureScreen");
  EXPECT_FALSE(LoadingPanel(s).ActiveSelf());
}
