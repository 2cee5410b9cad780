/*
 * Sets up the scene's service objects and the frame for their windows. Build hangs three services
 * under one parent, gives the native bridge its own root, lets the album and games service layouts
 * add their parts, then makes the banner and hands two callbacks to the platform's games service.
 * The callbacks capture nothing and look up what they need when they run, so they hold no pointer
 * into the scene. Window wraps a canvas around a window component its caller has already created,
 * and returns the canvas object for the caller's content.
 */
#include "layout/ServicesLayout.hpp"

#include "layout/AlbumLayout.hpp"
#include "layout/GamesServiceLayout.hpp"
#include "layout/UIKit.hpp"
#include "platform/GamesService.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "services/LoaderService.hpp"
#include "services/NativeActivity.hpp"
#include "services/PushNotification.hpp"
#include "services/SocialService.hpp"
#include "services/SoundManager.hpp"
#include "services/UIBanner.hpp"
#include "services/UIGamesServiceView.hpp"
#include "services/UIServiceWindow.hpp"
#include "util/SimpleRotation.hpp"

namespace {

// Anchors are fractions of the parent with y pointing up, so an offset below the top edge is
// negative.
const glm::vec2 kTop{0.5f, 1.0f};
const glm::vec2 kCentre{0.5f, 0.5f};
// The title ribbon's text colour on each ribbon (from the art's notes).
const engine::Color kRibbonText = engine::ColorFromHex(0x8C2F52u);
const engine::Color kLilacText = engine::ColorFromHex(0x4B3478u);
const engine::Color kMintText = engine::ColorFromHex(0x1F6B52u);

// Matches the exact file name; a ribbon with no entry here gets the rose text, so a new ribbon
// colour needs its own line.
engine::Color RibbonTextColor(const std::string& ribbon) {
  if (ribbon == "ui_ribbon_lilac.svg") return kLilacText;
  if (ribbon == "ui_ribbon_mint.svg") return kMintText;
  return kRibbonText;
}

void BuildBanner(engine::Scene& s) {
  engine::GameObject& root = s.CreateObject("Banner");
  auto& banner = root.AddComponent<UIBanner>();
  engine::GameObject& canvasObject = s.CreateObject("BannerCanvas", root);
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.sortOrder = ServicesLayout::kBannerOrder;
  // The card art: trophy medallion at (90, 85), title at y 62 and name at y 112 within x 180-860.
  engine::Image& card = UIKit::Picture(canvasObject, "Card", "ui_achievement_banner.svg", kTop, {0.0f, 240.0f}, {900.0f, 180.0f});
  // With the pivot on the top edge, y places the card's top. At 240 the 180 px card ends 60 px
  // above the screen; at -40 it hangs 40 px below the edge. A centred pivot would leave 50 px of
  // it cut off at -40.
  card.GetComponent<engine::UIRect>()->pivot = {0.5f, 1.0f};
  engine::GameObject& c = card.gameObject();
  banner.icon = &UIKit::Picture(c, "Icon", "ui_trophy.svg", {0.0f, 1.0f}, {90.0f, -85.0f}, {110.0f, 110.0f});
  // Centred at 520 and 680 wide, the box spans x 180 to 860; left alignment starts the text just
  // right of the medallion.
  engine::Label& title = UIKit::Text(c, "Title", "", 44.0f, kLilacText, {0.0f, 1.0f}, {520.0f, -62.0f}, {680.0f, 60.0f});
  title.align = engine::TextAlign::Left;
  engine::Label& detail = UIKit::Text(c, "Detail", "", 32.0f, kLilacText, {0.0f, 1.0f}, {520.0f, -114.0f}, {680.0f, 48.0f});
  detail.align = engine::TextAlign::Left;
  detail.bold = false;
  banner.canvas = &canvas;
  banner.card = card.GetComponent<engine::UIRect>();
  banner.title = &title;
  banner.detail = &detail;
  banner.achievementIcon = engine::Sprite{"ui_trophy.svg"};
  banner.pictureIcon = engine::Sprite{"icon_album.svg"};
  banner.shownY = -40.0f;
  banner.hiddenY = 240.0f;
}

// A plum veil that keeps taps off the game and a turning ring while the wallet works.
void BuildLoader(engine::Scene& s, LoaderService& service) {
  // The canvas is a child of the service's object, so switching it off hides the veil and ring
  // while the service itself stays active.
  engine::GameObject& canvasObject = s.CreateObject("LoaderCanvas", service.gameObject());
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.sortOrder = ServicesLayout::kLoaderOrder;
  engine::UIRect& veilRect = UIKit::Fill(canvasObject, "Veil");
  auto& veil = veilRect.gameObject().AddComponent<engine::Image>();
  veil.sprite = engine::Sprite{"ui_white.svg"};
  veil.color = {0.23f, 0.10f, 0.25f, 0.45f};
  engine::Image& ring = UIKit::Picture(canvasObject, "Spinner", "ui_ring_fill.svg", kCentre, {0.0f, 0.0f}, {200.0f, 200.0f});
  ring.fillMethod = engine::FillMethod::Radial360;
  // The gap left in the ring makes its turning visible; a full circle would seem to stand still.
  ring.fillAmount = 0.7f;
  ring.gameObject().AddComponent<SimpleRotation>().rotationSpeed = -360.0f;
  canvasObject.SetActive(false);
  service.loader = &canvasObject;
}

void RegisterGamesServiceViews() {
  // Any other view, or a window that does not exist at that moment, leaves the pointer null and
  // the request is dropped.
  engine::GamesService::SetViewOpener([](engine::GamesService::View view) {
    UIServiceWindow* window = nullptr;
    if (view == engine::GamesService::View::Leaderboard) window = UILeaderboardView::Instance.Get();
    if (view == engine::GamesService::View::Achievements) window = UIAchievementsView::Instance.Get();
    if (window) window->Open();
  });
  // Turns the platform's id back into the score it stands for: an entry pairing 50 with the id
  // shows "Score 50". Without the social service or a matching entry, the general text stays.
  engine::GamesService::SetReachedListener([](const std::string& achievementId) {
    std::string name = "Achievement reached";
    if (SocialService* social = SocialService::Instance.Get()) {
      for (const auto& [score, id] : social->ACHIEVEMENT_IDS) {
        if (id == achievementId) name = "Score " + std::to_string(score);
      }
    }
    UIBanner::Show(UIBanner::Kind::Achievement, "ACHIEVEMENT REACHED!", name);
  });
}

}  // namespace

