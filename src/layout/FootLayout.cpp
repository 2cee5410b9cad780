#include "layout/FootLayout.hpp"

#include <cmath>
#include <string>

#include "core/NailView.hpp"
#include "layout/MatchSkinTone.hpp"
#include "layout/NailLayout.hpp"
#include "layout/ToolKit.hpp"
#include "layout/WorldKit.hpp"
#include "manicure/CuttableNailView.hpp"
#include "pedicure/BackToeView.hpp"
#include "pedicure/BlisterView.hpp"
#include "pedicure/CalluseView.hpp"
#include "pedicure/FrontToeView.hpp"
#include "pedicure/FullToeView.hpp"
#include "pedicure/PedicureView.hpp"
#include "pedicure/ToeNailView.hpp"
#include "platform/Animator.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Scene.hpp"

namespace {

using W = WorldKit;

// On the sole (relative to its centre; the big toe is at the right): blisters under the small
// toes, on the big toe's pad and at the side of the heel; calluses on the ball and the heel,
// where the art shows its hard, pale skin.
const glm::vec2 kBlisters[] = {{-0.60f, 1.15f}, {0.95f, 2.35f}, {-0.55f, -1.90f}};
const glm::vec2 kCalluses[] = {{0.80f, 1.30f}, {0.15f, -2.70f}};
// Heights of foot.svg and shin.svg in world units.
constexpr float kFootHeight = 7.0f;
constexpr float kShinHeight = 6.0f;

ToeNailView& BuildToe(engine::GameObject& foot, int k) {
  const FootLayout::ToeAnchor& a = FootLayout::Anchors()[static_cast<size_t>(k)];
  engine::GameObject& o = W::Child(foot, "Toe" + std::to_string(k + 1), glm::vec3(a.nailPivot, 0.0f));
  o.tag = "Nail";
  o.transform().SetLocalEulerAngles({0.0f, 0.0f, a.rotation});
  o.transform().SetLocalScale({a.scale, a.scale, 1.0f});
  auto& toe = o.AddComponent<ToeNailView>();
  toe.index = k + 1;
  toe.orthoSize = FootLayout::ZoomSize(k);
  toe.cameraY = FootLayout::ZoomY(k);
  // The tap target: the nail and the tip of the toe around it.
  auto& tap = o.AddComponent<engine::CircleCollider2D>();
  tap.radius = 0.55f;
  tap.offset = {0.0f, -0.15f};

  toe.cuttableNailView = &NailLayout::Cuttable(o);
  NailView& nail = NailLayout::Finished(o, NailLayout::Collider::Box);
  toe.nailView = &nail;
  toe.brushSpawner = nail.brushSpawner;
  toe.defaultColorSprite = nail.NailColorSprite();
  toe.overlay = nail.OverlaySprite();
  toe.nailPattern = nail.nailPattern;
  toe.indicator = &W::Indicator(o, "Indicator", {0.0f, 0.95f, 0.0f}, 0.7f);
  // The puff of dust when the file has finished the toe.
  engine::ParticleSystem& dust = ToolKit::Spray(o, "NailDust", {0.0f, 0.3f, 0.0f}, "particle_dust.svg",
                                                engine::ColorFromHex(0xFFF1E6u), 120.0f);
  dust.loop = false;
  dust.rateOverTime = 0.0f;
  dust.bursts = {{0.0f, 14}};
  toe.particleEffect = &dust.gameObject();
  return toe;
}

FrontToeView& BuildFront(engine::GameObject& fullToe) {
  engine::GameObject& side = W::Child(fullToe, "FrontToe");
  auto& front = side.AddComponent<FrontToeView>();
  engine::GameObject& foot = W::Child(side, "Foot", FootLayout::kFootCentre);
  front.frontToeSprite = &W::Draw(foot, "foot.svg", W::kSkin);
  // Screens taller than 9:16 show more below the ankle: the leg runs on off the screen's edge,
  // under the foot, whose ankle covers the join.
  engine::GameObject& shin = W::Child(foot, "Shin", {0.0f, -kFootHeight / 2.0f - kShinHeight / 2.0f, 0.0f});
  W::Draw(shin, "shin.svg", W::kSkin - 1);
  shin.AddComponent<MatchSkinTone>().source = front.frontToeSprite;
  for (int k = 0; k < 5; ++k) front.toeNailViews[static_cast<size_t>(k)] = &BuildToe(foot, k);
  return front;
}

BlisterView& BuildBlister(engine::GameObject& sole, size_t i) {
  engine::GameObject& o = W::Child(sole, "Blister" + std::to_string(i + 1), glm::vec3(kBlisters[i], 0.0f));
  o.tag = "Blister";
  W::Draw(o, "blister.svg", W::kMark + 1);
  o.AddComponent<engine::CircleCollider2D>().radius = 0.26f;
  auto& blister = o.AddComponent<BlisterView>();
  // The pink mark it leaves: a soft blob under the blister, fading slowly once it has popped.
  auto& spot = W::Draw(W::Child(o, "PinkSpot"), "blister_mark.svg", W::kMark);
  blister.pinkSpot = &spot;
  engine::GameObject& indicator = W::Indicator(o, "Indicator", {0.0f, 0.55f, 0.0f}, 0.55f);
  auto& anim = indicator.AddComponent<engine::Animator>();
  anim.AddState("Shown", engine::AnimationClip("Shown").WithLength(1.0f).Looping());
  anim.AddState("Exit", engine::AnimationClip("Exit")
                            .Scale({1.0f, 1.0f}, {0.0f, 0.0f}, 0.25f, {.path = "Arrow", .ease = engine::Ease::InBack}));
  anim.AddTransitionFromAny("Exit").WhenTrigger("Exit");
  blister.indicator = &indicator;
  engine::ParticleSystem& pop = ToolKit::Spray(o, "Pop", {0.0f, 0.0f, 0.0f}, "particle_pop.svg", engine::kWhite, 360.0f);
  pop.loop = false;
  pop.rateOverTime = 0.0f;
  pop.bursts = {{0.0f, 3}};
  pop.speed = {0.0f, 0.3f};
  pop.size = {0.5f, 0.6f};
  pop.sizeOverLifetime = engine::LifeCurve(1.0f, 2.3f);
  pop.lifetime = {0.3f, 0.35f};
  blister.particleEffect = &pop.gameObject();
  return blister;
}

engine::GameObject& BuildCallus(engine::GameObject& sole, size_t i) {
  engine::GameObject& o = W::Child(sole, "Calluse" + std::to_string(i + 1), glm::vec3(kCalluses[i], 0.0f));
  o.tag = "Calluse";
  W::Draw(o, "callus.svg", W::kMark);
  auto& box = o.AddComponent<engine::BoxCollider2D>();
  box.size = {0.9f, 0.7f};
  auto& callus = o.AddComponent<CalluseView>();
  callus.wearStages = {engine::Sprite{"callus.svg"}, engine::Sprite{"callus_worn.svg"}, engine::Sprite{"callus_faint.svg"}};
  engine::ParticleSystem& dust = ToolKit::Spray(o, "Dust", {0.0f, 0.0f, 0.0f}, "particle_dust.svg",
                                                engine::ColorFromHex(0xFFF4E8u), 360.0f);
  dust.loop = false;
  dust.rateOverTime = 0.0f;
  dust.bursts = {{0.0f, 20}};
  callus.particleEffect = &dust.gameObject();
  return o;
}

BackToeView& BuildSole(engine::GameObject& fullToe) {
  engine::GameObject& side = W::Child(fullToe, "BackToe");
  auto& back = side.AddComponent<BackToeView>();
  engine::GameObject& sole = W::Child(side, "Sole", FootLayout::kSoleCentre);
  back.backToeSprite = &W::Draw(sole, "foot_sole.svg", W::kSkin);
  for (size_t i = 0; i < std::size(kCalluses); ++i) back.calluses.push_back(&BuildCallus(sole, i));
  for (size_t i = 0; i < std::size(kBlisters); ++i) back.blisterViews.push_back(&BuildBlister(sole, i));
  return back;
}

}  // namespace

