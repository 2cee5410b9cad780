/*
 * Builds the incentive pop-up and the two gift panels, and opens a gift panel by name. The pop-up
 * has a canvas of its own with a message box and a coin offer; the gift panels share a second
 * canvas and are built inactive. Buttons reach their components through handles that are checked
 * at each press. Closing a gift panel runs one shared function that refreshes the offers, and a
 * surprise purchase that yields nothing leads to the pop-up's coin offer.
 */
#include "layout/IncentiveLayout.hpp"

#include <cmath>
#include <string>

#include "economy/CoinWallet.hpp"
#include "economy/IncentivePopUp.hpp"
#include "economy/ItemInfo.hpp"
#include "economy/PurchaseManager.hpp"
#include "economy/UICharacterGift.hpp"
#include "economy/UIFreeGift.hpp"
#include "layout/ShopLayout.hpp"
#include "layout/UIKit.hpp"
#include "platform/Animator.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "screens/UIButton.hpp"
#include "screens/UIGameOver.hpp"
#include "screens/UIOfferButton.hpp"
#include "economy/IncentiveService.hpp"
#include "services/SoundManager.hpp"
#include "ui/ModalPanel.hpp"
#include "ui/UITweenView.hpp"

namespace {

// Anchors as fractions of the parent, y upwards: {0.5, 0} is the middle of the bottom edge, so the
// buttons placed from it have positive offsets.
const glm::vec2 kCentre{0.5f, 0.5f};
const glm::vec2 kTop{0.5f, 1.0f};
const glm::vec2 kBottom{0.5f, 0.0f};
// The pop-up dimmer's deep plum.
constexpr engine::Color kDim{0.23f, 0.10f, 0.25f, 0.0f};

// Makes a full-size tinted layer that starts fully transparent, as kDim has alpha 0. Whoever uses
// it has to raise the alpha: the gift panels do so with their tween, and the pop-up is given the
// image as its panel.
engine::Image& Dimmer(engine::GameObject& parent, const char* name) {
  engine::UIRect& rect = UIKit::Fill(parent, name);
  auto& dim = rect.gameObject().AddComponent<engine::Image>();
  dim.sprite = engine::Sprite{"ui_white.svg"};
  dim.color = kDim;
  // It takes taps: nothing under an open box or panel reacts.
  dim.raycastTarget = true;
  return dim;
}

// The gift box (base and lid on one canvas) in `holder`; trigger "triggerToOpen" lifts the lid,
// tilts it and fades it away.
engine::Animator& GiftBoxArt(engine::GameObject& holder, glm::vec2 size) {
  UIKit::Picture(holder, "Base", "gift_box_base.svg", kCentre, {0.0f, 0.0f}, size);
  // Made after the base so that it lies over it. The clip below finds it by the name "Lid", so the
  // two must change together.
  UIKit::Picture(holder, "Lid", "gift_box_lid.svg", kCentre, {0.0f, 0.0f}, size);
  auto& anim = holder.AddComponent<engine::Animator>();
  anim.AddState("Closed", engine::AnimationClip("Closed").WithLength(1.0f).Looping());
  // The lid rises and tilts for 0.5 s. Its fade starts at 0.45 s and lasts 0.4 s, so it is nearly
  // at its highest before it starts to vanish, and it is gone at 0.85 s.
  anim.AddState("Open", engine::AnimationClip("Open")
                            .Move({0.0f, 0.0f, 0.0f}, {30.0f, 120.0f, 0.0f}, 0.5f, {.path = "Lid", .ease = engine::Ease::OutQuad})
                            .Rotate(0.0f, -18.0f, 0.5f, {.path = "Lid", .ease = engine::Ease::OutQuad})
                            .Fade(1.0f, 0.0f, 0.4f, {.path = "Lid", .start = 0.45f}));
  // Both gift panels use this art, so the surprise gift's box answers to the same trigger name as
  // the free gift's.
  anim.AddTransitionFromAny("Open").WhenTrigger(UIFreeGift::kOpenTrigger);
  return anim;
}

// Returns the ribbon's object so that the caller can animate it; the title is its child and moves
// with it.
engine::GameObject& Ribbon(engine::GameObject& parent, const char* file, const char* title, engine::Color colour, float y) {
  engine::Image& ribbon = UIKit::Picture(parent, "Ribbon", file, kTop, {0.0f, y}, {880.0f, 230.0f});
  // The title sits at (440, 100) of the art: 15 px above its middle.
  UIKit::Text(ribbon.gameObject(), "Title", title, 76.0f, colour, kCentre, {0.0f, 15.0f}, {640.0f, 110.0f});
  return ribbon.gameObject();
}

// Looks the sound manager up at each click and stays silent if there is none.
void PlayClick() {
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->button);
}

