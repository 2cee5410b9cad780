/*
 * Maps a reference-sized UI tree onto the output, lays it out, draws it and finds what lies under
 * a point. Drawing takes the renderer's output size first, then runs a layout pass that fits sizes
 * and places children, then walks the tree with a narrowing clip. Hit testing walks the tree in
 * the opposite order and runs no layout of its own. The walks stop at nested canvases, which
 * handle their own trees. The screen size, pass number, enable serial and list of enabled canvases
 * are shared by all canvases.
 */
#include "platform/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Renderer.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/ContentSizeFitter.hpp"
#include "platform/ui/CoverFitter.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/UIMath.hpp"

namespace engine {
namespace {

glm::ivec2 gScreenSize{1080, 1920};
unsigned gPass = 1;
unsigned gEnableSerial = 0;
// Enabled canvases. Plain pointers are safe: a canvas leaves in OnDisable and, when the scene is
// torn down without handlers, in its destructor.
std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> list;
  return list;
}

// The starting object carries a Canvas too, so `isRoot` keeps a walk from stopping where it
// begins.
bool IsNestedCanvas(const GameObject& go, bool isRoot) { return !isRoot && go.GetComponent<Canvas>() != nullptr; }

UIRect* RaycastTree(const Transform& node, glm::vec2 p, const Rect* clip, bool isRoot) {
  const GameObject& go = node.gameObject();
  if (!go.ActiveInHierarchy() || IsNestedCanvas(go, isRoot)) return nullptr;
  UIRect* rect = go.GetComponent<UIRect>();
  Rect childClipStorage;
  const Rect* childClip = clip;
  bool childrenReachable = true;
  if (rect && rect->clipChildren && rect->IsActiveAndEnabled()) {
    // An element's own clip binds only its children; the element itself is tested below against
    // the clip it inherited.
    childClipStorage = clip ? ui::Intersect(*clip, rect->ScreenRect()) : rect->ScreenRect();
    childClip = &childClipStorage;
    childrenReachable = childClipStorage.Contains(p);
  }
  if (childrenReachable) {
    const auto& children = node.Children();
    // Later siblings draw on top, so they are asked first, and children before their parent.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if (UIRect* hit = RaycastTree(**it, p, childClip, false)) return hit;
    }
  }
  if (!rect || !rect->IsActiveAndEnabled() || (clip && !clip->Contains(p))) return nullptr;
  bool target = false;
  for (const Graphic* g : go.GetComponents<Graphic>()) {
    if (g->raycastTarget && g->IsActiveAndEnabled()) target = true;
  }
  return target && rect->ContainsScreenPoint(p) ? rect : nullptr;
}

// Children are fitted before their parent, whose preferred size may depend on theirs. On one
// object the content fitters run before the cover fitters.
void FitTree(Transform& node, bool isRoot) {
  GameObject& go = node.gameObject();
  if (!go.ActiveInHierarchy() || IsNestedCanvas(go, isRoot)) return;
  for (Transform* child : node.Children()) FitTree(*child, false);
  for (ContentSizeFitter* f : go.GetComponents<ContentSizeFitter>()) {
    if (f->IsActiveAndEnabled()) f->Apply();
  }
  for (CoverFitter* f : go.GetComponents<CoverFitter>()) {
    if (f->IsActiveAndEnabled()) f->Apply();
  }
}

// Top down, unlike fitting: a group places its children before the walk reaches the groups inside
// them.
void PlaceTree(Transform& node, bool isRoot) {
  GameObject& go = node.gameObject();
  if (!go.ActiveInHierarchy() || IsNestedCanvas(go, isRoot)) return;
  for (LayoutGroup* g : go.GetComponents<LayoutGroup>()) {
    if (g->IsActiveAndEnabled()) g->PlaceChildren();
  }
  for (Transform* child : node.Children()) PlaceTree(*child, false);
}

}  // namespace

Canvas::Canvas() = default;

Canvas::~Canvas() {
  std::erase(EnabledCanvases(), this);
  LeaveRenderSystem();
}

glm::ivec2 Canvas::ScreenSize() { return gScreenSize; }

