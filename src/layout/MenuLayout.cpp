#include "layout/MenuLayout.hpp"

#include <string>

#include "economy/IncentiveService.hpp"
#include "economy/PurchaseManager.hpp"
#include "economy/RateService.hpp"
#include "layout/AlbumLayout.hpp"
#include "layout/IncentiveLayout.hpp"
#include "layout/ShopLayout.hpp"
#include "layout/UIKit.hpp"
#include "platform/Animator.hpp"
#include "platform/ui/CoverFitter.hpp"
#include "screens/UIMenu.hpp"
#include "screens/UIButton.hpp"
#include "screens/UIGamePlay.hpp"
#include "screens/UIMenuCharacterView.hpp"
#include "screens/UIOfferButton.hpp"
#include "screens/UISelectedItemView.hpp"
#include "ui/PopUp.hpp"
#include "services/SoundManager.hpp"
#include "services/UISound.hpp"

namespace {

const glm::vec2 kBottom{0.5f, 0.0f};
const glm::vec2 kCentre{0.5f, 0.5f};
const glm::vec2 kTopLeft{0.0f, 1.0f};
const glm::vec2 kTopRight{1.0f, 1.0f};
const glm::vec2 kTop{0.5f, 1.0f};

// The client's canvas (every layer has this size) and where its top edge sits below the top of
// the backdrop's picture: her head then stands in the arched mirror and her legs fade out on the
// wainscot.
const glm::vec2 kClientSize{600.0f, 1100.0f};
constexpr float kClientTop = 300.0f;
// The backdrop art: its 1080 x 1920 picture sits inside a bleed of this size (assets/README.md).
const glm::vec2 kBackdropSize{1440.0f, 2520.0f};
constexpr float kBackdropBleedTop = 300.0f;

// Hair colours by dress index: chestnut, honey blonde, auburn, soft black.
const engine::Color kHairColors[] = {engine::ColorFromHex(0x7A4B35u), engine::ColorFromHex(0xE9C27Eu),
                                     engine::ColorFromHex(0xB4553Cu), engine::ColorFromHex(0x574449u)};

engine::Sprite ClientSprite(const std::string& name) { return engine::Sprite{"client/client_" + name + ".svg"}; }

engine::Image& ClientLayer(engine::GameObject& parent, const std::string& name, const engine::Sprite& sprite) {
  engine::Image& image = UIKit::Picture(parent, name, "", kCentre, {0.0f, 0.0f}, kClientSize);
  image.sprite = sprite;
  return image;
}

// The home section slides down off the wainscot; the exit fades the wall and sends the title up
// and the client and the home section down, then answers the page manager.
void BuildAnimator(engine::GameObject& root, UIMenu& menu) {
  using engine::AnimationClip;
  auto& anim = root.AddComponent<engine::Animator>();
  anim.AddState(UIMenu::kHomeState, AnimationClip("Home").WithLength(1.0f).Looping());
  anim.AddState(UIMenu::kHomeHiddenState,
                AnimationClip("HideHomeSection")
                    .Move({0.0f, 0.0f, 0.0f}, {0.0f, -900.0f, 0.0f}, 0.35f, {.path = "MainMenu", .ease = engine::Ease::InBack}));
  engine::AnimatorState& exit = anim.AddState(
      UIMenu::kExitState,
      AnimationClip("Exit")
          .Move({0.0f, 0.0f, 0.0f}, {0.0f, -900.0f, 0.0f}, 0.3f, {.path = "MainMenu", .ease = engine::Ease::InBack})
          .Move({0.0f, 0.0f, 0.0f}, {0.0f, -1500.0f, 0.0f}, 0.4f, {.path = "Stage/Client", .ease = engine::Ease::InBack})
          .Move({0.0f, 0.0f, 0.0f}, {0.0f, 400.0f, 0.0f}, 0.3f, {.path = "Logo", .ease = engine::Ease::InBack})
          .Fade(1.0f, 0.0f, 0.25f, {.path = "Stage/Backdrop", .start = 0.2f}));
  engine::Handle<UIMenu> self(&menu);
  exit.onEnd = [self] {
    if (UIMenu* m = self.Get()) m->OnExit();
  };
  anim.AddTransitionFromAny(UIMenu::kHomeHiddenState).WhenTrigger(UIMenu::kHideHomeTrigger);
  anim.AddTransitionFromAny(UIMenu::kExitState).WhenTrigger(UIMenu::kExitTrigger);
}

// A round button of the menu bound to one button action.
engine::Button& ActionButton(engine::GameObject& parent, const char* name, const char* face, const char* icon, glm::vec2 anchor,
                             glm::vec2 offset, std::function<void()> click) {
  return UIKit::RoundButton(parent, name, icon, anchor, offset, std::move(click), face);
}

// The settings ask before wiping progress, and say what goes and what stays.
void ConfirmReset(engine::Handle<UIButton> act) {
  PopUp* popUp = PopUp::Instance.Get();
  if (!popUp) return;
  popUp->Open("", MenuLayout::kResetQuestion, "RESET", "KEEP", false,
              [act](bool) {
                UIButton* a = act.Get();
                if (!a) return;
                a->ResetAll();
                a->Home();
              },
              [](bool) {});
}

void BuildMenu(engine::GameObject& root) {
  auto& rect = root.AddComponent<engine::UIRect>();
  rect.Stretch();
  auto& menu = root.AddComponent<UIMenu>();
  engine::Handle<UIMenu> self(&menu);

  // The backdrop and the client in front of its mirror form one stage centred on the screen: its
  // bleed covers every screen from 9:21 to 3:4 as drawn, and on screens beyond it the stage grows
  // as a whole, so she keeps standing in the mirror.
  engine::GameObject& stage = UIKit::Element(root, "Stage", kCentre, {0.0f, 0.0f}, kBackdropSize).gameObject();
  stage.AddComponent<engine::CoverFitter>();
  engine::Image& backdrop = UIKit::Picture(stage, "Backdrop", "ui_menu_background.svg", kCentre, {0.0f, 0.0f}, kBackdropSize);
  // The backdrop takes taps, so nothing on the salon table behind the menu reacts to them.
  backdrop.raycastTarget = true;

  // The client stands in front of the arched mirror; everything else is laid around her.
  MenuLayout::ClientPreview(stage, kBackdropBleedTop + kClientTop);

  // The title runs across the top band, between the sound and settings buttons.
  engine::GameObject& logo = UIKit::Element(root, "Logo", kTop, {0.0f, -135.0f}, {640.0f, 170.0f}).gameObject();
  // A white copy a little below each word lifts the title off the striped wall.
  const struct {
    const char* name;
    const char* text;
    engine::Color color;
    float x;
    float width;
  } words[] = {{"Title", "Nail", UIKit::kRose, -165.0f, 250.0f}, {"Title2", "Salon", UIKit::kPlum, 130.0f, 320.0f}};
  for (const auto& w : words) {
    UIKit::Text(logo, std::string(w.name) + "Shadow", w.text, 104.0f, UIKit::kWhite, kCentre, {w.x + 3.0f, -6.0f},
                {w.width, 160.0f});
    UIKit::Text(logo, w.name, w.text, 104.0f, w.color, kCentre, {w.x, 0.0f}, {w.width, 160.0f});
  }
  menu.logo = &logo;

  // The home section sits on the calm wainscot band at the bottom (y 0..680), below the hem.
  engine::GameObject& home = UIKit::Fill(root, "MainMenu").gameObject();
  menu.mainMenuHolder = &home;
  menu.levelText = &UIKit::Text(home, "LevelText", "Level 1", 88.0f, UIKit::kPlum, kBottom, {0.0f, 470.0f}, {600.0f, 110.0f});
  menu.currentLevel = menu.levelText;

  auto& actions = root.AddComponent<UIButton>();
  engine::Handle<UIButton> act(&actions);
  auto call = [act](void (UIButton::*action)()) {
    return [act, action] {
      if (UIButton* a = act.Get()) (a->*action)();
    };
  };

  // Play: the pink pill scaled as a whole, which keeps its end caps round.
  engine::Button& play = UIKit::Press(home, "PlayButton", "ui_button.svg", kBottom, {0.0f, 250.0f}, {420.0f, 150.0f}, call(&UIButton::Play));
  play.transform().SetLocalScale({1.45f, 1.45f, 1.0f});
  UIKit::Picture(play.gameObject(), "Icon", "icon_play.svg", kCentre, {-95.0f, 5.0f}, {80.0f, 80.0f});
  UIKit::Text(play.gameObject(), "Label", "PLAY", 72.0f, UIKit::kOnBlush, kCentre, {35.0f, 5.0f}, {220.0f, 100.0f});
  // Beside Play: the item shop, and the free gift while one is waiting.
  ActionButton(home, "ShopButton", "ui_button_round_mint.svg", "icon_shop.svg", kBottom, {-420.0f, 250.0f}, call(&UIButton::Purchase));
  engine::Button& gift = ActionButton(home, "FreeGiftButton", "ui_button_round_lilac.svg", "icon_gift.svg", kBottom,
                                      {420.0f, 250.0f}, [act] {
                                        if (UIButton* a = act.Get()) a->OpenFreeGiftPanel();
                                        IncentiveLayout::OpenFreeGift();
                                      });
  gift.gameObject().AddComponent<engine::Animator>().AddState(
      "Pulse", engine::AnimationClip("Pulse").Pulse(1.0f, 1.12f, 1.1f).Looping());
  gift.gameObject().AddComponent<UIOfferButton>().isOffered = [] {
    IncentiveService* incentives = IncentiveService::Instance.Get();
    return incentives && incentives->IsFreeGiftDue();
  };

  // The salon's pet, chosen in the shop, sits on the counter beside the client.
  engine::Image& pet = UIKit::Picture(root, "SalonPet", "item_pet_0.svg", kBottom, {-330.0f, 640.0f}, {210.0f, 210.0f});
  auto& petView = pet.gameObject().AddComponent<UISelectedItemView>();
  petView.key = ShopLayout::kPlayerKey;
  petView.defaultItem = PurchaseManager::kFirstPlayer;
  petView.path = ShopLayout::kItemPath;
  petView.image = &pet;
  engine::Image& brush = UIKit::Picture(root, "SalonBrush", "item_brush_0.svg", kBottom, {340.0f, 640.0f}, {190.0f, 190.0f});
  auto& brushView = brush.gameObject().AddComponent<UISelectedItemView>();
  brushView.key = ShopLayout::kStickKey;
  brushView.defaultItem = PurchaseManager::kFirstStick;
  brushView.path = ShopLayout::kItemPath;
  brushView.image = &brush;

  // The coins, under the title on the left; a tap offers more.
  engine::Label& balance = UIKit::CoinDisplay(root, "CoinDisplay", kTopLeft, {200.0f, -300.0f}, call(&UIButton::PurchasePopUp));
  root.AddComponent<UIGamePlayCurrency>().currencyText = &balance;
  // Across from the coins: the album of shared pictures (under the settings' column when open).
  AlbumLayout::MenuButton(root);

  // The sound switch: the icon shows the stored state from the first frame on.
  auto& sound = root.AddComponent<UISound>();
  sound.soundOnSprite = engine::Sprite{"icon_sound_on.svg"};
  sound.soundOffSprite = engine::Sprite{"icon_sound_off.svg"};
  engine::Button& soundButton =
      ActionButton(root, "SoundButton", "ui_button_round.svg", "icon_sound_on.svg", kTopLeft, {130.0f, -130.0f}, call(&UIButton::ToggleSound));
  sound.soundImage = soundButton.gameObject().transform().Find("Icon")->gameObject().GetComponent<engine::Image>();

  // Settings opens a column under it: sound, rate the game, the studio's page, start over.
  ActionButton(root, "SettingsButton", "ui_button_round.svg", "icon_settings.svg", kTopRight, {-130.0f, -130.0f}, call(&UIButton::Settings));
  engine::GameObject& more = UIKit::Element(root, "SettingsMore", kTopRight, {-130.0f, -580.0f}, {190.0f, 720.0f}).gameObject();
  UIKit::Picture(more, "Tray", "ui_panel.svg", kCentre, {0.0f, 0.0f}, {190.0f, 720.0f});
  engine::Button& soundSetting = ActionButton(more, "SoundSetting", "ui_button_round_cream.svg", "icon_sound_on.svg", kTop,
                                              {0.0f, -95.0f}, call(&UIButton::ToggleSound));
  sound.soundImage2 = soundSetting.gameObject().transform().Find("Icon")->gameObject().GetComponent<engine::Image>();
  ActionButton(more, "RateButton", "ui_button_round_cream.svg", "icon_rate.svg", kTop, {0.0f, -270.0f}, [act] {
    if (UIButton* a = act.Get()) a->Rate();
    if (RateService* rate = RateService::Instance.Get()) rate->ShowRatingPopUp();
  });
  ActionButton(more, "LikeButton", "ui_button_round_cream.svg", "icon_like.svg", kTop, {0.0f, -445.0f}, [act] {
    if (UIButton* a = act.Get()) a->Like();
    IncentiveService::SetFlagToFBLiked();
  });
  ActionButton(more, "ResetButton", "ui_button_round_cream.svg", "icon_reset.svg", kTop, {0.0f, -620.0f}, [act] {
    if (UIButton* a = act.Get()) {
      a->PlayButtonSound();
      a->CloseSettingsButton();
    }
    ConfirmReset(act);
  });
  more.SetActive(false);
  menu.settingsMoreButton = &more;

  engine::GameObject& select = UIKit::Fill(root, "GameSelect").gameObject();
  select.SetActive(false);
  menu.gameSelectHolder = &select;

  BuildAnimator(root, menu);
}

}  // namespace

