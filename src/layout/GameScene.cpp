/*
 * Assembles the game scene in code and gives the engine the function that does it. Build makes the
 * services and sounds, the camera and the controllers first, then the hand, foot and result views,
 * whose addresses it stores in the controllers, and last the effects, pages and windows. The
 * helpers above it each make one group of objects, fill in their public fields and return what a
 * later step needs, such as the camera or the controller pointers.
 */
#include "layout/GameScene.hpp"

#include <utility>

#include "core/CameraController.hpp"
#include "core/Controller.hpp"
#include "core/GameController.hpp"
#include "core/LevelController.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "core/PedicureController.hpp"
#include "layout/EffectsLayout.hpp"
#include "layout/GameContent.hpp"
#include "core/GlobalData.hpp"
#include "economy/CoinWallet.hpp"
#include "economy/IncentiveService.hpp"
#include "economy/PurchaseManager.hpp"
#include "economy/RateService.hpp"
#include "economy/ScoreManager.hpp"
#include "layout/FootLayout.hpp"
#include "layout/IncentiveLayout.hpp"
#include "layout/ShopLayout.hpp"
#include "pedicure/PedicureView.hpp"
#include "layout/HandLayout.hpp"
#include "layout/PageLayout.hpp"
#include "layout/ResultLayout.hpp"
#include "layout/ServicesLayout.hpp"
#include "core/FinalResultView.hpp"
#include "layout/PopUpLayout.hpp"
#include "layout/SoundLayout.hpp"
#include "layout/StepLayout.hpp"
#include "layout/UIKit.hpp"
#include "layout/WorldKit.hpp"
#include "manicure/BrushController.hpp"
#include "manicure/DragController.hpp"
#include "platform/Camera.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "services/AdService.hpp"
#include "services/AnalyticsService.hpp"

