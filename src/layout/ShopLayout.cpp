/*
 * Builds the shop page and sets up the wallet and purchase manager, both from the one table in
 * Items. Strip picks the items with its key and makes a card for each; a tap on a card glides the
 * strip to it and passes the choice to the card's ItemInfo. BuildPage joins two strips, their
 * selection frames, the balance and the buttons, and gives UIPurchase the pointers it works with.
 * Configure turns the same table into prices, sprites and gift templates, so an item added there
 * reaches both sides.
 */
#include "layout/ShopLayout.hpp"

#include "economy/CoinWallet.hpp"
#include "economy/ItemInfo.hpp"
#include "economy/PurchaseManager.hpp"
#include "layout/UIKit.hpp"
#include "platform/Transform.hpp"
#include "screens/UIButton.hpp"
#include "screens/UIPurchase.hpp"
#include "ui/UITweenView.hpp"
#include "util/ScrollSnapLayoutGroup.hpp"

namespace {

const glm::vec2 kCentre{0.5f, 0.5f};
const glm::vec2 kTop{0.5f, 1.0f};
const glm::vec2 kBottom{0.5f, 0.0f};
// The card's price band colour, to cover "OWNED" while the item is locked.
constexpr engine::Color kBand = engine::ColorFromHex(0xD6F3E8u);
constexpr engine::Color kStripBack = engine::ColorFromHex(0xEAE0F7u);

constexpr float kCardSpacing = 310.0f;

// A card of a strip: the item's picture, and a lock with the price over it until it is owned.
// A tap buys or selects it and brings it to the middle.
engine::GameObject& Card(engine::GameObject& content, const ShopLayout::Item& item, engine::Handle<ScrollSnapLayoutGroup> strip) {
  // Made without an action, because the click needs the ItemInfo that is added to this same card
  // further down.
  engine::Button& card = UIKit::Press(content, item.id, "ui_item_card.svg", kCentre, {0.0f, 0.0f}, {280.0f, 340.0f}, nullptr);
  engine::GameObject& o = card.gameObject();
  // The picture is centred at (140, 134) of the card; the price band at y 291.
  UIKit::Picture(o, "Picture", item.sprite, kCentre, {0.0f, 36.0f}, {200.0f, 200.0f});
  // This text is always present; the locker built after it lies on top. Showing or hiding the
  // locker is therefore enough to switch between price and owned.
  UIKit::Text(o, "Owned", "OWNED", 36.0f, UIKit::kOnMint, kCentre, {22.0f, -121.0f}, {170.0f, 60.0f});
  engine::GameObject& lock = UIKit::Fill(o, "Locker").gameObject();
  UIKit::Picture(lock, "Veil", "ui_item_lock.svg", kCentre, {0.0f, 0.0f}, {280.0f, 340.0f});
  // The price band's middle is 291 px down a 340 px card, so it lies 170 - 291 = -121 from the
  // centre.
  UIKit::Picture(lock, "Band", "ui_white.svg", kCentre, {0.0f, -121.0f}, {224.0f, 56.0f}).color = kBand;
  UIKit::Picture(lock, "Coin", "icon_coin.svg", kCentre, {-62.0f, -121.0f}, {48.0f, 48.0f});
  UIKit::Text(lock, "Price", std::to_string(ShopLayout::kPrice), 44.0f, UIKit::kOnMint, kCentre, {22.0f, -121.0f},
              {140.0f, 60.0f});
  auto& info = o.AddComponent<ItemInfo>();
  info.key = item.key;
  info.locker = &lock;
  engine::Handle<ItemInfo> self(&info);
  engine::Handle<engine::GameObject> object(&o);
  card.AddClickAction([self, strip, object] {
    // The glide comes first and does not depend on Select, so a card moves to the middle even when
    // its item is still locked.
    if (ScrollSnapLayoutGroup* s = strip.Get(); s && object) s->GlideTo(*object);
    if (ItemInfo* i = self.Get()) i->Select();
  });
  return o;
}

// Here y is the middle of the 420 px strip, measured from the page's top. At -830 the strip covers
// -620 to -1040, and its tab, centred at -570, reaches down to -630 and overlaps it by 10 px. The
// next strip, at -1360, has its tab's top at -1040, right where the first strip ends.
ScrollSnapLayoutGroup& Strip(engine::GameObject& page, const char* name, const char* tab, const char* tabFace,
                             float y, const char* key) {
  engine::Image& header = UIKit::Picture(page, std::string(name) + "Tab", tabFace, kTop, {0.0f, y + 260.0f}, {300.0f, 120.0f});
  // The tab's label sits at (150, 54): 6 px above its middle.
  UIKit::Text(header.gameObject(), "Label", tab, 50.0f, UIKit::LabelColourOn(tabFace), kCentre, {0.0f, 6.0f}, {280.0f, 90.0f});
  header.gameObject().AddComponent<UICategoryView>();

  engine::UIRect& area = UIKit::Element(page, name, kTop, {0.0f, y}, {0.0f, 420.0f});
  // Anchored to both sides, the area follows the page's width; only its height of 420 is fixed.
  area.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  engine::GameObject& holder = area.gameObject();
  engine::GameObject& stripObject = UIKit::Fill(holder, "Strip").gameObject();
  ScrollSnapLayoutGroup& strip = ScrollSnapLayoutGroup::Setup(stripObject, ScrollType::Horizontal);
  // Recolours the image that Setup leaves on the strip; the alpha lets the backdrop show through.
  stripObject.GetComponent<engine::Image>()->color = {kStripBack.r, kStripBack.g, kStripBack.b, 0.7f};
  strip.spacing = kCardSpacing;
  strip.selectedSize = 1.12f;
  strip.deselectedSize = 0.86f;
  // The tab is made before the strip, so its target can only be set here.
  header.gameObject().GetComponent<UICategoryView>()->objectToActive = &stripObject;
  // The name must match the child that Setup creates, as the result is used at once.
  engine::GameObject& content = stripObject.transform().Find("PutItemsUnderThisObject")->gameObject();
  for (const ShopLayout::Item& item : ShopLayout::Items()) {
    // Compares the text of the keys and keeps the table's order. An item whose key matches neither
    // strip gets no card, though Configure still registers it.
    if (std::string(item.key) == key) Card(content, item, &strip);
  }
  // Shown by the page before its first frame, once it knows where the strip opens.
  stripObject.SetActive(false);
  return strip;
}

// Has the size of a card, 280 x 340, and starts hidden. Each strip gets its own frame because a
// pet and a brush are chosen separately.
engine::GameObject& SelectedFrame(engine::GameObject& page, const char* name) {
  engine::Image& frame = UIKit::Picture(page, name, "ui_item_selected.svg", kCentre, {0.0f, 0.0f}, {280.0f, 340.0f});
  frame.gameObject().SetActive(false);
  return frame.gameObject();
}

void BuildPage(engine::GameObject& root) {
  root.AddComponent<engine::UIRect>().Stretch();
  auto& page = root.AddComponent<UIPurchase>();
  auto& actions = root.AddComponent<UIButton>();
  // The button actions below share this handle and do nothing if the component is gone.
  engine::Handle<UIButton> act(&actions);
  // The backdrop takes taps, so nothing in the salon behind reacts.
  UIKit::Picture(root, "Backdrop", "ui_page_background.svg", kCentre, {0.0f, 0.0f}, {1080.0f, 1920.0f}).raycastTarget = true;

  engine::Image& ribbon = UIKit::Picture(root, "Ribbon", "ui_ribbon_lilac.svg", kTop, {0.0f, -190.0f}, {880.0f, 230.0f});
  UIKit::Text(ribbon.gameObject(), "Title", "SHOP", 84.0f, UIKit::kOnLilac, kCentre, {0.0f, 15.0f}, {600.0f, 110.0f});
  auto& pop = ribbon.gameObject().AddComponent<UITweenView>();
  pop.pop = true;
  pop.popDuration = 0.35f;

  UIKit::RoundButton(root, "BackButton", "icon_back.svg", {0.0f, 1.0f}, {110.0f, -390.0f}, [act] {
    if (UIButton* a = act.Get()) a->Back();
  }, "ui_button_round.svg");
  engine::Label& balance = UIKit::CoinDisplay(root, "CoinDisplay", {1.0f, 1.0f}, {-210.0f, -390.0f}, [act] {
    if (UIButton* a = act.Get()) a->PurchasePopUp();
  });
  auto& currency = root.AddComponent<UIPurchasePageCurrency>();
  currency.currencyText = &balance;
  page.currency = &balance;
  // The label's parent is the whole coin display, so the page gets the badge here and the number
  // alone above.
  page.coinRoot = &balance.transform().Parent()->gameObject().transform();

  page.playerGroup = &Strip(root, "PlayerStrip", "PETS", "ui_tab_selected.svg", -830.0f, ShopLayout::kPlayerKey);
  page.stickGroup = &Strip(root, "StickStrip", "BRUSHES", "ui_tab.svg", -1360.0f, ShopLayout::kStickKey);
  page.playerSelectedFrame = &SelectedFrame(root, "PlayerSelected");
  page.stickSelectedFrame = &SelectedFrame(root, "StickSelected");

  UIKit::Text(root, "Hint", "Slide to look around, tap to choose. New items cost " + std::to_string(ShopLayout::kPrice) + " coins.",
              44.0f, UIKit::kOnLilac, kBottom, {0.0f, 330.0f}, {900.0f, 130.0f});
  engine::Button& more = UIKit::PillButton(root, "GetCoinsButton", "ui_button_yes.svg", "GET COINS", kBottom, {0.0f, 170.0f},
                                           {460.0f, 150.0f}, 58.0f, [act] {
                                             if (UIButton* a = act.Get()) {
                                               a->PlayButtonSound();
                                               a->PurchasePopUp();
                                             }
                                           });
  (void)more;
}

}  // namespace