// The canvas object takes the window object's name plus "Canvas", so the object must be named
// before this call. The returned pointers refer to objects the scene created.
ServicesLayout::WindowParts ServicesLayout::Window(engine::Scene& s, UIServiceWindow& window, const std::string& title,
                                                   const std::string& ribbon) {
  WindowParts parts;
  parts.root = &window.gameObject();
  engine::GameObject& canvasObject = s.CreateObject(window.gameObject().name + "Canvas", window.gameObject());
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.sortOrder = kWindowOrder;
  engine::UIRect& backRect = UIKit::Fill(canvasObject, "Backdrop");
  auto& back = backRect.gameObject().AddComponent<engine::Image>();
  back.sprite = engine::Sprite{"ui_page_background.svg"};
  // Opaque and taking taps: nothing under the window reacts.
  back.raycastTarget = true;
  engine::Image& band = UIKit::Picture(canvasObject, "Ribbon", ribbon, kTop, {0.0f, -170.0f}, {880.0f, 230.0f});
  // Hung from the ribbon's top, the title sits 100 px down a 230 px picture, 15 px above its
  // middle.
  UIKit::Text(band.gameObject(), "Title", title, 72.0f, RibbonTextColor(ribbon), kTop,
              {0.0f, -100.0f}, {640.0f, 110.0f});
  // The click goes through a handle and checks it, so it does not depend on the window still being
  // there.
  engine::Handle<UIServiceWindow> self(&window);
  UIKit::RoundButton(canvasObject, "CloseButton", "icon_close.svg", {1.0f, 1.0f}, {-110.0f, -110.0f}, [self] {
    if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->button);
    if (UIServiceWindow* w = self.Get()) w->Close();
  });
  window.canvas = &canvas;
  parts.canvasObject = &canvasObject;
  return parts;
}

void ServicesLayout::Build(engine::Scene& s) {
  engine::GameObject& root = s.CreateObject("DeviceServices");
  s.CreateObject("SocialService", root).AddComponent<SocialService>();
  s.CreateObject("PushNotification", root).AddComponent<PushNotification>();
  BuildLoader(s, s.CreateObject("LoaderService", root).AddComponent<LoaderService>());
  // A root of its own: the first one is kept across loads, and the plugin finds it by name.
  s.CreateObject(NativeActivity::kObjectName).AddComponent<NativeActivity>();
  AlbumLayout::Build(s);
  GamesServiceLayout::Build(s);
  BuildBanner(s);
  RegisterGamesServiceViews();
}
