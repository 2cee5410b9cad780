#include "layout/ResultLayout.hpp"

#include <string>

#include "core/FinalResultView.hpp"
#include "core/NailView.hpp"
#include "layout/EffectsLayout.hpp"
#include "layout/FootLayout.hpp"
#include "layout/HandLayout.hpp"
#include "layout/NailLayout.hpp"
#include "layout/WorldKit.hpp"
#include "platform/Scene.hpp"

namespace {

using W = WorldKit;

// Two thirds of the salon's size: both fit side by side on a phone's screen.
constexpr float kScale = 0.64f;
// In front of the hand, the foot and their nails.
constexpr int kCushionOrder = 12;

template <class Anchor>
NailView& ResultNail(engine::GameObject& art, const Anchor& a, int k) {
  engine::GameObject& holder = W::Child(art, "Nail" + std::to_string(k + 1), glm::vec3(a.nailPivot, 0.0f));
  holder.transform().SetLocalEulerAngles({0.0f, 0.0f, a.rotation});
  holder.transform().SetLocalScale({a.scale, a.scale, 1.0f});
  NailView& nail = NailLayout::Finished(holder, NailLayout::Collider::None);
  nail.gameObject().SetActive(true);
  // The result shows finished nails: the gloss is on.
  if (engine::SpriteRenderer* gloss = nail.OverlaySprite()) gloss->color.a = 0.8f;
  return nail;
}

}  // namespace

FinalResultView& ResultLayout::Build(engine::Scene& s) {
  engine::GameObject& root = s.CreateObject("FinalResult");
  auto& view = root.AddComponent<FinalResultView>();
  W::Draw(W::Child(root, "ResultTable"), "result_background.svg", W::kTable);
  // The rolled towel the hand and foot rest on hides where the art ends at wrist and ankle.
  W::Draw(W::Child(root, "Cushion", {0.0f, -2.85f, 0.0f}), "result_cushion.svg", kCushionOrder);

  engine::GameObject& hand = W::Child(root, "Hand", {-1.30f, kHandRestY, 0.0f});
  engine::GameObject& handArt = W::Child(hand, "Art");
  handArt.transform().SetLocalScale({kScale, kScale, 1.0f});
  view.handSprite = &W::Draw(handArt, "hand.svg", W::kSkin);
  for (int k = 0; k < 5; ++k) view.handNailViews[static_cast<size_t>(k)] = &ResultNail(handArt, HandLayout::Anchors()[static_cast<size_t>(k)], k);

  engine::GameObject& foot = W::Child(root, "Toe", {1.40f, kFootRestY, 0.0f});
  engine::GameObject& footArt = W::Child(foot, "Art");
  footArt.transform().SetLocalScale({kScale, kScale, 1.0f});
  view.toeSprite = &W::Draw(footArt, "foot.svg", W::kSkin);
  for (int k = 0; k < 5; ++k) view.toeNailViews[static_cast<size_t>(k)] = &ResultNail(footArt, FootLayout::Anchors()[static_cast<size_t>(k)], k);

  view.hand = &hand.transform();
  view.toe = &foot.transform();
  view.handPrevYPos = kHandRestY;
  view.toeDefYPos = kFootRestY;
  EffectsLayout::BuildResultCelebration(root);
  root.SetActive(false);
  return view;
}