// ---- the incentive pop-up ----

void BuildIncentivePopUp(engine::Scene& s) {
  engine::GameObject& root = s.CreateObject("IncentivePopUp");
  auto& popUp = root.AddComponent<IncentivePopUp>();
  // This UIButton has no button of its own here: it lends its GiveCoin and WatchAd actions to the
  // coin offer's buttons.
  auto& actions = root.AddComponent<UIButton>();
  // The button actions outlive this function, so they capture handles and not references to its
  // locals. Each checks Get before use, and a press does nothing once the component is gone.
  engine::Handle<IncentivePopUp> self(&popUp);
  engine::Handle<UIButton> act(&actions);
  engine::GameObject& canvasObject = s.CreateObject("IncentiveCanvas", root);
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.sortOrder = IncentiveLayout::kIncentiveOrder;
  popUp.canvas = &canvas;
  // Made before the boxes so that it lies beneath them.
  popUp.panel = &Dimmer(canvasObject, "Dim");

  // Both boxes are the incentive card: caption band at (410, 84), picture disc at (410, 400),
  // message at (410, 660), button at (410, 790) of its 820 x 880.
  auto box = [&](const char* name, const char* caption) -> engine::GameObject& {
    // Offsets count upwards from the card's centre at (410, 440), so the caption band at y 84
    // becomes 440 - 84 = 356 and the disc at y 400 becomes 40. In the same way the message at 660
    // becomes -220 and the buttons at 790 become -350.
    engine::GameObject& b = UIKit::Picture(canvasObject, name, "ui_incentive_box.svg", kCentre, {0.0f, 0.0f}, {820.0f, 880.0f}).gameObject();
    UIKit::Text(b, "Caption", caption, 64.0f, UIKit::kOnBlush, kCentre, {0.0f, 356.0f}, {700.0f, 100.0f});
    engine::GameObject& glow = UIKit::Picture(b, "Sunburst", "ui_sunburst.svg", kCentre, {0.0f, 40.0f}, {420.0f, 420.0f}).gameObject();
    UIKit::Spin(glow, 14.0f);
    return b;
  };

  engine::GameObject& message = box("MessageBox", "HOORAY!");
  UIKit::Picture(message, "Coins", "coin_pile.svg", kCentre, {0.0f, 40.0f}, {300.0f, 230.0f});
  engine::GameObject& holder = UIKit::Element(message, "CharacterHolder", kCentre, {0.0f, 40.0f}, {300.0f, 300.0f}).gameObject();
  // The holder takes the same place as the coin pile, so it starts hidden and the coins are what
  // shows at first.
  holder.SetActive(false);
  popUp.characterHolder = &holder;
  popUp.details = &UIKit::Text(message, "Details", "", 72.0f, UIKit::kOnCream, kCentre, {0.0f, -220.0f}, {720.0f, 110.0f});
  engine::Button& ok = UIKit::PillButton(message, "OkButton", "ui_button_yes.svg", "OK", kCentre, {0.0f, -350.0f},
                                         {380.0f, 140.0f}, 60.0f, [self] {
                                           if (IncentivePopUp* p = self.Get()) p->ButtonAction();
                                         });
  // PillButton has to go on naming its text child "Label", as this lookup goes by that name.
  popUp.buttonTextValue = ok.gameObject().transform().Find("Label")->gameObject().GetComponent<engine::Label>();
  popUp.popUpBox = &message;

  engine::GameObject& offer = box("CoinOfferBox", "MORE COINS");
  UIKit::Picture(offer, "Coins", "coin_pile.svg", kCentre, {0.0f, 40.0f}, {300.0f, 230.0f});
  UIKit::Text(offer, "Details", "Free coins for your salon!", 52.0f, UIKit::kOnCream, kCentre, {0.0f, -220.0f},
              {720.0f, 110.0f});
  engine::GameObject& row = UIKit::Element(offer, "Buttons", kCentre, {0.0f, -350.0f}, {760.0f, 140.0f}).gameObject();
  // The layout places the buttons, which is why they are given zero offsets. Two of 340 with a gap
  // of 30 take 710 of the row's 760, so a wider button or gap soon runs out of room.
  auto& layout = row.AddComponent<engine::HorizontalLayout>();
  layout.spacing = 30.0f;
  layout.childAlignment = engine::Alignment::MiddleCenter;
  // The coin button: 50 coins, then their message.
  UIKit::PillButton(row, "CoinButton", "ui_button_yes.svg", "TAKE 50", kCentre, {0.0f, 0.0f}, {340.0f, 140.0f}, 54.0f, [act] {
    if (UIButton* a = act.Get()) a->GiveCoin();
  });
  engine::Button& video = UIKit::PillButton(row, "WatchAdButton", "ui_button.svg", "VIDEO", kCentre, {0.0f, 0.0f},
                                            {340.0f, 140.0f}, 54.0f, [act] {
                                              if (UIButton* a = act.Get()) a->WatchAd();
                                            });
  UIKit::Picture(video.gameObject(), "Icon", "icon_video.svg", kCentre, {-120.0f, 5.0f}, {72.0f, 72.0f});
  // The pop-up holds the video button separately, so it can be handled apart from the coin button
  // beside it.
  popUp.watchAd = &video.gameObject();
  // Anchored to the card's top right corner and drawn at three quarters of the usual size. The
  // click sound is played here, before Cancel.
  UIKit::RoundButton(offer, "CloseButton", "icon_close.svg", {1.0f, 1.0f}, {-40.0f, -40.0f}, [self] {
    PlayClick();
    if (IncentivePopUp* p = self.Get()) p->Cancel(true);
  }, "ui_button_round_cream.svg").transform().SetLocalScale({0.75f, 0.75f, 1.0f});
  popUp.coinPopUpBox = &offer;
}