engine::Template MenuLayout::Page(const char* name) { return {name, BuildMenu}; }

UIMenuCharacterView& MenuLayout::ClientPreview(engine::GameObject& parent, float top) {
  engine::GameObject& o = UIKit::Element(parent, "Client", kTop, {0.0f, -top - kClientSize.y / 2.0f}, kClientSize).gameObject();
  auto& view = o.AddComponent<UIMenuCharacterView>();
  view.whiteBodySprite = ClientSprite("body_light");
  view.whiteCloseEyeSprite = ClientSprite("eyes_closed_light");
  view.brownBodySprite = ClientSprite("body_brown");
  view.brownCloseEyeSprite = ClientSprite("eyes_closed_brown");
  view.blackBodySprite = ClientSprite("body_dark");
  view.blackCloseEyeSprite = ClientSprite("eyes_closed_dark");
  // Drawn bottom to top: body, one dress, one hairstyle, the closed eyes.
  view.body = &ClientLayer(o, "Body", view.whiteBodySprite);
  for (int i = 0; i <= UIMenuCharacterView::kLastDress; ++i) {
    view.dresses.push_back(&ClientLayer(o, "Dress" + std::to_string(i), ClientSprite("dress_" + std::to_string(i))).gameObject());
  }
  for (int i = 0; i < 3; ++i) view.hairs.push_back(&ClientLayer(o, "Hair" + std::to_string(i), ClientSprite("hair_" + std::to_string(i))));
  view.hairColors.assign(std::begin(kHairColors), std::end(kHairColors));
  engine::Image& eyes = ClientLayer(o, "CloseEye", view.whiteCloseEyeSprite);
  eyes.gameObject().SetActive(false);
  view.closeEye = &eyes;
  return view;
}
