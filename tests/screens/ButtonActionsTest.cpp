// Every button of every shell page, tapped through the engine's input queue as a player would:
// each does what it says, something a test can see. A second test walks each page's buttons, so
// a button added without a row here (or bound to nothing) fails.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GlobalData.hpp"
#include "economy/IncentivePopUp.hpp"
#include "economy/UICharacterGift.hpp"
#include "economy/UIFreeGift.hpp"
#include "layout/GameOverLayout.hpp"
#include "layout/GameSceneFixture.hpp"
#include "layout/IncentiveLayout.hpp"
#include "layout/MenuLayout.hpp"
#include "layout/PageLayout.hpp"
#include "platform/ui/Label.hpp"
#include "services/SoundManager.hpp"
#include "services/UIAlbumView.hpp"
#include "services/UIGamesServiceView.hpp"
#include "ui/PopUp.hpp"
#include "ui/UI.hpp"

namespace {

// Store key of the coin balance; Reach seeds it with 150, and the rows check the sum after a tap
// against that.
constexpr const char* kCoins = "VIRTUAL_CURRENCY";

// Shared base of the two parameterized suites below. It brings the game to a known page and offers
// the small queries that the rows use to see what a tap did.
class Actions : public GameSceneFixture {
 public:
  // The pages a row starts on.
  enum class Page { Menu, Settings, Shop, Result, EndOfVisit, CoinOffer, CoinMessage, FreeGift, CharacterGift };

  // Starts the game from a seeded store and walks to the page by tapping. A failed ASSERT leaves
  // only this function, so callers must check HasFatalFailure() before going on.
  void Reach(Page page) {
    // Set before Start(), so that the game comes up with this saved state.
    seed = [](engine::Store& s) {
      // Emma's visit done (Play leads to her result), coins to spend, the rating prompt
      // offered just now (so it does not cover the end-of-visit page).
      s.SetInt("MANICURE_STEP", 6);
      s.SetInt("PEDICURE_STEP", 6);
      s.SetInt("MANICURE_COMPLETE", 1);
      s.SetInt(kCoins, 150);
      s.SetString("DAILY_RATE_TIME", "2024_3_7_9_5_0");
    };
    Start();
    Seconds(0.3);
    switch (page) {
      case Page::Menu:
        break;
      case Page::Settings:
        ASSERT_TRUE(TapButton("SettingsButton"));
        break;
      case Page::Shop:
        ASSERT_TRUE(TapButton("ShopButton"));
        // The waits give each page or panel time to come up before the next tap or check.
        Seconds(1.2);
        break;
      case Page::Result:
        // With every step seeded as done, Play goes straight to the result page instead of a
        // treatment.
        PressPlay();
        Seconds(1.5);
        break;
      case Page::EndOfVisit:
        PressPlay();
        Seconds(1.5);
        // The end-of-visit page is reached only through the result page, so this route repeats the
        // one above and then goes one page further.
        ASSERT_TRUE(TapButton("NextClientButton"));
        Seconds(1.5);
        break;
      case Page::CoinOffer:
        ASSERT_TRUE(TapButton("CoinDisplay"));
        Seconds(0.5);
        break;
      case Page::CoinMessage:
        ASSERT_TRUE(TapButton("CoinDisplay"));
        Seconds(0.5);
        // Taking the coins is what brings up the message, so on this page the balance has already
        // grown from 150 to 200.
        ASSERT_TRUE(TapButton("CoinButton"));
        Seconds(0.5);
        break;
      case Page::FreeGift:
        ASSERT_TRUE(TapButton("FreeGiftButton"));
        Seconds(0.6);
        break;
      case Page::CharacterGift:
        // Opened by a direct call instead of a tap, so rows for this panel say nothing about the
        // buttons that lead to it.
        IncentiveLayout::OpenCharacterGift();
        Seconds(0.6);
        break;
    }
    // What happened to get here is not the button's doing.
    engine::EventLog::Clear();
    openedUrls.clear();
    // Taps on the way here may have left the button sound playing, which would make Clicked() true
    // before the tested tap.
    for (engine::AudioSource* s : engine->scene().FindComponents<engine::AudioSource>()) s->Stop();
  }

