/*
 * Builds the end-of-visit page as a template: a backdrop with ribbon, coin balance and score card,
 * and a menu of offers and buttons over them. Clicks go through handles to the action component on
 * the page's root, while the score labels and offer boxes are handed to the page component as
 * handles for it to fill in and show. An animator sets the order at run time: the page arrives
 * with its menu scaled to nothing, an event asks the page to show the menu, and a flag moves the
 * animator on to grow it. The page's menu callback may then schedule the rating pop-up.
 */
#include "layout/GameOverLayout.hpp"

#include <string>

#include "economy/IncentiveService.hpp"
#include "economy/RateService.hpp"
#include "layout/IncentiveLayout.hpp"
#include "layout/UIKit.hpp"
#include "platform/Animator.hpp"
#include "platform/Routine.hpp"
#include "platform/ui/GridLayout.hpp"
#include "screens/UIButton.hpp"
#include "screens/UIGameOver.hpp"
#include "screens/UIGamePlay.hpp"
#include "ui/UITweenView.hpp"

namespace {

// Anchors as fractions of the parent, with y upwards, so offsets from the top are negative and
// those from the bottom positive.
const glm::vec2 kCentre{0.5f, 0.5f};
const glm::vec2 kTop{0.5f, 1.0f};
const glm::vec2 kBottom{0.5f, 0.0f};

// Both parameters are taken by value so that they live in the coroutine's frame across the wait; a
// reference to a caller's temporary would dangle by then. An empty function is skipped.
engine::Routine Later(double seconds, std::function<void()> then) {
  co_await engine::WaitSeconds{seconds};
  if (then) then();
}

// The score card (760 x 460): the score row (star at (120, 125)) and the best row (crown at
// (120, 315)); texts from x 190, each with a white copy below it.
void ScoreCard(engine::GameObject& root) {
  engine::GameObject& card = UIKit::Picture(root, "ScoreCard", "ui_score_panel.svg", kTop, {0.0f, -650.0f}, {760.0f, 460.0f}).gameObject();
  UIKit::PopIn(card, 0.1f, 0.35f);
  auto& score = root.AddComponent<UIGameOverScore>();
  auto row = [&card](const char* name, float y, engine::Handle<engine::Label>& text, engine::Handle<engine::Label>& shadow) {
    // The rows' y is measured from the card's centre, half its height being 230: the star at 125
    // from the top gives 230 - 125 = 105, the crown at 315 gives -85. The white copy is made
    // before the front text so that it lies beneath, 2 to the right and 4 down.
    engine::Label& back = UIKit::Text(card, std::string(name) + "Shadow", "", 64.0f, UIKit::kWhite, kCentre, {77.0f, y - 4.0f},
                                      {520.0f, 90.0f});
    back.align = engine::TextAlign::Left;
    engine::Label& front = UIKit::Text(card, name, "", 64.0f, UIKit::kOnLilac, kCentre, {75.0f, y}, {520.0f, 90.0f});
    front.align = engine::TextAlign::Left;
    text = &front;
    shadow = &back;
  };
  // The handles are passed by reference, so each row fills the score component's own fields.
  row("Score", 105.0f, score.currentScoreText, score.currentScoreText2);
  row("Best", -85.0f, score.bestScoreText, score.bestScoreText2);
}

// An offer box (ui_offer_card, 440 x 320): mint header caption, a picture, a small button.
engine::GameObject& Offer(engine::GameObject& grid, const char* name, const char* caption, const char* picture,
                          glm::vec2 pictureSize, const char* buttonCaption, std::function<void()> click) {
  engine::GameObject& card = UIKit::Picture(grid, name, "ui_offer_card.svg", kCentre, {0.0f, 0.0f}, {420.0f, 300.0f}).gameObject();
  UIKit::Text(card, "Caption", caption, 44.0f, UIKit::kOnMint, kCentre, {0.0f, 113.0f}, {380.0f, 60.0f});
  UIKit::Picture(card, "Picture", picture, kCentre, {0.0f, 5.0f}, pictureSize);
  UIKit::PillButton(card, "Button", "ui_button_yes.svg", buttonCaption, kCentre, {0.0f, -90.0f}, {240.0f, 96.0f}, 44.0f,
                    std::move(click));
  return card;
}

// The components are added before the widgets because the click closures capture handles to them.
void BuildPage(engine::GameObject& root) {
  root.AddComponent<engine::UIRect>().Stretch();
  auto& page = root.AddComponent<UIGameOver>();
  auto& actions = root.AddComponent<UIButton>();
  engine::Handle<UIButton> act(&actions);
  engine::Handle<UIGameOver> self(&page);
  // Turns a button action into a click handler. The handle is looked up at the click, so a tap
  // does nothing once the component is gone.
  auto call = [act](void (UIButton::*action)()) {
    return [act, action] {
      if (UIButton* a = act.Get()) (a->*action)();
    };
  };
  UIKit::Picture(root, "Backdrop", "ui_page_background.svg", kCentre, {0.0f, 0.0f}, {1080.0f, 1920.0f}).raycastTarget = true;

  engine::Image& ribbon = UIKit::Picture(root, "Ribbon", "ui_ribbon_mint.svg", kTop, {0.0f, -200.0f}, {880.0f, 230.0f});
  UIKit::Text(ribbon.gameObject(), "Title", "WELL DONE!", 80.0f, UIKit::kOnMint, kCentre, {0.0f, 15.0f}, {640.0f, 110.0f});
  UIKit::PopIn(ribbon.gameObject(), 0.0f, 0.35f);
  page.winParticle = &UIKit::Burst(ribbon.gameObject(), "WinParticle",
                                   {"confetti_0.svg", "confetti_1.svg", "confetti_2.svg", "confetti_3.svg"}, 18, 520.0f, 48.0f);

  engine::Label& balance = UIKit::CoinDisplay(root, "CoinDisplay", {1.0f, 1.0f}, {-210.0f, -385.0f}, call(&UIButton::PurchasePopUp));
  root.AddComponent<UIGamePlayCurrency>().currencyText = &balance;
  ScoreCard(root);
  // Relies on ScoreCard having run: it puts the score component on the root and sets this label.
  page.score = root.GetComponent<UIGameOverScore>()->currentScoreText.Get();

  // The menu (offers and buttons) opens once the page has arrived.
  engine::GameObject& menu = UIKit::Fill(root, "Menu").gameObject();
  engine::UIRect& gridRect = UIKit::Element(menu, "Offers", kTop, {0.0f, -1235.0f}, {900.0f, 640.0f});
  auto& grid = gridRect.gameObject().AddComponent<engine::GridLayout>();
  // Two columns need 2 x 420 + 30 = 870 of the 900 width, and two rows 2 x 300 + 24 = 624 of the
  // 640 height. Resizing the offer card means changing the cell too.
  grid.cellSize = {420.0f, 300.0f};
  grid.spacing = {30.0f, 24.0f};
  grid.constraint = engine::GridLayout::Constraint::FixedColumnCount;
  grid.constraintCount = 2;
  grid.childAlignment = engine::Alignment::UpperCenter;
  engine::GameObject& offers = gridRect.gameObject();
  page.freeGift = &Offer(offers, "FreeGiftOffer", "FREE GIFT", "gift_box.svg", {120.0f, 128.0f}, "TAKE", [act] {
    if (UIButton* a = act.Get()) a->FreeGift();
  });
  page.unlockItem = &Offer(offers, "UnlockItemOffer", "SURPRISE", "gift_scooter.svg", {190.0f, 120.0f}, "OPEN", [act] {
    if (UIButton* a = act.Get()) a->OpenCharacterGiftPanel();
    IncentiveLayout::OpenCharacterGift();
  });
  page.fbLike = &Offer(offers, "LikeOffer", "LIKE US", "icon_like.svg", {110.0f, 110.0f}, "LIKE", [act, self] {
    if (UIButton* a = act.Get()) a->Like();
    IncentiveService::SetFlagToFBLiked();
    if (UIGameOver* p = self.Get()) {
      if (engine::GameObject* box = p->fbLike.Get()) box->SetActive(false);
    }
  });
  page.watchAd = &Offer(offers, "VideoOffer", "50 COINS", "coin_pile.svg", {150.0f, 115.0f}, "WATCH", call(&UIButton::WatchAd));
  // The offers start hidden; the page keeps their handles so that they can be switched on one by
  // one.
  for (auto* box : {&page.freeGift, &page.unlockItem, &page.fbLike, &page.watchAd}) box->Get()->SetActive(false);

  UIKit::RoundButton(menu, "HomeButton", "icon_home.svg", kBottom, {-380.0f, 200.0f}, call(&UIButton::Home), "ui_button_round.svg");
  engine::Button& next = UIKit::PillButton(menu, "NextClientButton", "ui_button.svg", "NEXT CLIENT", kBottom, {0.0f, 200.0f},
                                           {460.0f, 160.0f}, 56.0f, call(&UIButton::NextLevel));
  (void)next;
  UIKit::RoundButton(menu, "ShareButton", "icon_share.svg", kBottom, {380.0f, 200.0f},
                     call(&UIButton::Share), "ui_button_round_lilac.svg");
  // The games service's views, at the right end of the score and best rows.
  UIKit::RoundButton(menu, "LeaderboardButton", "icon_leaderboard.svg", kTop, {270.0f, -545.0f},
                     call(&UIButton::Leaderboard), "ui_button_round_mint.svg")
      .transform()
      .SetLocalScale({0.62f, 0.62f, 1.0f});
  // The card's centre is at -650 and its best row 85 below, hence -735; the leaderboard button's
  // -545 is -650 + 105. Moving the card means moving both.
  UIKit::RoundButton(menu, "AchievementsButton", "icon_achievements.svg", kTop, {270.0f, -735.0f},
                     call(&UIButton::Achievements), "ui_button_round_mint.svg")
      .transform()
      .SetLocalScale({0.62f, 0.62f, 1.0f});

  // The page arrives (0.6 s), then opens its menu, which grows into place.
  auto& anim = root.AddComponent<engine::Animator>();
  // Scaling from zero to zero keeps the menu invisible while the clip runs.
  anim.AddState("Arrive", engine::AnimationClip("Arrive").Scale({0.0f, 0.0f}, {0.0f, 0.0f}, 0.6f, {.path = "Menu"}).AddEvent(1.0f, "open"));
  anim.AddState("Menu", engine::AnimationClip("Menu").Scale({0.7f, 0.7f}, {1.0f, 1.0f}, 0.35f, {.path = "Menu", .ease = engine::Ease::OutBack}));
  // The one way out of the arrival state: until this flag is true the menu is not grown.
  anim.AddTransitionFromAny("Menu").WhenBool(UIGameOver::kIsToShow, true);
  page.anim = &anim;
  anim.onEvent = [self](const std::string& event) {
    UIGameOver* p = self.Get();
    if (!p || event != "open") return;
    p->ShowGameOverMenu();
    p->WinParticle();
  };
  // The rating pop-up waits so that it doesn't cover the menu at once, and its service is looked
  // up after the delay, not when the wait starts.
  page.onMenuShown = [self](bool ratingTurn) {
    UIGameOver* p = self.Get();
    if (!p || !ratingTurn) return;
    p->StartRoutine(Later(GameOverLayout::kRatingDelay, [] {
      if (RateService* rate = RateService::Instance.Get()) rate->ShowRatingPopUp();
    }));
  };
}

}  // namespace

// Pairs the page's name with its builder; nothing is created by this call itself.
engine::Template GameOverLayout::Page() { return {kPage, BuildPage}; }