// ---- the gift panels ----

engine::GameObject& PanelRoot(engine::GameObject& canvas, const char* name) {
  // The dimmer is itself the panel's root: everything on the panel is its child, lies over it and
  // is switched on and off with it.
  engine::Image& dim = Dimmer(canvas, name);
  engine::GameObject& root = dim.gameObject();
  auto& tween = root.AddComponent<UITweenView>();
  tween.fade = true;
  tween.fadeFrom = 0.0f;
  tween.fadeTo = 0.8f;
  tween.fadeDuration = 0.25f;
  return root;
}

// Brings the offers up to date after a gift panel closes. Engine, buttons and service are looked
// up on each call, so nothing is held from one scene to the next.
void RefreshOffers() {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  for (UIOfferButton* button : e->scene().FindComponents<UIOfferButton>(true)) button->Refresh();
  if (IncentiveService* incentives = IncentiveService::Instance.Get()) incentives->CheckOffer();
}

// The panel's way out (its close button and the back key): only while the panel allows it, with
// the gift's own click, then a fade, and the offers that stand are shown again.
template <class Gift>
std::function<void()> ClosePanel(engine::GameObject& root, Gift& gift) {
  // The tween is looked up on the root, so the panel must have come from PanelRoot before this is
  // called.
  engine::Handle<Gift> self(&gift);
  engine::Handle<UITweenView> tween(root.GetComponent<UITweenView>());
  return [self, tween] {
    Gift* g = self.Get();
    // While isToClose is false, neither the close button nor the back key does anything: both get
    // this same function.
    if (!g || !g->isToClose) return;
    g->Back();
    if (UITweenView* t = tween.Get()) t->DisableMe();
    RefreshOffers();
  };
}