  // Taps the button `name` (under the active object `parent`, when given).
  bool Press(const std::string& parent, const std::string& name) {
    // Stays null when the parent is not active or the button is missing or hidden, and the caller
    // then gets false.
    engine::GameObject* o = nullptr;
    if (parent.empty()) {
      o = FindActive(name);
    } else if (engine::GameObject* p = FindActive(parent)) {
      // Looking below a parent tells apart buttons that share a name, such as "Button" in the
      // three end-of-visit offers or "BackButton" in the two gift panels.
      engine::Transform* t = p->transform().Find(name);
      o = t && t->gameObject().ActiveInHierarchy() ? &t->gameObject() : nullptr;
    }
    if (!o) return false;
    // Aims at the centre of the button's screen rect, so the object needs a UIRect. True means
    // that the button was found and tapped, not that it reacted.
    Tap(o->GetComponent<engine::UIRect>()->ScreenRect().Center());
    return true;
  }

  // True while the button sound plays. Rows ask this right after the tap, before letting time run,
  // because the sound may end during a wait.
  bool Clicked() {
    SoundManager* s = SoundManager::Instance.Get();
    return s && s->button && s->button->IsPlaying();
  }
  // Looks only at events logged under "social". The log was emptied at the end of Reach, so a
  // match comes from the tap or what followed it.
  bool Reported(const std::string& event) {
    for (const auto& e : engine::EventLog::Events()) {
      if (e["sdk"] == "social" && e["event"] == event) return true;
    }
    return false;
  }
  bool Shown(const char* name) { return FindActive(name) != nullptr; }
  // Needs the pop-up to be open as well, since its text alone does not show that it is on screen.
  bool Message(const std::string& text) { return PopUp::Instance->IsOpen() && PopUp::Instance->details->text == text; }
  bool CoinOffer() { return IncentivePopUp::Instance->IsCoinOfferShown(); }
  // The scene was loaded again and shows the menu.
  bool BackOnTheMenu() {
    // Lets time run for the scene to reload, so anything a row checks afterwards is read from the
    // new scene and the store.
    Seconds(1.6);
    return CurrentPage() == PageLayout::kMenu && !engine->SceneLoadPending();
  }
};

using Page = Actions::Page;

// One row of the table: where to start, what to tap and how to see the effect.
struct ButtonCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  Page page;
  // Empty means that the button's name is enough to find it among the active objects.
  const char* parent;
  const char* button;
  // Runs after the tap and its frame; checks what the button did.
  std::function<void(Actions&)> check;
};

// Lets the test framework print the row's name in messages instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ButtonCase& c) { return out << c.name; }

class EveryButton : public Actions, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(EveryButton, DoesWhatItSays) {
  const ButtonCase& c = GetParam();
  Reach(c.page);
  // Without this, a page that was never reached would also produce a misleading failure about a
  // missing button.
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Press(c.parent, c.button)) << c.button << " is not on screen";
  c.check(*this);
}