void Canvas::SetScreenSize(glm::ivec2 size) { gScreenSize = glm::max(size, glm::ivec2(0)); }

unsigned Canvas::PassNumber() { return gPass; }

glm::vec4 Canvas::ScreenArea() const {
  const glm::vec2 out(gScreenSize);
  // At 1920×1080 with `widestAspect` 0.5625 the width is min(1920, 607.5) = 607.5, and the left
  // edge is floor(656.25) = 656, a whole pixel.
  const float width = widestAspect > 0.0f ? std::min(out.x, out.y * widestAspect) : out.x;
  return {std::floor((out.x - width) * 0.5f), 0.0f, width, out.y};
}

float Canvas::Scale() const {
  const glm::vec4 area = ScreenArea();
  const glm::vec2 out(area.z, area.w);
  const glm::vec2 ref = glm::max(referenceResolution, glm::vec2(1.0f));
  // A window minimised to nothing keeps the layout of the reference size instead of dividing by 0.
  if (out.x <= 0.0f || out.y <= 0.0f) return 1.0f;
  const glm::vec2 ratio = out / ref;
  if (scaleMode == CanvasScaleMode::FitInside) return std::min(ratio.x, ratio.y);
  // std::clamp lets NaN through, so any non-finite value is turned into 0 (match the width) first.
  const float m = std::clamp(std::isfinite(matchHeight) ? matchHeight : 0.0f, 0.0f, 1.0f);
  // Blending logarithms lets opposite ratios cancel: 2 and 0.5 at m = 0.5 give 2^(0.5 − 0.5) = 1,
  // where a plain average would give 1.25. Both ratios are above 0 here, as log2 needs.
  return std::exp2(std::log2(ratio.x) * (1.0f - m) + std::log2(ratio.y) * m);
}

glm::vec2 Canvas::Size() const {
  const glm::vec4 area = ScreenArea();
  if (area.z <= 0.0f || area.w <= 0.0f) return glm::max(referenceResolution, glm::vec2(1.0f));
  return glm::vec2(area.z, area.w) / Scale();
}

glm::mat4 Canvas::ToScreen() const {
  const float s = Scale();
  return glm::translate(glm::mat4(1.0f), glm::vec3(ScreenArea().x, 0.0f, 0.0f)) * glm::scale(glm::mat4(1.0f), glm::vec3(s, s, 1.0f));
}

// Compares the inputs of Scale() and Size() with those seen last, so a change counts at the next
// call, not when a field is set. Several changes between two calls add one step.
unsigned Canvas::Revision() const {
  const glm::vec4 params(referenceResolution, matchHeight, widestAspect);
  if (seenScreen_ != gScreenSize || seenMode_ != scaleMode || seenParams_ != params) {
    seenScreen_ = gScreenSize;
    seenMode_ = scaleMode;
    seenParams_ = params;
    ++revision_;
  }
  return revision_;
}

void Canvas::UpdateLayout() {
  // Raised before the walks, so rects read during them belong to the new pass.
  ++gPass;
  FitTree(transform(), true);
  PlaceTree(transform(), true);
}

UIRect* Canvas::Raycast(glm::vec2 screen) const {
  if (!IsActiveAndEnabled()) return nullptr;
  return RaycastTree(transform(), screen, nullptr, true);
}

void Canvas::DrawScreen(Renderer& renderer) {
  if (!IsActiveAndEnabled()) return;
  SetScreenSize(renderer.OutputSize());
  UpdateLayout();
  DrawTree(renderer, transform(), nullptr, true);
}