// Built on the first call and kept, so the reference stays valid for later callers. The id names
// the card, keys the wallet's catalogue entry and ends the item's path, so changing it affects all
// three.
const std::vector<ShopLayout::Item>& ShopLayout::Items() {
  static const std::vector<Item> items = {
      {"char0", "item_pet_0.svg", kPlayerKey},    {"char1", "item_pet_1.svg", kPlayerKey},
      {"char2", "item_pet_2.svg", kPlayerKey},    {"char3", "item_pet_3.svg", kPlayerKey},
      {"char4", "item_pet_4.svg", kPlayerKey},    {"stick0", "item_brush_0.svg", kStickKey},
      {"stick1", "item_brush_1.svg", kStickKey},  {"stick2", "item_brush_2.svg", kStickKey},
      {"stick3", "item_brush_3.svg", kStickKey},  {"stick4", "item_brush_4.svg", kStickKey},
  };
  return items;
}

// Can be run again without piling up entries: the currencies are replaced, the catalogue is
// cleared and the map entries are overwritten.
void ShopLayout::Configure(CoinWallet& wallet, PurchaseManager& manager) {
  wallet.currencies = {{CoinWallet::VIRTUAL_CURRENCY}};
  wallet.catalogue.clear();
  for (const Item& item : Items()) {
    // The first item of each strip is owned from the start and not for sale.
    if (item.id != PurchaseManager::kFirstPlayer && item.id != PurchaseManager::kFirstStick) {
      wallet.catalogue.push_back({item.id, CurrencyType::VIRTUAL, kPrice, CoinWallet::VIRTUAL_CURRENCY});
    }
    // Sprite and template share this key, the item path followed by the id, such as "char1" at its
    // end.
    const std::string path = std::string(kItemPath) + item.id;
    manager.itemSprites[path] = engine::Sprite{item.sprite};
    // The template keeps its own copies of the strings, since it runs long after this loop has
    // moved on.
    const std::string sprite = item.sprite;
    const std::string key = item.key;
    // What a gift shows when it hands the item out: its picture, large.
    manager.itemTemplates[path] = engine::Template{item.id, [sprite, key](engine::GameObject& root) {
      auto& rect = root.AddComponent<engine::UIRect>();
      rect.Stretch();
      UIKit::Picture(root, "Picture", sprite, kCentre, {0.0f, 0.0f}, {400.0f, 400.0f});
      // The gift carries the item's key like a card does, but gets no locker and no click action.
      root.AddComponent<ItemInfo>().key = key;
      auto& pop = root.AddComponent<UITweenView>();
      pop.pop = true;
      pop.popDuration = 0.4f;
    }};
  }
}

engine::Template ShopLayout::Page(const char* name) { return {name, BuildPage}; }
