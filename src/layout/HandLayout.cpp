#include "layout/HandLayout.hpp"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/FingerView.hpp"
#include "core/FullHandView.hpp"
#include "core/ManicureView.hpp"
#include "core/NailView.hpp"
#include "layout/MatchSkinTone.hpp"
#include "layout/NailLayout.hpp"
#include "layout/WorldKit.hpp"
#include "manicure/CuticleView.hpp"
#include "manicure/CuttableNailView.hpp"
#include "manicure/DartView.hpp"
#include "manicure/HangnailView.hpp"
#include "manicure/SanitizableDartsView.hpp"
#include "platform/Animator.hpp"
#include "manicure/HangnailsView.hpp"
#include "manicure/LevelPoolerView.hpp"
#include "manicure/PoolerView.hpp"
#include "manicure/ToolPoolerView.hpp"
#include "platform/Camera.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/Rigidbody2D.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteMask.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tween.hpp"

namespace {

using W = WorldKit;

// Tools rest at these points (camera-local at size 5: the visible area is ±2.8 x ±5 on a 9:16
// screen), low on the towel, clear of the panels at the bottom of the screen and of the hand.
// The fifth point, low in the middle, is for the tools as wide as the scene (the basin, the UV
// lamp over the toes); the sixth, on the middle line, for the UV lamp over the fingertips.
const glm::vec3 kPoolPoints[] = {{1.95f, -2.6f, 0.0f}, {-1.95f, -2.6f, 0.0f}, {1.95f, 0.2f, 0.0f},
                                 {-1.95f, 0.6f, 0.0f}, {0.0f, -2.6f, 0.0f}, {0.0f, -0.9f, 0.0f}};
// Heights of hand.svg and forearm.svg in world units.
constexpr float kHandHeight = 8.0f;
constexpr float kForearmHeight = 6.0f;
// In front of the hand (z 0) so a tool over a finger is what a press finds.
constexpr float kToolDepth = -1.0f;

// Germ marks on the back of the hand, relative to its centre.
const glm::vec2 kDarts[] = {{-0.55f, -0.35f}, {0.55f, 0.35f}, {0.85f, -1.05f}, {-0.15f, -1.55f}, {0.25f, -0.35f}};

// The back of the hand on hand.svg (relative to its centre), fingers and thumb left out: what
// the spray bottle's mist has to reach.
const std::vector<glm::vec2> kBackOfHand = {{-0.70f, 0.12f}, {0.0f, 0.33f},   {0.95f, 0.33f},  {1.56f, 0.04f},
                                            {1.66f, -1.0f},  {1.42f, -1.98f}, {1.08f, -3.05f}, {1.04f, -4.0f},
                                            {-0.78f, -4.0f}, {-0.76f, -3.05f}, {-0.86f, -1.0f}};
// Behind everything else on the hand, so a germ mark, a finger or a nail over it is found first.
constexpr float kBackOfHandDepth = 0.05f;

// A puff of skin dust where a cuticle stage comes off.
engine::GameObject& CuticleDust(engine::GameObject& cuticle) {
  engine::GameObject& o = W::Child(cuticle, "Dust", {0.0f, -0.42f, 0.0f});
  auto& dust = o.AddComponent<engine::ParticleSystem>(engine::Sprite{"particle_dust.svg"});
  dust.orderInLayer = W::kCuticle + 1;
  dust.duration = 0.5f;
  dust.bursts = {{0.0f, 14}};
  dust.lifetime = {0.35f, 0.7f};
  dust.speed = {0.15f, 0.45f};
  dust.size = {0.03f, 0.07f};
  dust.shape = engine::EmitShape::Circle;
  dust.radius = 0.18f;
  dust.startColor = engine::ColorFromHex(0xF6DCD2u);
  dust.colorOverLifetime = engine::LifeGradient(engine::kWhite, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  dust.drag = 2.0f;
  o.SetActive(false);
  return o;
}

CuticleView& BuildCuticle(engine::GameObject& finger) {
  engine::GameObject& o = W::Child(finger, "Cuticle");
  o.tag = "Cuticle";
  auto& cuticle = o.AddComponent<CuticleView>();
  // Over the full cuticle's drawing (nail-box y -0.22 to -0.59, 0.54 wide).
  auto& tipTarget = o.AddComponent<engine::CircleCollider2D>();
  tipTarget.radius = 0.2f;
  tipTarget.offset = {0.0f, -0.42f};
  cuticle.particleEffect = &CuticleDust(o);
  engine::GameObject& full = W::Child(o, "Cuticle1");
  W::Draw(full, "cuticle_full.svg", W::kCuticle);
  engine::GameObject& thin = W::Child(o, "Cuticle2");
  W::Draw(thin, "cuticle_thin.svg", W::kCuticle);
  thin.SetActive(false);
  cuticle.cuticle1 = &full;
  cuticle.cuticle2 = &thin;
  // The cuticle's own hint: a ring round the cuticle, pulsing while the machine is held.
  engine::GameObject& hint = W::Child(o, "CuticleIndicator", {0.0f, -0.42f, 0.0f});
  engine::GameObject& ring = W::Child(hint, "Ring");
  ring.transform().SetLocalScale({0.7f, 0.48f, 1.0f});
  W::Draw(ring, "target_ring.svg", W::kIndicator);
  ring.scene().engine().tweens().Scale(ring.transform(), glm::vec3(0.76f, 0.52f, 1.0f), 0.45f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
  hint.SetActive(false);
  cuticle.indicatorAnim = &hint;
  return cuticle;
}

HangnailsView& BuildHangnails(engine::GameObject& finger) {
  engine::GameObject& o = W::Child(finger, "Hangnails");
  auto& view = o.AddComponent<HangnailsView>();
  // One flap at each side of the nail, tilted outwards.
  for (float side : {-1.0f, 1.0f}) {
    engine::GameObject& flap = W::Child(o, side < 0 ? "HangnailLeft" : "HangnailRight", {0.25f * side, -0.3f, 0.0f});
    flap.tag = "HangNail";
    flap.transform().SetLocalEulerAngles({0.0f, 0.0f, -20.0f * side});
    flap.AddComponent<engine::CircleCollider2D>().radius = 0.14f;
    auto& hangnail = flap.AddComponent<HangnailView>();
    // The torn root and the loose flap share one canvas: before the cut they read as one.
    engine::GameObject& stays = W::Child(flap, "StackPart");
    W::Draw(stays, "hangnail_stack.svg", W::kHangnail);
    engine::GameObject& falls = W::Child(flap, "FallPart");
    W::Draw(falls, "hangnail_fall.svg", W::kHangnail);
    // Rests until the cut gives it gravity.
    falls.AddComponent<engine::Rigidbody2D>().gravityScale = 0.0f;
    hangnail.stackPart = &stays;
    hangnail.fallPart = &falls;
    view.hangnails.push_back(&flap);
  }
  return view;
}

FingerView& BuildFinger(engine::GameObject& hand, int k) {
  const HandLayout::FingerAnchor& a = HandLayout::Anchors()[static_cast<size_t>(k)];
  engine::GameObject& o = W::Child(hand, "Finger" + std::to_string(k + 1), glm::vec3(a.nailPivot, 0.0f));
  o.tag = "Finger";
  o.transform().SetLocalEulerAngles({0.0f, 0.0f, a.rotation});
  // Everything on the finger is laid out in its nail box at scale 1.
  o.transform().SetLocalScale({a.scale, a.scale, 1.0f});
  auto& finger = o.AddComponent<FingerView>();
  finger.index = k + 1;
  finger.orthoSize = HandLayout::ZoomSize(k);
  finger.cameraPos = HandLayout::ZoomPosition(k);
  // Colliders at one depth are found newest first. The nail, cuticle and hangnails on the finger
  // follow that order (the cuticle over the nail it sits on, a hangnail over the cuticle's edge)
  // for the tools' tips, and the finger's tap target comes last, so on the whole hand a tap
  // anywhere on it zooms (the zoom switches it off, uncovering the rest).
  finger.cuttableNailView = &NailLayout::Cuttable(o);
  NailView& nail = NailLayout::Finished(o, NailLayout::Collider::Outline);
  finger.nailView = &nail;
  finger.nailPattern = nail.nailPattern;
  finger.cuticleView = &BuildCuticle(o);
  finger.hangnailsView = &BuildHangnails(o);

  // The tap target: the nail and the fingertip below it.
  auto& tap = o.AddComponent<engine::CapsuleCollider2D>();
  tap.size = {0.6f, 1.6f};
  tap.offset = {0.0f, -0.2f};

  // Above the long nail's tip (0.55 over the pivot); the arrow's tip is 0.2 below its centre.
  finger.indicatorAnim = &W::Indicator(o, "Indicator", {0.0f, 0.95f, 0.0f}, 0.7f);
  return finger;
}

void BuildDarts(engine::GameObject& hand, FullHandView& view) {
  engine::GameObject& darts = W::Child(hand, "SanitizableDarts");
  darts.AddComponent<SanitizableDartsView>();
  for (size_t i = 0; i < std::size(kDarts); ++i) {
    engine::GameObject& o = W::Child(darts, "Dart" + std::to_string(i + 1), glm::vec3(kDarts[i], 0.0f));
    o.tag = "SanitizableDart";
    o.transform().SetLocalEulerAngles({0.0f, 0.0f, 37.0f * static_cast<float>(i)});
    W::Draw(o, "dirt_spot.svg", W::kMark);
    o.AddComponent<engine::CircleCollider2D>().radius = 0.24f;
    // Pulses while the bottle is held, so the player sees what is left; fades as it is washed.
    auto& anim = o.AddComponent<engine::Animator>();
    anim.AddState("Shown", engine::AnimationClip("Shown").WithLength(1.0f).Looping());
    anim.AddState("Hint", engine::AnimationClip("Hint").Pulse(1.0f, 1.15f, 0.6f).Looping());
    anim.AddState("Removed", engine::AnimationClip("Removed")
                                 .Fade(1.0f, 0.0f, 0.3f)
                                 .Scale({1.0f, 1.0f}, {1.3f, 1.3f}, 0.3f, {.path = "", .ease = engine::Ease::OutQuad}));
    anim.AddTransition("Shown", "Hint").WhenBool("ShowIndicator", true);
    anim.AddTransition("Hint", "Shown").WhenBool("ShowIndicator", false);
    anim.AddTransitionFromAny("Removed").WhenBool("RemoveDart", true);
    auto& mark = o.AddComponent<DartView>();
    mark.anim = &anim;
    view.handDarts.push_back(&mark);
  }
  // The pointing hand, its fingertip on the first mark.
  engine::GameObject& indicator = W::Child(hand, "SanitizeIndicator", glm::vec3(kDarts[0] + glm::vec2(0.10f, -0.48f), 0.0f));
  engine::GameObject& art = W::Child(indicator, "Hand");
  W::Draw(art, "sanitize_indicator.svg", W::kIndicator);
  W::Bob(art, 0.15f);
  indicator.SetActive(false);
  view.sanitizeIndicator = &indicator;
}

void BuildToolPool(engine::Scene& s, engine::Camera& camera) {
  engine::GameObject& root = s.CreateObject("ToolPool", &camera.transform());
  // Ten units ahead of the camera is the z = 0 plane; the tools stand just in front of it.
  root.transform().SetLocalPosition({0.0f, 0.0f, 10.0f + kToolDepth});
  auto& pooler = root.AddComponent<PoolerView>();
  auto& tools = root.AddComponent<ToolPoolerView>();
  root.AddComponent<LevelPoolerView>();
  pooler.toolPoolerView = &tools;
  for (size_t i = 0; i < std::size(kPoolPoints); ++i) {
    // A tool is placed at its point's own local position (x, z) on top of the point: the slot
    // carries the place, so the point itself sits at the slot's origin.
    engine::GameObject& slot = W::Child(root, "Slot" + std::to_string(i), kPoolPoints[i]);
    tools.poolPoints.push_back(&W::Child(slot, "PoolPoint" + std::to_string(i)).transform());
  }
}

}  // namespace

const std::array<HandLayout::FingerAnchor, 5>& HandLayout::Anchors() {
  static const std::array<FingerAnchor, 5> anchors = {{
      {{-1.565f, -0.156f}, 35.0f, 1.167f},
      {{-0.811f, 2.483f}, 9.0f, 0.967f},
      {{0.134f, 2.900f}, 1.0f, 1.000f},
      {{1.118f, 2.572f}, -8.0f, 0.933f},
      {{1.792f, 1.704f}, -16.0f, 0.800f},
  }};
  return anchors;
}

glm::vec3 HandLayout::ZoomPosition(int k) {
  const FingerAnchor& a = Anchors()[static_cast<size_t>(k)];
  const float radians = glm::radians(a.rotation);
  const glm::vec2 up(-std::sin(radians), std::cos(radians));
  const glm::vec2 centre = glm::vec2(kHandCentre) + a.nailPivot - 0.1f * up;
  return {centre, -10.0f};
}

float HandLayout::ZoomSize(int k) { return 1.2f * Anchors()[static_cast<size_t>(k)].scale; }

ManicureView& HandLayout::Build(engine::Scene& s, engine::Camera& camera) {
  engine::GameObject& table = s.CreateObject("SalonTable");
  W::Table(table);
  table.SetActive(false);

  engine::GameObject& root = s.CreateObject("ManicureView");
  auto& view = root.AddComponent<ManicureView>();
  view.table = &table;
  view.animTime = 1.0f;
  engine::GameObject& handObject = W::Child(root, "FullHand", kHandCentre);
  auto& hand = handObject.AddComponent<FullHandView>();
  hand.handSprite = &W::Draw(handObject, "hand.svg", W::kSkin);
  // Screens taller than 9:16 show more below the wrist: the arm runs on off the screen's edge.
  engine::GameObject& forearm = W::Child(handObject, "Forearm", {0.0f, -kHandHeight / 2.0f - kForearmHeight / 2.0f, 0.0f});
  // Under the hand, whose wrist covers the join.
  W::Draw(forearm, "forearm.svg", W::kSkin - 1);
  forearm.AddComponent<MatchSkinTone>().source = hand.handSprite;
  view.fullHandView = &hand;
  // First, so the fingers' colliders (made later, at the same depth) win over it too.
  engine::GameObject& back = W::Child(handObject, "BackOfHand", {0.0f, 0.0f, kBackOfHandDepth});
  back.tag = "Hand";
  back.AddComponent<engine::PolygonCollider2D>().points = kBackOfHand;
  std::vector<engine::Handle<CuticleView>> cuticles;
  for (int k = 0; k < 5; ++k) {
    FingerView& finger = BuildFinger(handObject, k);
    hand.fingerViews[static_cast<size_t>(k)] = &finger;
    cuticles.push_back(finger.cuticleView);
  }
  handObject.AddComponent<CuticlesView>().SetCuticleViews(std::move(cuticles));
  BuildDarts(handObject, hand);
  // Shown only while a manicure is played.
  root.SetActive(false);

  BuildToolPool(s, camera);
  return view;
}