void Canvas::DrawTree(Renderer& renderer, Transform& node, const Rect* clip, bool isRoot) {
  GameObject& go = node.gameObject();
  if (!go.ActiveInHierarchy() || IsNestedCanvas(go, isRoot)) return;
  UIRect* rect = go.GetComponent<UIRect>();
  Rect childClipStorage;
  const Rect* childClip = clip;
  bool pushed = false;
  if (rect && rect->IsActiveAndEnabled()) {
    const Rect bounds = rect->ScreenRect();
    // Culling only skips work the clip would throw away anyway (long scroll lists).
    if (!clip || ui::Overlaps(*clip, bounds)) {
      const glm::mat4 toScreen = rect->ToScreen();
      const float scale = Scale();
      for (Graphic* g : go.GetComponents<Graphic>()) {
        if (g->IsActiveAndEnabled()) g->Draw(renderer, *rect, toScreen, scale);
      }
    }
    if (rect->clipChildren) {
      childClipStorage = clip ? ui::Intersect(*clip, bounds) : bounds;
      childClip = &childClipStorage;
      // Leaves before the push, so pushes and pops stay paired; nothing below could show through
      // an empty clip.
      if (childClipStorage.size.x <= 0.0f || childClipStorage.size.y <= 0.0f) return;
      renderer.PushClipRect(glm::vec4(childClipStorage.min, childClipStorage.size));
      pushed = true;
    }
  }
  for (Transform* child : node.Children()) DrawTree(renderer, *child, childClip, false);
  if (pushed) renderer.PopClipRect();
}

// Calls Prepare on graphics instead of Draw, and runs no layout first.
void Canvas::DrawHidden(Renderer& renderer, const Transform* subtree) {
  if (!IsActiveAndEnabled()) return;
  SetScreenSize(renderer.OutputSize());
  DrawHiddenTree(renderer, transform(), subtree == &transform(), subtree, true);
}

void Canvas::DrawHiddenTree(Renderer& renderer, Transform& node, bool draw, const Transform* subtree, bool isRoot) {
  GameObject& go = node.gameObject();
  if (IsNestedCanvas(go, isRoot)) return;
  // Everything under the subtree asked for, else what is inactive.
  draw = draw || (subtree ? &node == subtree : !go.ActiveSelf());
  if (draw) {
    if (UIRect* rect = go.GetComponent<UIRect>()) {
      const glm::mat4 toScreen = rect->ToScreen();
      for (Graphic* g : go.GetComponents<Graphic>()) {
        // Enabled() rather than IsActiveAndEnabled(), since the objects reached here may be
        // inactive.
        if (g->Enabled()) g->Prepare(renderer, *rect, toScreen, Scale());
      }
    }
  }
  for (Transform* child : node.Children()) DrawHiddenTree(renderer, *child, draw, subtree, false);
}

std::vector<Canvas*> Canvas::InPointerOrder() {
  std::vector<Canvas*> list;
  for (Canvas* c : EnabledCanvases()) {
    if (c->IsActiveAndEnabled()) list.push_back(c);
  }
  std::stable_sort(list.begin(), list.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder > b->sortOrder;
    // Orders 0, 5, 0 with serials 1, 2, 3 come out as serials 2, 3, 1. Enabling a canvas again
    // gives it a new serial and moves it ahead of its equals.
    return a->enableSerial_ > b->enableSerial_;
  });
  return list;
}

void Canvas::OnEnable() {
  enableSerial_ = ++gEnableSerial;
  if (std::find(EnabledCanvases().begin(), EnabledCanvases().end(), this) == EnabledCanvases().end()) EnabledCanvases().push_back(this);
  JoinRenderSystem();
}

void Canvas::OnDisable() {
  std::erase(EnabledCanvases(), this);
  LeaveRenderSystem();
}

void Canvas::OnLateUpdate() {
  // The render system may have been made after this canvas was enabled, or replaced.
  if (renderSystem_ != RenderSystem::Current()) JoinRenderSystem();
}

void Canvas::JoinRenderSystem() {
  RenderSystem* current = RenderSystem::Current();
  if (renderSystem_ == current) return;
  LeaveRenderSystem();
  // Set only after leaving, which compares the old pointer with the current system to decide
  // whether to unregister.
  renderSystem_ = current;
  if (renderSystem_) renderSystem_->Register(this);
}

void Canvas::LeaveRenderSystem() {
  // Only the live system may be touched; a system that is gone has dropped its list with it.
  if (renderSystem_ && renderSystem_ == RenderSystem::Current()) renderSystem_->Unregister(this);
  // Cleared so that the next join registers again; JoinRenderSystem() does nothing while the
  // pointer equals the current system.
  renderSystem_ = nullptr;
}

}  // namespace engine