// Builds the free gift: a box to tap, a hint, the hidden amount and a coin burst. The parts are
// stored in UIFreeGift, which runs the opening.
void BuildFreeGift(engine::GameObject& canvas) {
  engine::GameObject& root = PanelRoot(canvas, IncentiveLayout::kFreeGiftPanel);
  auto& gift = root.AddComponent<UIFreeGift>();
  engine::Handle<UIFreeGift> self(&gift);
  const std::function<void()> close = ClosePanel(root, gift);
  // The back key shares its function with the close button below, so both obey the same check and
  // refresh the offers.
  root.AddComponent<ModalPanel>().onBackKey = close;

  UIKit::PopIn(Ribbon(root, "ui_ribbon.svg", "FREE GIFT", UIKit::kOnBlush, -330.0f), 0.05f);
  engine::GameObject& glow = UIKit::Picture(root, "Sunburst", "ui_sunburst.svg", kCentre, {0.0f, 60.0f}, {700.0f, 700.0f}).gameObject();
  UIKit::Spin(glow, 16.0f);

  // The box is its own button: a tap opens it.
  engine::Button& box = UIKit::Press(root, "GiftBox", "ui_white.svg", kCentre, {0.0f, 60.0f}, {360.0f, 384.0f}, [self] {
    if (UIFreeGift* g = self.Get()) g->OpenGiftBox();
  });
  // The white picture only gives the button an area to press. At alpha 0 it can't be seen, and the
  // player sees the gift art in Holder instead.
  box.GetComponent<engine::Image>()->color.a = 0.0f;
  engine::GameObject& holder = UIKit::Element(box.gameObject(), "Holder", kCentre, {0.0f, 0.0f}, {360.0f, 384.0f}).gameObject();
  gift.UIGiftBoxAnimator = &GiftBoxArt(holder, {360.0f, 384.0f});
  gift.UIGiftBox = &box.gameObject();
  gift.UIGiftBoxHolder = &holder;

  engine::GameObject& hint = UIKit::Element(root, "Tutorial", kCentre, {0.0f, -340.0f}, {700.0f, 110.0f}).gameObject();
  UIKit::Text(hint, "Text", "Tap the gift to open it!", 56.0f, UIKit::kWhite, kCentre, {0.0f, 0.0f}, {700.0f, 100.0f});
  UIKit::Bob(hint, 12.0f);
  gift.tutorial = &hint;

  // The amount on a coin counter pill (coin at its left end, the number at (206, 52) of 320 x 110).
  engine::GameObject& won = UIKit::Picture(root, "GiftAmount", "ui_coin_display.svg", kCentre, {0.0f, 60.0f}, {512.0f, 176.0f}).gameObject();
  // The pill is drawn at 512 / 320 = 1.6 times its art. The number's place at x 206 is 46 right of
  // the art's middle, and 46 x 1.6 gives the offset of 74. The number is raised to leave room for
  // the caption below it.
  engine::Label& value = UIKit::Text(won, "GiftValue", "20", 96.0f, UIKit::kOnCream, kCentre, {74.0f, 22.0f}, {280.0f, 110.0f});
  UIKit::Text(won, "Caption", "COINS", 40.0f, UIKit::kOnCream, kCentre, {74.0f, -46.0f}, {280.0f, 50.0f});
  // Hidden at first, as it takes the same place as the gift box.
  won.SetActive(false);
  gift.amountHolder = &won;
  gift.UIGiftValue = &value;
  gift.coinParticleSystem = &UIKit::Burst(root, "CoinBurst", {"icon_coin.svg"}, 10, 380.0f, 80.0f);

  engine::Button& back = UIKit::PillButton(root, "BackButton", "ui_button_no.svg", "CLOSE", kBottom, {0.0f, 330.0f},
                                           {380.0f, 140.0f}, 60.0f, close);
  gift.backButton = &back.gameObject();
  // Switched off only after its parts are built and wired; Open switches it on again.
  root.SetActive(false);
}

