/*
 * Checks the message box from Open() to the answer. Opening zooms the box past full size and back
 * while the veil darkens; Submit() and Cancel() start the closing zooms, and the chosen callback
 * fires when those have ended, or at once for a box opened without animation. Answers records the
 * calls, so tests can see which answer came, when, and that it came once.
 */
#include <vector>

#include <gtest/gtest.h>

#include "ui/UISceneFixture.hpp"

namespace {

// Keeps each call as its own entry, so a repeated answer shows up as a second element. The
// callbacks capture `this`, so the object must stay in place for as long as the box may call them.
struct Answers {
  std::vector<bool> submit, cancel;
  PopUp::Callback OnSubmit() {
    return [this](bool v) { submit.push_back(v); };
  }
  PopUp::Callback OnCancel() {
    return [this](bool v) { cancel.push_back(v); };
  }
};

glm::vec3 BoxScale(UIScene& s) { return s.popUp().popUpBox->transform().LocalScale(); }

}  // namespace

TEST(PopUpTest, OpensWithAZoomAndCountsAsOpenAfterTheFirstFifthOfASecond) {
  UIScene s;
  EXPECT_FALSE(s.popUp().canvas->IsActiveAndEnabled()) << "hidden until a message comes";
  // Taken before opening, to compare the veil's red, green and blue later, when only its alpha
  // should have changed.
  const engine::Color veil = s.popUp().panel->color;
  EXPECT_EQ(veil.a, 0.0f);
  Answers a;
  s.popUp().Open("ignored", "Hello", "YES", "NO", false, a.OnSubmit(), a.OnCancel());
  EXPECT_TRUE(s.popUp().canvas->IsActiveAndEnabled());
  EXPECT_EQ(BoxScale(s).z, 0.0f);
  const int open = s.FramesUntil([&] { return s.popUp().IsOpen(); });
  // The first zoom lasts 0.2 s, 12 frames. The box counts as open at the peak of about 1.1, before
  // it settles back to 1.
  EXPECT_GE(open, 11);
  EXPECT_LE(open, 14);
  EXPECT_NEAR(BoxScale(s).x, 1.1f, 0.02f);
  s.Seconds(0.3);
  EXPECT_EQ(BoxScale(s), glm::vec3(1.0f, 1.0f, 0.0f));
  // The veil darkens in its own colour.
  EXPECT_EQ(s.popUp().panel->color, engine::Color(veil.r, veil.g, veil.b, 0.7f));

  s.popUp().Cancel();
  const int closed = s.FramesUntil([&] { return !a.cancel.empty(); });
  // Two zooms of 0.2 s make 24 frames; the lower bound allows one frame of rounding.
  EXPECT_GE(closed, 23);
  // Two chained zooms of 0.2 s; each wait for a finished zoom costs a frame.
  EXPECT_LE(closed, 29);
  // The loop stopped in the very frame of the callback, so the checks from here on show that the
  // box was already hidden and reset by then.
  EXPECT_EQ(a.cancel, std::vector<bool>{true});
  EXPECT_TRUE(a.submit.empty());
  EXPECT_FALSE(s.popUp().IsOpen());
  EXPECT_FALSE(s.popUp().canvas->IsActiveAndEnabled());
  EXPECT_EQ(BoxScale(s), glm::vec3(0.0f));
  EXPECT_EQ(s.popUp().panel->color.a, 0.0f);
}

TEST(PopUpTest, AnEmptyButtonTextHidesThatButton) {
  UIScene s;
  s.popUp().Open("", "THERE WAS A PROBLEM CONNECTING TO NETWORK!", "", "OK", false, nullptr, nullptr);
  EXPECT_FALSE(s.popUp().submit->ActiveSelf());
  EXPECT_TRUE(s.popUp().cancel->ActiveSelf());
  EXPECT_EQ(s.popUp().cancelTextValue->text, "OK");
  // The next message with both texts shows both again; empty callbacks are skipped.
  s.popUp().Open("", "again", "ACCEPT", "SHARE ANYWAY", false, nullptr, nullptr);
  EXPECT_TRUE(s.popUp().submit->ActiveSelf());
  s.Seconds(0.5);
  s.popUp().Submit();
  s.Seconds(0.5);
  EXPECT_FALSE(s.popUp().IsOpen());
}

TEST(PopUpTest, WithoutAnimationItOpensAtOnceAndSubmitAnswersAtOnce) {
  UIScene s;
  Answers a;
  s.popUp().Open("", "now", "YES", "NO", true, a.OnSubmit(), a.OnCancel());
  EXPECT_TRUE(s.popUp().IsOpen());
  EXPECT_EQ(BoxScale(s), glm::vec3(1.0f, 1.0f, 0.0f));
  EXPECT_FLOAT_EQ(s.popUp().panel->color.a, 0.7f);
  s.popUp().Submit();
  // No frame has run since Submit(), so the answer came inside the call. The check after 0.5 s
  // shows that the end of the close does not send it again.
  EXPECT_EQ(a.submit, std::vector<bool>{true});
  s.Seconds(0.5);
  EXPECT_FALSE(s.popUp().IsOpen());
  EXPECT_EQ(a.submit, std::vector<bool>{true});
}

TEST(PopUpTest, OneAnswerPerMessage) {
  UIScene s;
  Answers a;
  s.popUp().Open("", "once", "YES", "NO", false, a.OnSubmit(), a.OnCancel());
  s.Seconds(0.5);
  s.popUp().Submit();
  // Three frames into a close of at least 23, so the calls that follow meet a box that is closing
  // but has not answered. Close(nullptr) must not take the pending callback away either.
  s.Frames(3);
  s.popUp().Submit();
  s.popUp().Cancel();
  s.popUp().Close(nullptr);
  s.Seconds(1.0);
  EXPECT_EQ(a.submit, std::vector<bool>{true});
  EXPECT_TRUE(a.cancel.empty());
  // Buttons of a closed box do nothing.
  s.popUp().Submit();
  s.Seconds(0.5);
  EXPECT_EQ(a.submit, std::vector<bool>{true});
}

TEST(PopUpTest, ANewMessageDuringTheCloseKeepsTheFirstAnswerAndShowsTheSecond) {
  UIScene s;
  Answers first, second;
  s.popUp().Open("", "first", "YES", "NO", false, first.OnSubmit(), first.OnCancel());
  s.Seconds(0.5);
  s.popUp().Submit();
  // Five frames are too few for the close to finish, so the first answer is still pending when the
  // next message opens.
  s.Frames(5);
  s.popUp().Open("", "second", "", "OK", false, second.OnSubmit(), second.OnCancel());
  // Checked without a frame in between: Open() itself delivers the pending answer before the
  // second message takes over.
  EXPECT_EQ(first.submit, std::vector<bool>{true});
  s.Seconds(0.5);
  EXPECT_TRUE(s.popUp().IsOpen());
  EXPECT_EQ(s.popUp().details->text, "second");
  // Full size again, so nothing of the interrupted close goes on shrinking the new message.
  EXPECT_EQ(BoxScale(s), glm::vec3(1.0f, 1.0f, 0.0f));
  s.popUp().Cancel();
  s.Seconds(0.5);
  EXPECT_EQ(second.cancel, std::vector<bool>{true});
  EXPECT_EQ(first.submit, std::vector<bool>{true});
}
