// The band that tells the player their progress is not being saved, in the real game scene.
#include <string>

#include <gtest/gtest.h>

#include "layout/GameSceneFixture.hpp"
#include "platform/MemoryStore.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"

namespace {

class UISaveNotice : public GameSceneFixture {
 protected:
  engine::GameObject* Band() {
    for (engine::Canvas* canvas : engine::Canvas::InPointerOrder()) {
      if (engine::GameObject* band = Find(canvas->gameObject(), "SaveNotice")) return band;
    }
    return nullptr;
  }
};

TEST_F(UISaveNotice, ShowsWhyProgressIsNotSavedForAsLongAsItLasts) {
  std::string error;
  if (!OpenOffscreen(error)) GTEST_SKIP() << "The offscreen video driver cannot start here: " << error;
  Start();
  // The test's store stands in for one that cannot save.
  auto* memory = dynamic_cast<engine::MemoryStore*>(store);
  ASSERT_NE(memory, nullptr);
  engine::GameObject* band = Band();
  ASSERT_NE(band, nullptr);
  EXPECT_FALSE(band->ActiveSelf()) << "nothing to tell while progress is saved";

  memory->SetSaveProblem("Progress is not being saved: the save folder is read-only.");
  Frame();
  EXPECT_TRUE(band->ActiveInHierarchy());
  engine::Label* message = Find(*band, "Message")->GetComponent<engine::Label>();
  EXPECT_EQ(message->text, "Progress is not being saved: the save folder is read-only.");
  // On top of the menu, inside the screen, along its top edge.
  const engine::Rect rect = band->GetComponent<engine::UIRect>()->ScreenRect();
  EXPECT_NEAR(rect.Max().y, 960.0f, 1.0f);
  EXPECT_GE(rect.min.y, 880.0f);
  glm::ivec2 size{0};
  Screenshot("ui_save_notice", size);

  memory->SetSaveProblem("");
  Frame();
  EXPECT_FALSE(band->ActiveSelf()) << "gone once saving works again";
}

}  // namespace