// Builds the surprise gift: a scooter that brings the box, an empty showcase for the item won and
// a button that pays for it. It shares its dimmer, way out and box art with the free gift.
void BuildCharacterGift(engine::GameObject& canvas) {
  engine::GameObject& root = PanelRoot(canvas, IncentiveLayout::kCharacterGiftPanel);
  auto& gift = root.AddComponent<UICharacterGift>();
  engine::Handle<UICharacterGift> self(&gift);
  const std::function<void()> close = ClosePanel(root, gift);
  root.AddComponent<ModalPanel>().onBackKey = close;

  UIKit::PopIn(Ribbon(root, "ui_ribbon_lilac.svg", "SURPRISE GIFT", UIKit::kOnLilac, -330.0f), 0.05f);
  engine::GameObject& glow = UIKit::Picture(root, "Sunburst", "ui_sunburst.svg", kCentre, {0.0f, 60.0f}, {700.0f, 700.0f}).gameObject();
  UIKit::Spin(glow, 16.0f);

  engine::GameObject& showcase = UIKit::Element(root, "Showcase", kCentre, {0.0f, 60.0f}, {400.0f, 400.0f}).gameObject();
  showcase.SetActive(false);
  // One object serves as both the showcase and the parent of the item's art, so showing or hiding
  // it does the same to the item.
  gift.UICharacterShowCase = &showcase;
  gift.UICharacterMeshParent = &showcase;

  // The scooter rides in from the right with the box on its rack (gift_box at 0.8, its bottom
  // at y 240 and its middle at x 200 of the 540 x 340 art).
  engine::GameObject& car = UIKit::Picture(root, "Scooter", "gift_scooter.svg", kCentre, {0.0f, 20.0f}, {540.0f, 340.0f}).gameObject();
  // The ride starts here, 900 to the right. With a width of 540 the scooter's left edge is then
  // 630 from the middle.
  car.transform().SetLocalPosition({900.0f, 0.0f, 0.0f});
  gift.UICar = &car;
  // The scooter art's centre is (270, 170). The box's middle at x 200 gives 200 - 270 = -70; its
  // bottom at y 240 lies 70 below the centre, and half its height of 256 brings its middle to 128
  // - 70 = 58.
  engine::GameObject& box = UIKit::Element(car, "GiftBox", kCentre, {-70.0f, 58.0f}, {240.0f, 256.0f}).gameObject();
  engine::GameObject& holder = UIKit::Element(box, "Holder", kCentre, {0.0f, 0.0f}, {240.0f, 256.0f}).gameObject();
  gift.UIGiftBoxAnimator = &GiftBoxArt(holder, {240.0f, 256.0f});
  gift.UIGiftBox = &box;
  gift.UIGiftBoxHolder = &holder;
  gift.particle = &UIKit::Burst(root, "Confetti", {"confetti_0.svg", "confetti_1.svg", "confetti_2.svg", "confetti_3.svg"}, 16,
                         460.0f, 56.0f);

  // Opening the box pays for what is in it: a pet or brush not owned yet, at its price.
  engine::Transform* showcaseTransform = &showcase.transform();
  // The button's action runs long after this function, so it gets the showcase as a handle and can
  // tell if it has gone.
  engine::Handle<engine::Transform> place(showcaseTransform);
  engine::Button& use = UIKit::PillButton(
      root, "UseCoinButton", "ui_button_yes.svg", "OPEN  " + std::to_string(ShopLayout::kPrice), kBottom, {0.0f, 520.0f},
      {440.0f, 150.0f}, 58.0f, [self, place] {
        UICharacterGift* g = self.Get();
        PurchaseManager* shop = PurchaseManager::Instance.Get();
        // Checked before the click and the purchase, so a refused press makes no sound and spends
        // nothing. Keep it ahead of UnlockRandomCharacter.
        if (!g || !shop || !g->isToClose || g->isFinished) return;
        PlayClick();
        // Clears what an earlier press left in the showcase before a new item goes in. The loop
        // walks a temporary list of its own, so destroying the objects doesn't disturb it.
        for (engine::Transform* old : place ? place->Children() : std::vector<engine::Transform*>{}) {
          old->gameObject().scene().Destroy(old->gameObject());
        }
        ItemInfo* won = shop->UnlockRandomCharacter(ShopLayout::kItemPath, "", place.Get());
        // Null means that nothing was unlocked. The coin offer opens if the pop-up exists, and the
        // gift stays unopened behind it.
        if (!won) {
          if (IncentivePopUp* popUp = IncentivePopUp::Instance.Get()) popUp->OpenCoinPopUp();
          return;
        }
        // Stored before the box opens, so that the item is already known when the opening starts.
        g->info = won;
        g->OpenGiftBox();
      });
  UIKit::Picture(use.gameObject(), "Coin", "icon_coin.svg", kCentre, {130.0f, 8.0f}, {70.0f, 70.0f});
  gift.UIUseCoinButton = &use.gameObject();
  engine::Button& back = UIKit::PillButton(root, "BackButton", "ui_button_no.svg", "CLOSE", kBottom, {0.0f, 330.0f},
                                           {380.0f, 140.0f}, 60.0f, close);
  gift.UIBackButton = &back.gameObject();
  root.SetActive(false);
}

// Searches below each root object of the current scene and switches on the first panel with this
// name. With no engine or no match it does nothing.
void Open(const char* name) {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  for (engine::Transform* root : e->scene().Roots()) {
    if (engine::Transform* panel = root->Find(name)) {
      panel->gameObject().SetActive(true);
      return;
    }
  }
}

}  // namespace

// The pop-up and the gift panels are on separate canvases, so their two sort orders, and not the
// order of these calls, decide which covers the other.
void IncentiveLayout::Build(engine::Scene& s) {
  BuildIncentivePopUp(s);
  engine::GameObject& root = s.CreateObject("GiftPanels");
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortOrder = kPanelOrder;
  BuildFreeGift(root);
  BuildCharacterGift(root);
}

// These use the same name constants as the builders, so a renamed panel is still found.
void IncentiveLayout::OpenFreeGift() { Open(kFreeGiftPanel); }
void IncentiveLayout::OpenCharacterGift() { Open(kCharacterGiftPanel); }