// Built once on the first call and shared: EveryButton runs each row, and PageButtons compares the
// same rows with the buttons it finds.
const std::vector<ButtonCase>& Table() {
  static const std::vector<ButtonCase> rows = {
      // The menu.
      {"MenuPlay", Page::Menu, "", "PlayButton",
       [](Actions& t) {
         // The event must be there right after the tap, while the page change is checked only
         // after a second has passed.
         EXPECT_EQ(t.Analytics("level_start").size(), 1u);
         t.Seconds(1.0);
         EXPECT_EQ(t.CurrentPage(), PageLayout::kFinalResult) << "every step of Emma's visit is done";
       }},
      {"MenuShop", Page::Menu, "", "ShopButton",
       [](Actions& t) {
         // The flag and the sound change with the tap itself; the page follows after the
         // transition.
         EXPECT_TRUE(GlobalData::isInPurchasePage);
         EXPECT_TRUE(t.Clicked());
         t.Seconds(1.0);
         EXPECT_EQ(t.CurrentPage(), PageLayout::kPurchase);
       }},
      {"MenuFreeGift", Page::Menu, "", "FreeGiftButton",
       [](Actions& t) {
         EXPECT_TRUE(t.Clicked());
         t.Seconds(0.4);
         EXPECT_TRUE(t.Shown(IncentiveLayout::kFreeGiftPanel));
       }},
      {"MenuCoins", Page::Menu, "", "CoinDisplay",
       [](Actions& t) {
         t.Seconds(0.5);
         EXPECT_TRUE(t.CoinOffer());
       }},
      {"MenuSound", Page::Menu, "", "SoundButton",
       [](Actions& t) {
         EXPECT_FALSE(SoundManager::isSound);
         // The stored number runs opposite to the flag in memory: with sound off, isSound is false
         // and the store holds 1.
         EXPECT_EQ(t.store->GetInt("isSound"), 1);
         EXPECT_FALSE(t.Clicked()) << "switching off is silent";
         engine::GameObject* icon = &t.FindActive("SoundButton")->transform().Find("Icon")->gameObject();
         EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite.file, "icon_sound_off.svg");
       }},
      {"MenuAlbum", Page::Menu, "", "AlbumButton",
       [](Actions& t) {
         EXPECT_TRUE(UIAlbumView::Instance->IsOpen());
         EXPECT_TRUE(t.Clicked());
       }},
      {"MenuSettings", Page::Menu, "", "SettingsButton",
       [](Actions& t) {
         EXPECT_TRUE(t.Shown("SettingsMore"));
         EXPECT_TRUE(t.Clicked());
       }},
      // The settings column.
      {"SettingsSound", Page::Settings, "SettingsMore", "SoundSetting",
       [](Actions& t) {
         // The same switch as on the menu, reached from the settings column, with an icon of its
         // own to update.
         EXPECT_FALSE(SoundManager::isSound);
         engine::GameObject* icon = &t.FindActive("SoundSetting")->transform().Find("Icon")->gameObject();
         EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite.file, "icon_sound_off.svg");
       }},
      {"SettingsRate", Page::Settings, "SettingsMore", "RateButton",
       [](Actions& t) {
         // The click is reported at once, whereas the question needs time to appear.
         EXPECT_TRUE(t.Reported("rate_clicked"));
         t.Seconds(0.5);
         EXPECT_TRUE(t.Message(RateService::kQuestion));
       }},
      {"SettingsLike", Page::Settings, "SettingsMore", "LikeButton",
       [](Actions& t) {
         EXPECT_TRUE(t.Reported("fb_like_clicked"));
         // Must be an ASSERT, because the next line reads the first element. It leaves only this
         // lambda, which is enough here.
         ASSERT_EQ(t.openedUrls.size(), 1u);
         EXPECT_EQ(t.openedUrls[0], CONSTANT::FB_PAGE);
         EXPECT_EQ(t.store->GetInt("incentive_is_liked"), 1);
       }},
      {"SettingsReset", Page::Settings, "SettingsMore", "ResetButton",
       [](Actions& t) {
         t.Seconds(0.5);
         EXPECT_TRUE(t.Message(MenuLayout::kResetQuestion)) << "asked first, saying what is lost";
         // The seeded step still being 6 shows that the tap only asks and leaves the saved
         // progress alone.
         EXPECT_EQ(t.store->GetInt("MANICURE_STEP"), 6) << "nothing is reset before the answer";
         EXPECT_FALSE(t.Shown("SettingsMore"));
       }},
      // The item shop.
      {"ShopBack", Page::Shop, "", "BackButton", [](Actions& t) { EXPECT_TRUE(t.BackOnTheMenu()); }},
      {"ShopCoins", Page::Shop, "", "CoinDisplay",
       [](Actions& t) {
         t.Seconds(0.5);
         EXPECT_TRUE(t.CoinOffer());
       }},
      {"ShopGetCoins", Page::Shop, "", "GetCoinsButton",
       [](Actions& t) {
         EXPECT_TRUE(t.Clicked());
         t.Seconds(0.5);
         EXPECT_TRUE(t.CoinOffer());
       }},
      {"ShopItem", Page::Shop, "", "char1",
       [](Actions& t) {
         // The item costs 100, so 150 becomes 50, and the store marks the item as owned under its
         // own name.
         EXPECT_EQ(t.store->GetInt("char1"), 1);
         EXPECT_EQ(t.store->GetInt(kCoins), 50);
       }},
      // The final result.
      {"ResultNext", Page::Result, "", "NextClientButton",
       [](Actions& t) {
         t.Seconds(1.0);
         EXPECT_EQ(t.CurrentPage(), GameOverLayout::kPage);
       }},
      {"ResultHome", Page::Result, "", "HomeButton", [](Actions& t) { EXPECT_TRUE(t.BackOnTheMenu()); }},
      {"ResultShare", Page::Result, "", "ShareButton", [](Actions& t) { EXPECT_TRUE(t.Reported("share_button_clicked")); }},
      // The end-of-visit page.
      {"EndNext", Page::EndOfVisit, "", "NextClientButton",
       [](Actions& t) {
         EXPECT_TRUE(t.BackOnTheMenu());
         // Read after the return to the menu, so the level has moved on by the time the scene is
         // loaded again.
         EXPECT_EQ(t.store->GetInt("GAME_LEVEL"), 2) << "the next client waits";
       }},
      {"EndHome", Page::EndOfVisit, "", "HomeButton", [](Actions& t) { EXPECT_TRUE(t.BackOnTheMenu()); }},
      {"EndShare", Page::EndOfVisit, "", "ShareButton", [](Actions& t) { EXPECT_TRUE(t.Reported("share_button_clicked")); }},
      {"EndLeaderboard", Page::EndOfVisit, "", "LeaderboardButton",
       [](Actions& t) {
         EXPECT_TRUE(t.Clicked());
         EXPECT_TRUE(UILeaderboardView::Instance->IsOpen());
       }},
      {"EndAchievements", Page::EndOfVisit, "", "AchievementsButton",
       [](Actions& t) {
         EXPECT_TRUE(t.Clicked());
         EXPECT_TRUE(UIAchievementsView::Instance->IsOpen());
       }},
      {"EndCoins", Page::EndOfVisit, "", "CoinDisplay",
       [](Actions& t) {
         t.Seconds(0.5);
         EXPECT_TRUE(t.CoinOffer());
       }},
      {"EndFreeGift", Page::EndOfVisit, "FreeGiftOffer", "Button",
       [](Actions& t) {
         // This offer pays 25, so 150 becomes 175. There is no wait: the coins, the report and the
         // vanishing offer all belong to the tap.
         EXPECT_EQ(t.store->GetInt(kCoins), 175);
         EXPECT_TRUE(t.Reported("free_gift_taken"));
         EXPECT_FALSE(t.Shown("FreeGiftOffer"));
       }},
      {"EndSurprise", Page::EndOfVisit, "UnlockItemOffer", "Button",
       [](Actions& t) {
         t.Seconds(0.5);
         EXPECT_TRUE(t.Shown(IncentiveLayout::kCharacterGiftPanel));
       }},
      {"EndLike", Page::EndOfVisit, "LikeOffer", "Button",
       [](Actions& t) {
         EXPECT_TRUE(t.Reported("fb_like_clicked"));
         EXPECT_EQ(t.openedUrls.size(), 1u);
         EXPECT_FALSE(t.Shown("LikeOffer"));
       }},
      // The coin offer and its message.
      {"OfferTakeCoins", Page::CoinOffer, "", "CoinButton",
       [](Actions& t) {
         // The 50 coins are added at the tap, 150 + 50 = 200, before the message that announces
         // them has appeared.
         EXPECT_EQ(t.store->GetInt(kCoins), 200);
         t.Seconds(0.5);
         EXPECT_EQ(IncentivePopUp::Instance->details->text, "50 COINS!");
       }},
      {"OfferClose", Page::CoinOffer, "CoinOfferBox", "CloseButton",
       [](Actions& t) {
         t.Seconds(0.6);
         EXPECT_FALSE(IncentivePopUp::Instance->IsOpen());
         // Closing the offer must not pay, so the balance is still the seeded 150.
         EXPECT_EQ(t.store->GetInt(kCoins), 150);
       }},
      {"MessageOk", Page::CoinMessage, "MessageBox", "OkButton",
       [](Actions& t) {
         t.Seconds(0.6);
         EXPECT_FALSE(IncentivePopUp::Instance->IsOpen());
       }},
      // The gift panels.
      {"FreeGiftBox", Page::FreeGift, "", "GiftBox",
       [](Actions& t) {
         t.Seconds(1.5);
         // The gift box pays 20, giving 170, and is checked only after its opening has had time to
         // run.
         EXPECT_EQ(t.store->GetInt(kCoins), 170);
       }},
      {"FreeGiftClose", Page::FreeGift, IncentiveLayout::kFreeGiftPanel, "BackButton",
       [](Actions& t) {
         t.Seconds(0.6);
         EXPECT_FALSE(t.Shown(IncentiveLayout::kFreeGiftPanel));
         EXPECT_TRUE(t.Shown("FreeGiftButton")) << "closed unopened: the gift still waits";
       }},
      {"CharacterGiftOpen", Page::CharacterGift, "", "UseCoinButton",
       [](Actions& t) {
         t.Seconds(2.0);
         // Opening the character gift costs 100, so 150 becomes 50.
         EXPECT_EQ(t.store->GetInt(kCoins), 50);
       }},
      {"CharacterGiftClose", Page::CharacterGift, IncentiveLayout::kCharacterGiftPanel, "BackButton",
       [](Actions& t) {
         t.Seconds(0.6);
         EXPECT_FALSE(t.Shown(IncentiveLayout::kCharacterGiftPanel));
         // Closing the panel without opening the gift costs nothing.
         EXPECT_EQ(t.store->GetInt(kCoins), 150);
       }},
  };
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, EveryButton, ::testing::ValuesIn(Table()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every pressable button on each page has its row above.
struct PageCase {
  const char* name;
  Page page;
  // Only buttons under this object count (empty: the page manager's current page).
  const char* under;
};

class PageButtons : public Actions, public ::testing::WithParamInterface<PageCase> {};

// Collects the active buttons below the page's root and requires a table row and at least one
// click action for each, so an untested or unbound button is noticed.
TEST_P(PageButtons, EachHasItsRow) {
  const PageCase& c = GetParam();
  Reach(c.page);
  if (HasFatalFailure()) return;
  // An empty name selects the current page; otherwise the named object must be active, or the
  // check on the next line fails.
  engine::GameObject* root = *c.under ? FindActive(c.under) : UI::Instance->currentActivePage.Get();
  ASSERT_NE(root, nullptr);
  std::set<std::string> rows;
  for (const ButtonCase& row : Table()) {
    // The settings column opens from the menu, so its rows also count for buttons found on the
    // menu page.
    if (row.page == c.page || (c.page == Page::Menu && row.page == Page::Settings)) rows.insert(row.button);
  }
  std::vector<engine::Button*> buttons;
  // A std::function, because the lambda has to call itself by name while walking down the
  // children.
  std::function<void(engine::GameObject&)> collect = [&](engine::GameObject& o) {
    // Stopping at an inactive object skips its whole subtree, so hidden panels need no rows and a
    // check of each object's own flag is enough.
    if (!o.ActiveSelf()) return;
    if (auto* b = o.GetComponent<engine::Button>()) buttons.push_back(b);
    for (engine::Transform* child : o.transform().Children()) collect(child->gameObject());
  };
  collect(*root);
  // With no buttons found, the loop below would pass without having checked anything.
  ASSERT_FALSE(buttons.empty());
  for (engine::Button* b : buttons) {
    const std::string& name = b->gameObject().name;
    // A shop card is a row of its own kind: one stands for all.
    const bool card = c.page == Page::Shop && name.find_first_of("0123456789") != std::string::npos;
    EXPECT_TRUE(card || rows.count(name)) << name << " on " << c.name << " has no row";
    EXPECT_FALSE(b->clickActions.empty()) << name << " on " << c.name << " does nothing";
  }
}

// The last four cases name their box or panel, while the first four examine the current page.
// Adding a page here calls for matching rows in Table().
INSTANTIATE_TEST_SUITE_P(Pages, PageButtons,
                         ::testing::Values(PageCase{"Menu", Page::Menu, ""}, PageCase{"Shop", Page::Shop, ""},
                                           PageCase{"Result", Page::Result, ""},
                                           PageCase{"EndOfVisit", Page::EndOfVisit, ""},
                                           PageCase{"CoinOffer", Page::CoinOffer, "CoinOfferBox"},
                                           PageCase{"CoinMessage", Page::CoinMessage, "MessageBox"},
                                           PageCase{"FreeGift", Page::FreeGift, IncentiveLayout::kFreeGiftPanel},
                                           PageCase{"CharacterGift", Page::CharacterGift, IncentiveLayout::kCharacterGiftPanel}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
