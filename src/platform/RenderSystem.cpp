#include "platform/RenderSystem.hpp"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

#include "platform/ArtPreparer.hpp"
#include "platform/Camera.hpp"
#include "platform/Engine.hpp"
#include "platform/FreeMemory.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/Renderer.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteMask.hpp"
#include "platform/SpriteRequestRecorder.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Transform.hpp"
#include "platform/WorldDrawable.hpp"

namespace engine {
namespace {

RenderSystem* gCurrentSystem = nullptr;
std::uint64_t gNextSerial = 1;

std::vector<WorldDrawable*>& Drawables() {
  static std::vector<WorldDrawable*> drawables;
  return drawables;
}

}  // namespace

std::uint64_t HashFloats(std::uint64_t h, const float* values, int count) {
  for (int i = 0; i < count; ++i) {
    std::uint32_t bits;
    std::memcpy(&bits, &values[i], sizeof bits);
    h = HashMix(h, bits);
  }
  return h;
}

WorldDrawable::WorldDrawable() : serial_(gNextSerial++) {}
WorldDrawable::~WorldDrawable() { UnregisterDrawable(); }

void WorldDrawable::RegisterDrawable() {
  if (registered_) return;
  registered_ = true;
  Drawables().push_back(this);
}

void WorldDrawable::UnregisterDrawable() {
  if (!registered_) return;
  registered_ = false;
  std::erase(Drawables(), this);
}

// What a masked run is drawn into: one cached layer per (mask owner, group, interaction,
// occurrence in the frame). The layer keeps its pixels, so a frame in which nothing in the run
// changed only composites it, and a frame that only appended stamps draws just the new ones.
struct MaskLayerKey {
  const Transform* owner = nullptr;
  int group = 0;
  MaskInteraction interaction = MaskInteraction::None;
  int occurrence = 0;
  auto Tie() const { return std::tie(owner, group, interaction, occurrence); }
  bool operator<(const MaskLayerKey& o) const { return Tie() < o.Tie(); }
  bool SameRun(const MaskLayerKey& o) const { return owner == o.owner && group == o.group && interaction == o.interaction; }
};

struct MaskLayerState {
  int id = 0;
  std::vector<std::uint64_t> signatures;
  std::uint64_t viewSignature = 0;
  // Where the masks are in the world (with the view, where they are on the screen), and the view
  // and output the layer was drawn with.
  std::uint64_t placeSignature = 0;
  glm::mat4 drawnView{1.0f};
  glm::ivec2 drawnOutput{0};
  // The layer held the masks whole (none reached past the screen's edges).
  bool whole = false;
  glm::ivec4 rect{0};
  long long lastFrame = -1;
  // The renderer's content epoch the layer was drawn in; a later one means its pixels are gone.
  unsigned epoch = 0;
  bool valid = false;
};

struct RenderSystem::Impl {
  struct SortKey {
    int layer;
    int order;
    float z;
    std::uint64_t serial;
    WorldDrawable* drawable;
  };
  // A masked run: its members in draw order and how it shows once prepared.
  struct Group {
    MaskLayerKey key;
    std::vector<WorldDrawable*> members;
    enum class Show { Nothing, Layer, Unmasked } show = Show::Nothing;
    int layerId = 0;
    // Screen to screen: where the layer's pixels go when it stands in during a camera move.
    glm::mat4 reframe{1.0f};
  };
  // The frame's draw list: a drawable drawn as it is, or (drawable null) a group's place.
  struct Step {
    WorldDrawable* drawable;
    int group;
  };
  std::vector<SortKey> keys;
  std::vector<Group> groups;
  std::vector<Step> steps;
  std::vector<SpriteMask*> masks;
  std::vector<MaskShape> shapes;
  std::vector<std::uint64_t> signatures;
  std::map<MaskLayerKey, MaskLayerState> layers;
  std::map<std::tuple<const Transform*, int, MaskInteraction>, int> occurrences;
  std::vector<ScreenDrawable*> screenOrder;
  int nextLayerId = 1;
  long long frame = 0;
  int idleFrames = 0;
  // Preparations in a row with no busy frame between them, and whether frames were busy since
  // freed memory was last handed back.
  int calmPreparations = 0;
  bool busySinceReturn = false;
  bool drawingPrepared = false;
  // Game time at which a zoom's hold on art sizes ends; negative: none.
  double holdUntil = -1.0;
  // The main camera's view on the last frame, and frames since it last changed.
  glm::mat4 lastView{0.0f};
  bool hadView = false;
  int stillFrames = kStillFramesToRelease;
  bool holding = false;
  bool reportedNoLayers = false;
};

RenderSystem::RenderSystem(Renderer& renderer) : renderer_(renderer), target_(&renderer), impl_(std::make_unique<Impl>()) {
  gCurrentSystem = this;
}

RenderSystem::~RenderSystem() {
  for (auto& [key, state] : impl_->layers) renderer_.ReleaseLayer(state.id);
  if (gCurrentSystem == this) gCurrentSystem = nullptr;
}

RenderSystem* RenderSystem::Current() { return gCurrentSystem; }

void RenderSystem::Register(ScreenDrawable* drawable) {
  if (drawable && std::find(screen_.begin(), screen_.end(), drawable) == screen_.end()) screen_.push_back(drawable);
}

void RenderSystem::Unregister(ScreenDrawable* drawable) { std::erase(screen_, drawable); }

void RenderSystem::Render(Engine& engine) {
  if (impl_->holdUntil >= 0.0 && engine.time().time >= impl_->holdUntil) impl_->holdUntil = -1.0;
  // A camera that moves or turns (from one finger to the next) holds the art's sizes as a zoom
  // does: art made only around what shows would otherwise be made again for every step of the
  // move. It is made for where the camera stops.
  if (Camera* camera = Camera::Main()) {
    const glm::mat4 view = camera->WorldToScreenMatrix(renderer_.OutputSize());
    const bool moved = impl_->hadView && view != impl_->lastView;
    impl_->stillFrames = moved ? 0 : std::min(impl_->stillFrames + 1, kStillFramesToRelease);
    impl_->lastView = view;
    impl_->hadView = true;
  }
  const bool hold = impl_->holdUntil >= 0.0 || impl_->stillFrames < kStillFramesToRelease;
  if (hold != impl_->holding) {
    impl_->holding = hold;
    renderer_.HoldArtSizes(hold);
  }
  // A picture of the screen shows the art as it is meant to look, not what stands in for it.
  if (captureRequested_) renderer_.DrawNextFrameExactly();
  DrawFrame(engine);
  if (captureRequested_) {
    captureRequested_ = false;
    captured_ = renderer_.ReadPixels(capture_, captureSize_);
  } else if (captured_) {
    // A capture is of one frame only.
    captured_ = false;
    capture_.clear();
  }
  renderer_.Present();
  // Quiet frames (little or nothing changed) prepare what the scene holds but does not show yet.
  const bool quiet = renderer_.LastFrameQuiet();
  impl_->idleFrames = quiet ? impl_->idleFrames + 1 : 0;
  if (!quiet) {
    impl_->calmPreparations = 0;
    impl_->busySinceReturn = true;
  }
  if (quiet && !impl_->drawingPrepared) impl_->drawingPrepared = !renderer_.PrepareDrawing();
  if (impl_->idleFrames == kIdleFramesBetweenPreparing) {
    impl_->idleFrames = 0;
    PrepareHidden(engine);
    // A second of calm after a change: what it made and threw away (templates copied, art
    // parsed and uploaded, buffers freed) goes back to the system instead of staying resident.
    if (++impl_->calmPreparations == 2 && impl_->busySinceReturn) {
      impl_->busySinceReturn = false;
      ReturnFreeMemory();
    }
  }
}

void RenderSystem::CollectHidden(Transform& node, bool hidden, const glm::mat4& worldToScreen, Renderer& recorder) {
  GameObject& go = node.gameObject();
  hidden = hidden || !go.ActiveSelf();
  if (hidden) {
    for (const auto& component : go.Components()) {
      if (auto* drawable = dynamic_cast<WorldDrawable*>(component.get())) drawable->PrepareWorld(recorder, worldToScreen);
    }
  }
  for (Transform* child : node.Children()) CollectHidden(*child, hidden, worldToScreen, recorder);
}

void RenderSystem::PrepareHidden(Engine& engine) {
  // What fits is prepared, in the order it is likely to show: what preparers know comes next
  // (the next step's tools), then screen art (the pages and panels of the UI come back most),
  // then the rest of what the scene holds hidden.
  for (Transform* root : engine.scene().Roots()) AskPreparers(*root);
  SpriteRequestRecorder recorder(renderer_);
  for (ScreenDrawable* d : screen_) d->DrawHidden(recorder, nullptr);
  if (Camera* camera = Camera::Main()) {
    const glm::mat4 worldToScreen = camera->WorldToScreenMatrix(renderer_.OutputSize());
    for (Transform* root : engine.scene().Roots()) CollectHidden(*root, false, worldToScreen, recorder);
  }
  if (!recorder.Requests().empty()) renderer_.PrefetchSprites(recorder.Requests(), false);
  renderer_.EndPreparationRound();
}

void RenderSystem::AskPreparers(Transform& node) {
  for (const auto& component : node.gameObject().Components()) {
    if (auto* preparer = dynamic_cast<ArtPreparer*>(component.get())) preparer->PrepareArt(*this);
  }
  for (Transform* child : node.Children()) AskPreparers(*child);
}

void RenderSystem::PrepareComing(Scene& scene) {
  for (Transform* root : scene.Roots()) AskPreparers(*root);
}

void RenderSystem::Prepare(GameObject& root, bool soon, float detail) {
  SpriteRequestRecorder recorder(renderer_);
  if (Camera* camera = Camera::Main()) {
    CollectHidden(root.transform(), true, camera->WorldToScreenMatrix(renderer_.OutputSize()), recorder);
  }
  for (ScreenDrawable* d : screen_) d->DrawHidden(recorder, &root.transform());
  if (recorder.Requests().empty()) return;
  std::vector<SpriteRequest> requests = recorder.Requests();
  for (SpriteRequest& r : requests) r.pixelsPerSvgUnit *= detail;
  renderer_.PrefetchSprites(requests, soon);
}

void RenderSystem::Prepare(const Template& recipe, Transform* parent, bool soon) {
  if (!recipe) return;
  Scene& scene = parent ? parent->gameObject().scene() : Engine::Current()->scene();
  // Inactive from the start, so no handler of the copy ever runs.
  GameObject& holder = scene.CreateObject("Prepared " + recipe.name, parent);
  holder.SetActive(false);
  GameObject& copy = scene.Instantiate(recipe, holder);
  Prepare(copy, soon);
  scene.Destroy(holder);
}

bool RenderSystem::TakeCapture(std::vector<std::uint8_t>& rgba, glm::ivec2& size) const {
  if (!captured_) return false;
  rgba = capture_;
  size = captureSize_;
  return true;
}

void RenderSystem::WarmUp(Engine& engine) {
  SpriteRequestRecorder recorder(renderer_);
  // The walk must not disturb the real mask layers: it runs on layer state of its own.
  std::map<MaskLayerKey, MaskLayerState> layers;
  layers.swap(impl_->layers);
  const long long frame = impl_->frame;
  target_ = &recorder;
  DrawFrame(engine);
  target_ = &renderer_;
  impl_->frame = frame;
  layers.swap(impl_->layers);
  renderer_.PrepareSprites(recorder.Requests());
}

void RenderSystem::DrawFrame(Engine& engine) {
  ++impl_->frame;
  Camera* camera = Camera::Main();
  target_->BeginFrame(camera ? camera->backgroundColor : Color(0.0f, 0.0f, 0.0f, 1.0f));
  if (camera) DrawWorld(engine.scene(), camera->WorldToScreenMatrix(target_->OutputSize()));

  // Drop layers of groups that were not drawn this frame so their textures are freed.
  for (auto it = impl_->layers.begin(); it != impl_->layers.end();) {
    if (it->second.lastFrame != impl_->frame) {
      target_->ReleaseLayer(it->second.id);
      it = impl_->layers.erase(it);
    } else {
      ++it;
    }
  }

  // Registration during drawing takes effect next frame: iterate a copy.
  impl_->screenOrder = screen_;
  std::stable_sort(impl_->screenOrder.begin(), impl_->screenOrder.end(),
                   [](ScreenDrawable* a, ScreenDrawable* b) { return a->DrawOrder() < b->DrawOrder(); });
  for (ScreenDrawable* d : impl_->screenOrder) {
    if (std::find(screen_.begin(), screen_.end(), d) != screen_.end()) d->DrawScreen(*target_);
  }
}

void RenderSystem::DrawWorld(const Scene& scene, const glm::mat4& worldToScreen) {
  auto& keys = impl_->keys;
  keys.clear();
  for (WorldDrawable* d : Drawables()) {
    if (&d->DrawScene() != &scene) continue;
    const glm::mat4& m = d->DrawTransform().LocalToWorld();
    keys.push_back({d->sortingLayer, d->orderInLayer, m[3][2], d->DrawSerial(), d});
  }
  std::sort(keys.begin(), keys.end(), [](const Impl::SortKey& a, const Impl::SortKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther from the camera (larger z) first
    return a.serial < b.serial;
  });

  impl_->masks.clear();
  for (SpriteMask* m : SpriteMask::All()) {
    if (&m->scene() == &scene && m->sprite) impl_->masks.push_back(m);
  }

  // Masked renderers of one mask group within one (sorting layer, order) are drawn together
  // through one layer, at the place of the first of them: the layer is what makes masks cheap,
  // and stamps of neighbouring nails interleave in creation order.
  auto& groups = impl_->groups;
  auto& steps = impl_->steps;
  steps.clear();
  impl_->occurrences.clear();
  size_t used = 0;
  for (size_t i = 0; i < keys.size();) {
    size_t end = i;
    while (end < keys.size() && keys[end].layer == keys[i].layer && keys[end].order == keys[i].order) ++end;
    const size_t blockFirst = used;
    for (size_t k = i; k < end; ++k) {
      WorldDrawable* d = keys[k].drawable;
      if (d->maskInteraction == MaskInteraction::None) {
        steps.push_back({d, -1});
        continue;
      }
      const MaskLayerKey key = MaskKeyOf(*d);
      size_t g = blockFirst;
      while (g < used && !groups[g].key.SameRun(key)) ++g;
      if (g == used) {
        if (groups.size() == used) groups.emplace_back();
        Impl::Group& group = groups[used];
        group.key = key;
        group.key.occurrence = impl_->occurrences[{key.owner, key.group, key.interaction}]++;
        group.members.clear();
        group.show = Impl::Group::Show::Nothing;
        ++used;
        steps.push_back({nullptr, static_cast<int>(g)});
      }
      groups[g].members.push_back(d);
    }
    i = end;
  }

  // Every layer is brought up to date before anything reaches the screen, so the screen is drawn
  // in one go: each switch between a layer and the screen costs the GPU a flush and a reload of
  // the whole window.
  for (size_t g = 0; g < used; ++g) PrepareMaskedRun(g, worldToScreen);

  for (const Impl::Step& step : steps) {
    if (step.drawable) {
      step.drawable->DrawWorld(*target_, worldToScreen);
      continue;
    }
    const Impl::Group& group = groups[static_cast<size_t>(step.group)];
    if (group.show == Impl::Group::Show::Layer) {
      target_->CompositeLayer(group.layerId, group.reframe);
    } else if (group.show == Impl::Group::Show::Unmasked) {
      for (WorldDrawable* d : group.members) d->DrawWorld(*target_, worldToScreen);
    }
  }
}

MaskLayerKey RenderSystem::MaskKeyOf(const WorldDrawable& d) const {
  MaskLayerKey key;
  key.group = d.maskGroup;
  key.interaction = d.maskInteraction;
  for (const Transform* t = &d.DrawTransform(); t && !key.owner; t = t->Parent()) {
    for (SpriteMask* m : impl_->masks) {
      if (&m->transform() == t) {
        key.owner = t;
        break;
      }
    }
  }
  return key;
}

void RenderSystem::PrepareMaskedRun(size_t index, const glm::mat4& worldToScreen) {
  Impl::Group& group = impl_->groups[index];
  const MaskLayerKey& key = group.key;
  const std::vector<WorldDrawable*>& members = group.members;
  const bool inside = key.interaction == MaskInteraction::VisibleInsideMask;
  // The group's masks: on the owner and its ancestors, plus the explicit group.
  auto& shapes = impl_->shapes;
  shapes.clear();
  group.reframe = glm::mat4(1.0f);
  std::uint64_t placeSignature = 0;
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (SpriteMask* m : impl_->masks) {
    bool member = key.group != 0 && m->maskGroup == key.group;
    if (!member && key.owner) member = key.owner == &m->transform() || key.owner->IsChildOf(m->transform());
    if (!member) continue;
    const glm::mat4 toWorld = SpriteToWorld(m->transform().LocalToWorld());
    MaskShape shape{m->sprite, worldToScreen * toWorld};
    const glm::vec2 size = target_->SpriteSize(m->sprite);
    if (size.x <= 0.0f || size.y <= 0.0f) continue;
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
      const glm::vec2 p = glm::vec2(shape.toScreen * glm::vec4((corner - m->sprite.pivot) * size, 0.0f, 1.0f));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    placeSignature = HashFloats(placeSignature, &toWorld[0][0], 16);
    placeSignature = HashMix(placeSignature, std::hash<std::string>{}(m->sprite.file) + static_cast<unsigned>(m->sprite.variant));
    placeSignature = HashFloats(placeSignature, &m->sprite.pivot.x, 2);
    shapes.push_back(std::move(shape));
  }

  const glm::ivec2 out = target_->OutputSize();
  if (shapes.empty()) {
    // Nothing to be inside of; outside of nothing is everywhere.
    if (!inside) group.show = Impl::Group::Show::Unmasked;
    return;
  }
  glm::ivec4 rect(0, 0, out.x, out.y);
  if (inside) {
    const glm::ivec2 a = glm::max(glm::ivec2(glm::floor(lo)) - 1, glm::ivec2(0));
    const glm::ivec2 b = glm::min(glm::ivec2(glm::ceil(hi)) + 1, out);
    if (b.x <= a.x || b.y <= a.y) return;  // the mask is off screen: nothing inside is visible
    rect = glm::ivec4(a, b - a);
  }

  auto& signatures = impl_->signatures;
  signatures.clear();
  for (WorldDrawable* d : members) signatures.push_back(d->DrawSignature());
  std::uint64_t viewSignature = HashFloats(0, &worldToScreen[0][0], 16);
  viewSignature = HashMix(viewSignature, (static_cast<std::uint64_t>(out.x) << 32) | static_cast<std::uint32_t>(out.y));

  MaskLayerState& state = impl_->layers[key];
  if (state.id == 0) state.id = impl_->nextLayerId++;
  state.lastFrame = impl_->frame;

  // While the camera moves (a zoom, a turn to the next finger), a layer that gained nothing
  // stands in for itself, its pixels moved with the view, as art does: drawn again for every
  // step of the move, a nail of hundreds of stamps cost a frame or more each time. It is drawn
  // again for the view the camera stops at. A layer cut by the screen's edges when drawn is drawn
  // again: moved, it would show a nail coming into view cut.
  if (impl_->holding && inside && !target_->FrameIsExact() && state.valid && state.whole && state.epoch == target_->ContentEpoch() &&
      state.drawnOutput == out && state.placeSignature == placeSignature && state.signatures == signatures) {
    group.show = Impl::Group::Show::Layer;
    group.layerId = state.id;
    group.reframe = worldToScreen * glm::inverse(state.drawnView);
    return;
  }

  const bool reusable = state.valid && state.epoch == target_->ContentEpoch() && state.rect == rect &&
                        state.viewSignature == viewSignature &&
                        state.signatures.size() <= signatures.size() &&
                        std::equal(state.signatures.begin(), state.signatures.end(), signatures.begin());
  const size_t first = reusable ? state.signatures.size() : 0;
  // A reusable layer has the same view, so masks in the same place are the same on the screen.
  bool masked = reusable && state.placeSignature == placeSignature;
  if (!reusable || first < members.size()) {
    if (!target_->BeginLayer(state.id, rect, !reusable)) {
      if (!impl_->reportedNoLayers) {
        impl_->reportedNoLayers = true;
        Log::Write("Renderer has no offscreen layers: masked sprites are not drawn");
      }
      state.valid = false;
      return;
    }
    for (size_t i = first; i < members.size(); ++i) members[i]->DrawWorld(*target_, worldToScreen);
    target_->EndLayer();
    masked = false;
  }
  if (!masked) target_->ApplyLayerMask(state.id, shapes, inside);
  group.show = Impl::Group::Show::Layer;
  group.layerId = state.id;

  state.valid = true;
  state.epoch = target_->ContentEpoch();
  state.rect = rect;
  state.viewSignature = viewSignature;
  state.placeSignature = placeSignature;
  state.drawnView = worldToScreen;
  state.drawnOutput = out;
  state.whole = lo.x >= 0.0f && lo.y >= 0.0f && hi.x <= static_cast<float>(out.x) && hi.y <= static_cast<float>(out.y);
  state.signatures.swap(signatures);
}

void RenderSystem::PrepareZoom(const Camera& camera, float targetOrthographicSize, float seconds) {
  // The zoom's frames keep the sizes they have until the zoom's time is over (game time, as the
  // zoom's tween runs on).
  if (seconds > 0.0f) {
    impl_->holdUntil = camera.engine().time().time + seconds;
    impl_->holding = true;
    renderer_.HoldArtSizes(true);
  }
  const float pixelsPerUnit = camera.PixelsPerUnit(renderer_.OutputSize(), targetOrthographicSize);
  const Scene& scene = camera.scene();
  for (WorldDrawable* d : Drawables()) {
    auto* sprite = dynamic_cast<SpriteRenderer*>(d);
    if (!sprite || !sprite->sprite || &d->DrawScene() != &scene) continue;
    const glm::mat4& m = sprite->transform().LocalToWorld();
    const float scale = std::max(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])));
    renderer_.PrepareSprite(sprite->sprite, pixelsPerUnit * scale / kSvgUnitsPerWorldUnit);
  }
}

}  // namespace engine
