/*
 * Turns the pointer's state for the frame into UI events and delivers them to components found by
 * walking up from the hit element. AfterInput lays out the canvases first, then hit-tests, then
 * runs Press, Move or Release. Press fixes the targets and the canvas scale that the rest of the
 * gesture uses. Targets are held as handles and read afresh after handlers have run, since a
 * handler may hide or destroy things. Release and Cancel both finish in EndPress, which clears the
 * press and sends the remaining Exit events.
 */
#include "platform/ui/EventSystem.hpp"

#include <algorithm>

#include "platform/Engine.hpp"
#include "platform/RenderSystem.hpp"
#include "platform/Renderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine {
namespace {

std::vector<EventSystem*>& Live() {
  static std::vector<EventSystem*> list;
  return list;
}

// The cast goes sideways from Component to PointerHandler, so a component that does not implement
// the handler interface yields null and is passed over.
bool Takes(Component* c, PointerEventType type) {
  if (!c || !c->IsActiveAndEnabled()) return false;
  auto* h = dynamic_cast<PointerHandler*>(c);
  return h && h->TakesPointerEvent(type);
}

bool Contains(const std::vector<Handle<Component>>& list, const Component* c) {
  return std::any_of(list.begin(), list.end(), [&](const Handle<Component>& h) { return h.Get() == c; });
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(&engine) {
  engine.AddSystem(this);
  Live().push_back(this);
}

EventSystem::~EventSystem() {
  // The engine may already be gone (it was dropped first); it then holds no list to leave.
  if (Engine::Current() == engine_) engine_->RemoveSystem(this);
  // Erases by value, so systems may be destroyed in any order and Current() still returns the
  // newest one left.
  std::erase(Live(), this);
}

EventSystem* EventSystem::Current() { return Live().empty() ? nullptr : Live().back(); }

// pressOnUI_ keeps its value after a press ends, so it counts only together with pressed_.
bool EventSystem::IsPointerOverUI() const { return overUI_ || (pressed_ && pressOnUI_); }

UIRect* EventSystem::Raycast(glm::vec2 screen) const {
  for (Canvas* c : Canvas::InPointerOrder()) {
    if (UIRect* hit = c->Raycast(screen)) return hit;
  }
  return nullptr;
}

Component* EventSystem::FindHandler(UIRect* from, PointerEventType type) const {
  if (!from) return nullptr;
  for (Transform* t = &from->transform(); t; t = t->Parent()) {
    GameObject& go = t->gameObject();
    for (const auto& c : go.Components()) {
      // On one object the first component in order that takes the event wins; parents are asked
      // only when none does.
      if (Takes(c.get(), type)) return c.get();
    }
    // Events stay inside their canvas; the world below has its own input.
    if (go.GetComponent<Canvas>()) break;
  }
  return nullptr;
}

// The event is passed by value, so setting the type here leaves the caller's copy free for the
// next send. Takes is checked again because the target may have been disabled since it was looked
// up.
void EventSystem::Send(Component* target, PointerEventType type, PointerEvent event) const {
  if (!Takes(target, type)) return;
  event.type = type;
  dynamic_cast<PointerHandler*>(target)->OnPointerEvent(event);
}

void EventSystem::UpdateHover(UIRect* hit, const PointerEvent& base) {
  std::vector<Handle<Component>> now;
  if (hit) {
    for (Transform* t = &hit->transform(); t; t = t->Parent()) {
      GameObject& go = t->gameObject();
      for (const auto& c : go.Components()) {
        // A component that wants just one of the two events is still tracked; Send drops the other
        // one.
        if (Takes(c.get(), PointerEventType::Enter) || Takes(c.get(), PointerEventType::Exit)) now.emplace_back(c.get());
      }
      if (go.GetComponent<Canvas>()) break;
    }
  }
  // The new set is stored before any handler runs, and both loops walk local lists. Exits go out
  // before Enters.
  const std::vector<Handle<Component>> before = std::move(hovered_);
  hovered_ = now;
  for (const Handle<Component>& h : before) {
    if (h && !Contains(now, h.Get())) Send(h.Get(), PointerEventType::Exit, base);
  }
  for (const Handle<Component>& h : now) {
    if (h && !Contains(before, h.Get())) Send(h.Get(), PointerEventType::Enter, base);
  }
}

void EventSystem::AfterInput(Engine& engine) {
  if (RenderSystem* rs = RenderSystem::Current()) Canvas::SetScreenSize(rs->renderer().OutputSize());
  const std::vector<Canvas*> canvases = Canvas::InPointerOrder();
  // Last frame's destroys and this frame's screen size are in; hit tests need today's layout.
  for (Canvas* c : canvases) c->UpdateLayout();

  if (!enabled) {
    // Disabling in mid-gesture still gives the press handler its Up and a running drag its
    // EndDrag.
    Cancel();
    overUI_ = false;
    return;
  }
  const Input& input = engine.input();
  const glm::vec2 position = input.PointerPosition();
  UIRect* hit = Raycast(position);
  hit_ = hit;
  overUI_ = hit != nullptr;

  PointerEvent base;
  base.position = position;
  base.hit = hit;

  if (input.PointerDown()) {
    // A press that never saw its release (focus lost) ends before the new one starts.
    if (pressed_) Cancel();
    Press(base);
  } else if (pressed_ && (input.PointerHeld() || input.PointerUp())) {
    Move(base);
  }
  // Not an else branch: a tap that starts and ends within one frame gets Down and then Up and
  // Click here. On a later release frame Move has already run, so the last movement arrives before
  // Up.
  if (pressed_ && input.PointerUp()) Release(base);
}

void EventSystem::Press(const PointerEvent& base) {
  UIRect* hit = base.hit;
  pressed_ = true;
  dragging_ = false;
  pressPosition_ = base.position;
  lastDragPosition_ = base.position;
  pressHit_ = hit;
  pressOnUI_ = hit != nullptr;
  const Canvas* canvas = hit ? hit->GetCanvas() : nullptr;
  // Taken once per press, so a canvas that rescales in mid-gesture does not change the drag
  // threshold.
  pressScale_ = canvas ? canvas->Scale() : 1.0f;
  pressTarget_ = FindHandler(hit, PointerEventType::Down);
  clickTarget_ = FindHandler(hit, PointerEventType::Click);
  dragTarget_ = FindHandler(hit, PointerEventType::Drag);

  PointerEvent e = base;
  e.pressPosition = pressPosition_;
  e.pressHit = hit;
  e.canvasScale = pressScale_;
  // Hover is updated first, so Enter reaches a handler before Down.
  UpdateHover(hit, e);
  Send(pressTarget_.Get(), PointerEventType::Down, e);
}

void EventSystem::Move(const PointerEvent& base) {
  PointerEvent e = base;
  e.pressPosition = pressPosition_;
  e.pressHit = pressHit_.Get();
  e.canvasScale = pressScale_;
  UpdateHover(base.hit, e);
  Component* drag = dragTarget_.Get();
  if (!drag || !drag->IsActiveAndEnabled()) return;
  if (!dragging_) {
    const float scale = pressScale_ > 0.0f ? pressScale_ : 1.0f;
    // The distance is converted to reference px: at scale 2 and a threshold of 10, a move of 20
    // screen px is not yet a drag, while 21 (10.5) is.
    if (glm::length(base.position - pressPosition_) / scale <= dragThreshold) return;
    dragging_ = true;
    e.delta = glm::vec2(0.0f);
    Send(drag, PointerEventType::BeginDrag, e);
    // The movement that crossed the threshold is part of the drag: content follows the finger.
    e.delta = base.position - pressPosition_;
    lastDragPosition_ = base.position;
    // Read from the handle again, because the BeginDrag handler may have destroyed the target.
    Send(dragTarget_.Get(), PointerEventType::Drag, e);
    return;
  }
  // A still pointer sends no Drag, but hover was already updated above, as elements can move under
  // it.
  if (base.position == lastDragPosition_) return;
  e.delta = base.position - lastDragPosition_;
  lastDragPosition_ = base.position;
  Send(drag, PointerEventType::Drag, e);
}

void EventSystem::Release(const PointerEvent& base) {
  PointerEvent e = base;
  e.pressPosition = pressPosition_;
  e.pressHit = pressHit_.Get();
  e.canvasScale = pressScale_;
  const bool wasDragging = dragging_;
  Component* click = clickTarget_.Get();
  // Targets are looked up again now: a press action may have hidden or destroyed things.
  const bool clicked = !wasDragging && click && FindHandler(base.hit, PointerEventType::Click) == click;
  // Whether this is a click was settled above, before Up can change the hierarchy.
  Send(pressTarget_.Get(), PointerEventType::Up, e);
  if (clicked) Send(clickTarget_.Get(), PointerEventType::Click, e);
  if (wasDragging) Send(dragTarget_.Get(), PointerEventType::EndDrag, e);
  EndPress(e);
}

// Forgets the press that just ended (released or cancelled) and the hover under it.
void EventSystem::EndPress(const PointerEvent& e) {
  pressed_ = false;
  dragging_ = false;
  pressTarget_.Reset();
  clickTarget_.Reset();
  dragTarget_.Reset();
  pressHit_.Reset();
  // With no hit the new hover set is empty, so what was still hovered gets its Exit, after Up,
  // Click or EndDrag.
  UpdateHover(nullptr, e);
}

void EventSystem::Cancel() {
  if (!pressed_) return;
  PointerEvent e;
  // The last position the press recorded: where it began, or the latest drag point. No Click is
  // sent from here.
  e.position = lastDragPosition_;
  e.pressPosition = pressPosition_;
  e.pressHit = pressHit_.Get();
  e.canvasScale = pressScale_;
  Send(pressTarget_.Get(), PointerEventType::Up, e);
  if (dragging_) Send(dragTarget_.Get(), PointerEventType::EndDrag, e);
  EndPress(e);
}

}  // namespace engine