const std::array<FootLayout::ToeAnchor, 5>& FootLayout::Anchors() {
  static const std::array<ToeAnchor, 5> anchors = {{
      {{-0.976f, 1.596f}, 5.0f, 1.230f},
      {{-0.005f, 1.685f}, -1.0f, 0.765f},
      {{0.676f, 1.445f}, -7.0f, 0.711f},
      {{1.252f, 1.080f}, -13.0f, 0.642f},
      {{1.723f, 0.608f}, -21.0f, 0.560f},
  }};
  return anchors;
}

float FootLayout::ZoomSize(int k) { return 1.2f * std::max(Anchors()[static_cast<size_t>(k)].scale, 0.8f); }

float FootLayout::ZoomY(int k) {
  const ToeAnchor& a = Anchors()[static_cast<size_t>(k)];
  return kFootCentre.y + a.nailPivot.y - 0.1f * a.scale;
}

PedicureView& FootLayout::Build(engine::Scene& s) {
  engine::GameObject& root = s.CreateObject("PedicureView");
  auto& view = root.AddComponent<PedicureView>();
  // The foot rests on its own towel; it goes with the foot.
  W::Table(W::Child(root, "SpaTable"));
  engine::GameObject& fullToe = W::Child(root, "FullToe");
  auto& foot = fullToe.AddComponent<FullToeView>();
  foot.frontToeView = &BuildFront(fullToe);
  foot.backToeView = &BuildSole(fullToe);
  view.fullToeView = &foot;
  // Shown only while a pedicure is played.
  root.SetActive(false);
  return view;
}