namespace {

// The salon's wall colour, seen past the edges of the table on wide windows.
constexpr engine::Color kSalonWall = engine::ColorFromHex(0xF3DCE6u);

// Gives both controllers their skins. Each skin names the same drawings and differs only in its
// tone number, so the outlines of the three tones can't drift apart.
void ConfigureSkins(ManicureController& mc, PedicureController& pc) {
  auto hand = [](int tone) { return Skin{{"hand.svg", tone}, {"finger.svg", tone}}; };
  mc.whiteSkin = hand(GameContent::kSkinLight);
  mc.brownSkin = hand(GameContent::kSkinBrown);
  mc.blackSkin = hand(GameContent::kSkinDark);
  // Shape order: round, square, oval, almond, stiletto.
  mc.nails = {{"nail_shape_round.svg"}, {"nail_shape_square.svg"}, {"nail_shape_oval.svg"},
              {"nail_shape_almond.svg"}, {"nail_shape_stiletto.svg"}};
  // The top of the foot and its sole take the same tone number, so turning the foot over doesn't
  // change its colour.
  auto foot = [](int tone) { return ToeSkin{{"foot.svg", tone}, {"foot_sole.svg", tone}}; };
  pc.whiteSkin = foot(GameContent::kSkinLight);
  pc.brownSkin = foot(GameContent::kSkinBrown);
  pc.blackSkin = foot(GameContent::kSkinDark);
}

// Fills in the colours, patterns and stamp sizes that the brush offers on fingers and toes.
void ConfigureBrush(BrushController& brush) {
  brush.brushColors = {
      engine::ColorFromHex(0xE0407Au),  // rose
      engine::ColorFromHex(0xB58BE0u),  // lilac
      engine::ColorFromHex(0x63C9A8u),  // mint
      engine::ColorFromHex(0xF2A65Au),  // apricot
      engine::ColorFromHex(0xD7263Du),  // cherry
      engine::ColorFromHex(0x4A90D9u),  // sky
      engine::ColorFromHex(0xF6D55Cu),  // lemon
      engine::ColorFromHex(0x3B3355u),  // night
  };
  brush.manicureNailPatterns = {{"pattern_dots.svg"}, {"pattern_stripes.svg"}, {"pattern_hearts.svg"},
                                {"pattern_stars.svg"}, {"pattern_flowers.svg"}};
  // Taken from the list just above, so this line has to follow it. Toes then get the same five
  // patterns in the same order as fingers.
  brush.pedicureNailPatterns = brush.manicureNailPatterns;
  // Stamp scales: a stamp of the smallest covers about a third of a nail's width.
  brush.brushSize1 = 1.0f;
  // With the smallest stamp at about a third of a nail's width, this one covers about 1.4 / 3 =
  // 0.47 of it and the next 1.8 / 3 = 0.6.
  brush.brushSize2 = 1.4f;
  brush.brushSize3 = 1.8f;
}

// Makes the camera that Build passes on to the controllers, the hand scene and the effects. It
// stands ten units in front of the z 0 plane; the hand scene's tool pool counts on that distance
// to place its tools.
engine::Camera& BuildCamera(engine::Scene& s) {
  engine::GameObject& object = s.CreateObject("Main Camera");
  object.tag = "MainCamera";
  object.transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.orthographicSize = WorldKit::kRestingCameraSize;
  // Taller phones see more above and below the hand, never less of its width.
  camera.narrowestAspect = UIKit::kNarrowestAspect;
  camera.backgroundColor = kSalonWall;
  return camera;
}

// The three controllers that Build still has to give a view. The scene's objects own them; these
// are plain pointers for use while the scene is being built.
struct Controllers {
  GameController* game;
  ManicureController* manicure;
  PedicureController* pedicure;
};

// Puts each controller on an object of its own below the "Controller" hub, so the hub is made
// first. Those that Build doesn't need again are set up on the spot and not returned.
Controllers BuildControllers(engine::Scene& s, engine::Camera& camera) {
  engine::GameObject& root = s.CreateObject("Controller");
  root.AddComponent<Controller>();
  Controllers c{};
  c.game = &s.CreateObject("GameController", root).AddComponent<GameController>();
  s.CreateObject("CameraController", root).AddComponent<CameraController>().mainCamera = &camera;
  c.manicure = &s.CreateObject("ManicureController", root).AddComponent<ManicureController>();
  c.pedicure = &s.CreateObject("PedicureController", root).AddComponent<PedicureController>();
  s.CreateObject("DragController", root).AddComponent<DragController>().cam = &camera;
  ConfigureBrush(s.CreateObject("BrushController", root).AddComponent<BrushController>());
  s.CreateObject("LevelController", root).AddComponent<LevelController>();
  // This call and the next write into both the manicure and the pedicure controller, so they wait
  // until both exist.
  ConfigureSkins(*c.manicure, *c.pedicure);
  StepLayout::Configure(*c.manicure, *c.pedicure);
  return c;
}

// Makes the service objects under one root. The wallet and the purchase manager are kept in
// references only because the shop's setup needs the two together.
void BuildServices(engine::Scene& s) {
  engine::GameObject& root = s.CreateObject("Services");
  s.CreateObject("AnalyticsService", root).AddComponent<AnalyticsService>();
  // No advert network is connected: no rewarded video can be had, so no button offers one.
  s.CreateObject("AdService", root).AddComponent<AdService>().enable = false;
  auto& wallet = s.CreateObject("CoinWallet", root).AddComponent<CoinWallet>();
  auto& purchases = s.CreateObject("PurchaseManager", root).AddComponent<PurchaseManager>();
  // Needs both components, so it can't move above either of them.
  ShopLayout::Configure(wallet, purchases);
  s.CreateObject("ScoreManager", root).AddComponent<ScoreManager>();
  s.CreateObject("IncentiveService", root).AddComponent<IncentiveService>();
  s.CreateObject("RateService", root).AddComponent<RateService>().storePageAddress = CONSTANT::RATE_URL;
}

}  // namespace

void GameScene::Build(engine::Scene& s) {
  // Services and sounds first: the controllers and pages find them registered when their own
  // creation handlers run.
  BuildServices(s);
  SoundLayout::Build(s);
  engine::Camera& camera = BuildCamera(s);
  Controllers c = BuildControllers(s, camera);
  // The hand scene comes back inactive, and this pointer is how the manicure controller gets hold
  // of it. The camera goes along because the tool pool is parented to it.
  c.manicure->manicureView = &HandLayout::Build(s, camera);
  c.pedicure->pedicureView = &FootLayout::Build(s);
  c.game->finalResultView = &ResultLayout::Build(s);
  EffectsLayout::Build(camera, *c.game);
  PageLayout::Build(s);
  IncentiveLayout::Build(s);
  PopUpLayout::Build(s);
  ServicesLayout::Build(s);
}

// A failure to register the content is only logged: the scene is registered all the same.
void GameScene::Register(engine::Engine& engine) {
  std::string error;
  if (!GameContent::Register(error)) engine::Log::Write(error);
  // The lambda captures nothing, so it stays valid after this call has returned and builds the
  // scene afresh on each run.
  engine.RegisterScene(kIndex, [](engine::Scene& s) { Build(s); });
}
