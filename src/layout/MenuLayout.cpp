#include "layout/MenuLayout.hpp"

#include "layout/UIKit.hpp"
#include "screens/UIMenu.hpp"
#include "services/SoundManager.hpp"
#include "services/UISound.hpp"

namespace {

const glm::vec2 kBottom{0.5f, 0.0f};
const glm::vec2 kCentre{0.5f, 0.5f};
const glm::vec2 kTopLeft{0.0f, 1.0f};
const glm::vec2 kTopRight{1.0f, 1.0f};

// Round buttons: the icon sits on the face, 2 px above the art's centre (face centre (80, 78)).
engine::Button& RoundButton(engine::GameObject& parent, const char* name, const char* icon, glm::vec2 anchor,
                            glm::vec2 offset, std::function<void()> click) {
  engine::Button& button = UIKit::Press(parent, name, "ui_button_round.svg", anchor, offset, {160.0f, 160.0f}, std::move(click));
  UIKit::Picture(button.gameObject(), "Icon", icon, kCentre, {0.0f, 2.0f}, {96.0f, 96.0f});
  return button;
}

void PlaySound(SoundManager::Source SoundManager::*slot) {
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->*slot);
}

void BuildMenu(engine::GameObject& root) {
  auto& rect = root.AddComponent<engine::UIRect>();
  rect.Stretch();
  auto& menu = root.AddComponent<UIMenu>();
  engine::Handle<UIMenu> self(&menu);

  engine::Image& backdrop =
      UIKit::Picture(root, "Backdrop", "ui_menu_background.svg", kCentre, {0.0f, 0.0f}, {1080.0f, 1920.0f});
  // The backdrop takes taps, so nothing on the salon table behind the menu reacts to them.
  backdrop.raycastTarget = true;

  // The title hangs in the arched mirror (x 540, y 200..760 of the art, counted from the top).
  engine::GameObject& logo = UIKit::Element(root, "Logo", {0.5f, 1.0f}, {0.0f, -480.0f}, {520.0f, 460.0f}).gameObject();
  UIKit::Text(logo, "Title", "Nail", 150.0f, UIKit::kRose, kCentre, {0.0f, 70.0f}, {520.0f, 170.0f});
  UIKit::Text(logo, "Title2", "Salon", 130.0f, UIKit::kPlum, kCentre, {0.0f, -80.0f}, {520.0f, 150.0f});
  menu.logo = &logo;

  // The home section sits on the calm wainscot band at the bottom (y 0..680).
  engine::GameObject& home = UIKit::Fill(root, "MainMenu").gameObject();
  menu.mainMenuHolder = &home;
  menu.levelText = &UIKit::Text(home, "LevelText", "Level 1", 96.0f, UIKit::kPlum, kBottom, {0.0f, 590.0f}, {600.0f, 120.0f});
  menu.currentLevel = menu.levelText;

  // Play: the pink pill scaled as a whole, which keeps its end caps round.
  engine::Button& play = UIKit::Press(home, "PlayButton", "ui_button.svg", kBottom, {0.0f, 350.0f}, {420.0f, 150.0f}, [self] {
    if (UIMenu* m = self.Get()) m->Play();
  });
  play.transform().SetLocalScale({1.45f, 1.45f, 1.0f});
  UIKit::Picture(play.gameObject(), "Icon", "icon_play.svg", kCentre, {-95.0f, 5.0f}, {80.0f, 80.0f});
  UIKit::Text(play.gameObject(), "Label", "PLAY", 72.0f, UIKit::kWhite, kCentre, {35.0f, 5.0f}, {220.0f, 100.0f});

  // The sound switch: the icon shows the stored state from the first frame on.
  auto& sound = root.AddComponent<UISound>();
  sound.soundOnSprite = engine::Sprite{"icon_sound_on.svg"};
  sound.soundOffSprite = engine::Sprite{"icon_sound_off.svg"};
  engine::Button& soundButton = RoundButton(root, "SoundButton", "icon_sound_on.svg", kTopLeft, {130.0f, -130.0f}, [] {
    SoundManager* sounds = SoundManager::Instance.Get();
    if (!sounds) return;
    sounds->ToggleSound([](bool on) {
      PlaySound(&SoundManager::button);
      UISound::UpdateSoundIcon(on);
    });
  });
  sound.soundImage = soundButton.gameObject().transform().Find("Icon")->gameObject().GetComponent<engine::Image>();

  // Settings opens a short column of more buttons under it.
  RoundButton(root, "SettingsButton", "icon_settings.svg", kTopRight, {-130.0f, -130.0f}, [self] {
    if (UIMenu* m = self.Get()) m->OpenSettingsButton();
    PlaySound(&SoundManager::button);
  });
  engine::GameObject& more = UIKit::Element(root, "SettingsMore", kTopRight, {-130.0f, -330.0f}, {160.0f, 200.0f}).gameObject();
  RoundButton(more, "ShopButton", "icon_shop.svg", kCentre, {0.0f, 0.0f}, nullptr);
  more.SetActive(false);
  menu.settingsMoreButton = &more;

  engine::GameObject& select = UIKit::Fill(root, "GameSelect").gameObject();
  select.SetActive(false);
  menu.gameSelectHolder = &select;
}

}  // namespace

engine::Template MenuLayout::Page(const char* name) { return {name, BuildMenu}; }
