/*
 * Runs one coroutine script at a time and turns what it does to the pointer into queued input.
 * BeforeFrame checks progress, drops the script after a scene load, resumes the coroutine that
 * last suspended, then queues the pointer's changes. Scripts just alter pointer_ and held_;
 * SendPointer compares these with what was last sent. Play loops over Decide, which picks a play
 * by the objects on screen, and the plays build on the scripts and screen queries below.
 */
#include "autoplay/AutoPlayer.hpp"

#include <algorithm>
#include <cmath>

#include "autoplay/AutoPlays.hpp"
#include "core/GlobalData.hpp"
#include "platform/Camera.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UIRect.hpp"

namespace {

// The player whose script is being resumed or destroyed. NextFrame carries no player of its own,
// so it looks here to learn whose resumeAt_ to set.
AutoPlayer* current = nullptr;

// splitmix64: small, fast and the same on every platform and standard library.
std::uint64_t Next(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Walks up the parents from t, so a null t gives false.
bool IsDescendantOrSelf(const engine::Transform* t, const engine::Transform& ancestor) {
  for (; t; t = t->Parent()) {
    if (t == &ancestor) return true;
  }
  return false;
}

}  // namespace

// h is the innermost waiting script, which may be several awaits below task_. Remembering it lets
// BeforeFrame go on exactly there; resuming the outer script instead would continue it before its
// child had ended.
void NextFrame::await_suspend(std::coroutine_handle<> h) noexcept {
  if (current) current->resumeAt_ = h;
}

AutoPlayer::AutoPlayer(engine::Engine& engine, Options options)
    : engine_(engine), options_(options), rng_(options.seed ^ 0x6E61696C73616C6Full) {
  const glm::ivec2 screen = engine::Camera::ScreenSize();
  // A person's finger starts somewhere low in the middle, not in a corner.
  pointer_ = {screen.x * 0.5f, screen.y * 0.3f};
}

// Destroying the script runs the destructors of its locals, so Current() is made to answer with
// this player meanwhile. Afterwards the former value returns, unless it was this player, which
// would leave a dangling pointer.
AutoPlayer::~AutoPlayer() {
  AutoPlayer* previous = current;
  current = this;
  task_.Reset();
  current = previous == this ? nullptr : previous;
}

AutoPlayer* AutoPlayer::Current() { return current; }

int AutoPlayer::Pick(int count) {
  // Also keeps the modulo from dividing by zero. A single option draws no number, so it does not
  // shift the later choices of the same seed.
  if (count <= 1) return 0;
  return static_cast<int>(Next(rng_) % static_cast<std::uint64_t>(count));
}

float AutoPlayer::StepPixels() const {
  // One eightieth of the screen height: 1920 pixels give 24 a frame. Below a height of 320 the
  // floor of 4 applies, so the step is never zero.
  return std::max(4.0f, static_cast<float>(engine::Camera::ScreenSize().y) / 80.0f);
}

void AutoPlayer::Press() { held_ = true; }
void AutoPlayer::Release() { held_ = false; }

int AutoPlayer::StoredInt(const char* key) const { return engine_.store().GetInt(key); }

std::string AutoPlayer::TextOn(const std::string& name, const std::string& child) const {
  engine::GameObject* o = Find(name);
  if (!o) return "";
  engine::Transform* t = child.empty() ? &o->transform() : o->transform().Find(child);
  const engine::Label* label = t ? t->gameObject().GetComponent<engine::Label>() : nullptr;
  return label ? label->text : "";
}

void AutoPlayer::BeforeFrame() {
  if (finished_ || Failed()) return;
  // Progress is counted from what the store held at the start, so a run may begin at any level.
  if (frame_ == 0) {
    startLevel_ = StoredInt(CONSTANT::GAME_LEVEL);
    startHalvesDone_ = StoredInt(CONSTANT::MANICURE_COMPLETE) + StoredInt(CONSTANT::PEDICURE_COMPLETE);
    levelStartFrame_ = 0;
  }
  CheckProgress();
  if (finished_ || Failed()) {
    // A run that ends while the pointer is down still sends the release. Later calls return at the
    // top, so this is the last chance.
    Release();
    SendPointer();
    return;
  }
  // A scene load destroys every object the scripts were looking at: start looking again.
  if (!sceneMarker_) {
    // resumeAt_ points into a coroutine frame that Reset destroys, so both must be cleared
    // together. The first root object then marks the new scene; while there are no roots the
    // marker stays empty and this repeats next frame.
    task_.Reset();
    resumeAt_ = {};
    if (!engine_.scene().Roots().empty()) sceneMarker_ = &engine_.scene().Roots().front()->gameObject();
  }
  if (!task_ || task_.Done()) {
    task_ = Play();
    // A new script starts suspended and has not met a NextFrame yet, so its own handle is the
    // place to begin.
    resumeAt_ = task_.handle();
  }
  AutoPlayer* previous = current;
  current = this;
  std::coroutine_handle<> next = resumeAt_ ? resumeAt_ : std::coroutine_handle<>(task_.handle());
  // Cleared before resuming, because the script sets it again when it reaches its next NextFrame.
  // Clearing it afterwards would lose that place.
  resumeAt_ = {};
  if (next && !next.done()) next.resume();
  current = previous;
  SendPointer();
  ++frame_;
}

void AutoPlayer::CheckProgress() {
  const int level = StoredInt(CONSTANT::GAME_LEVEL);
  const int done = level - startLevel_;
  // A level is finished when the game has moved on to the next one and the player has left its
  // result (the result shows the level already advanced).
  const bool resultShown = Find("FinalResult") != nullptr || engine_.SceneLoadPending();
  // Starting at level 3, a stored 4 makes done 1, but it counts only once the result has gone and
  // no scene load is pending.
  if (done > levelsDone_ && !resultShown) {
    levelsDone_ = done;
    engine::Log::Write("Automatic player: level " + std::to_string(level - 1) + " finished after " +
                       std::to_string(frame_ - levelStartFrame_) + " frames");
    levelStartFrame_ = frame_;
  }
  // Tested before the frame bound, so a last level that ends just as its frames run out counts as
  // finished.
  if (levelsDone_ >= options_.levels) {
    finished_ = true;
    summary_ = "Automatic player: finished " + std::to_string(levelsDone_) + " level" + (levelsDone_ == 1 ? "" : "s") +
               " in " + std::to_string(frame_) + " frames";
    return;
  }
  const int halvesDone = StoredInt(CONSTANT::MANICURE_COMPLETE) + StoredInt(CONSTANT::PEDICURE_COMPLETE);
  // The two stored flags are added and compared with their sum at the start: beginning with the
  // manicure done (1), the run goes on until the sum is 2.
  if (options_.halfOnly && halvesDone > startHalvesDone_) {
    finished_ = true;
    summary_ = "Automatic player: finished the " +
               std::string(StoredInt(CONSTANT::PEDICURE_COMPLETE) == 1 ? "pedicure" : "manicure") + " of level " +
               std::to_string(level) + " in " + std::to_string(frame_) + " frames";
    return;
  }
  // With the default bound of 21600, the level fails at its 21601st frame. Setting failure_ is
  // what makes Failed() true.
  if (frame_ - levelStartFrame_ > options_.frameBoundPerLevel) {
    const bool pedicure = StoredInt(CONSTANT::MANICURE_COMPLETE) == 1;
    failure_ = "Automatic player: level " + std::to_string(level) + " not finished within " +
               std::to_string(options_.frameBoundPerLevel) + " frames; stuck in the " +
               (pedicure ? "pedicure at step " + std::to_string(StoredInt(CONSTANT::PEDICURE_STEP))
                         : "manicure at step " + std::to_string(StoredInt(CONSTANT::MANICURE_STEP)));
  }
}

// Sends the net change since the last call, with the move ahead of the button so that a press
// lands at the new place. A press and release made without a frame between them would cancel out
// and send nothing.
void AutoPlayer::SendPointer() {
  engine::Input& input = engine_.input();
  if (pointer_ != sentPointer_) {
    input.PushPointerMove(pointer_);
    sentPointer_ = pointer_;
  }
  if (held_ != sentHeld_) {
    if (held_) {
      input.PushPointerDown(pointer_);
    } else {
      input.PushPointerUp(pointer_);
    }
    sentHeld_ = held_;
  }
}

AutoTask AutoPlayer::Play() {
  // A new scene: a person takes in the whole screen before the first tap.
  co_await Wait(kLookAtNewScreenFrames);
  // Decide can return without suspending when nothing on screen matches. The wait after it keeps
  // this loop from spinning for ever inside one frame.
  for (;;) {
    co_await Decide();
    co_await NextFrame{};
  }
}

AutoTask AutoPlayer::Decide() {
  for (const AutoPlayEntry& entry : AutoPlays()) {
    for (engine::GameObject* seen : FindAllNamed(entry.objectName)) {
      if (entry.wants && !entry.wants(*this, *seen)) continue;
      // The play may let many frames pass, after which the other pointers in this list may be
      // stale. Returning straight after it avoids touching them and restarts the list from the
      // top.
      co_await entry.play(*this, *seen);
      co_return;
    }
  }
}

// ---- scripts ----

AutoTask AutoPlayer::Wait(int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
}

AutoTask AutoPlayer::WaitUntil(std::function<bool()> condition, int maxFrames) {
  // A condition that already holds costs no frame. Running out of frames looks the same to the
  // caller as success.
  for (int i = 0; i < maxFrames && !condition(); ++i) co_await NextFrame{};
}

// Asks for the target anew each frame, so it can follow something that moves. At 24 pixels a step,
// a distance of 100 takes four full steps and then the last 4 pixels at once.
AutoTask AutoPlayer::Glide(std::function<std::optional<glm::vec2>()> target, std::function<bool()> done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done && done()) co_return;
    const std::optional<glm::vec2> aim = target();
    if (!aim) co_return;
    const glm::vec2 delta = *aim - pointer_;
    const float distance = glm::length(delta);
    const float step = StepPixels();
    if (distance <= step) {
      pointer_ = *aim;
      // Without done, arrival ends the glide; with it, the pointer stays on the target until done
      // holds or the frames run out.
      if (!done) co_return;
    } else {
      pointer_ += delta * (step / distance);
    }
    co_await NextFrame{};
  }
}

AutoTask AutoPlayer::GlideTo(glm::vec2 screen, int maxFrames) {
  // Built before the await: temporaries inside an awaited call are not safe with every compiler.
  std::function<std::optional<glm::vec2>()> target = [screen]() -> std::optional<glm::vec2> { return screen; };
  std::function<bool()> done;
  co_await Glide(std::move(target), std::move(done), maxFrames);
}

AutoTask AutoPlayer::Tap(glm::vec2 screen) {
  // A finger lifts and lands where it looks: no slide between taps.
  Release();
  pointer_ = screen;
  Press();
  co_await NextFrame{};
  Release();
  // Lets the release go out before another script can press. Otherwise two taps in a row would
  // look like one long hold to SendPointer.
  co_await NextFrame{};
}

AutoTask AutoPlayer::TapButton(engine::Button* button) {
  // Looked at once, before the first frame passes: the tap lands where the button was seen.
  if (!button || !Tappable(*button)) co_return;
  // Tappable has already made sure that the UIRect exists.
  const glm::vec2 centre = button->GetComponent<engine::UIRect>()->ScreenRect().Center();
  co_await Tap(centre);
}

AutoTask AutoPlayer::Grab(engine::Handle<engine::Transform> tool) {
  if (!tool) co_return;
  Release();
  const std::optional<glm::vec2> at = ScreenOf(glm::vec2(tool->Position()));
  if (!at) co_return;
  co_await GlideTo(*at);
  // The glide took several frames, in which the tool may have gone. On success the script ends
  // with the pointer still held, and letting go is left to the caller.
  if (!tool) co_return;
  // Aim at where the tool is now (it may still be rising into place).
  if (const std::optional<glm::vec2> now = ScreenOf(glm::vec2(tool->Position()))) pointer_ = *now;
  Press();
  co_await NextFrame{};
}

AutoTask AutoPlayer::HoldTipOn(engine::Handle<engine::Transform> tool, engine::Handle<engine::Transform> tip,
                               std::function<std::optional<glm::vec2>()> target, std::function<bool()> done,
                               int maxFrames) {
  // The tool's centre follows the finger; its tip sits at an offset that turns with the tool, so
  // the finger aims at the target minus the tip's offset as it is now.
  std::function<std::optional<glm::vec2>()> aim = [this, tool, tip, target]() -> std::optional<glm::vec2> {
    if (!tool || !tip) return std::nullopt;
    const std::optional<glm::vec2> goal = target();
    if (!goal) return std::nullopt;
    // With the tip 2 units above the centre and the goal at (5, 5), the finger aims at (5, 3).
    const glm::vec2 offset = glm::vec2(tip->Position()) - glm::vec2(tool->Position());
    return ScreenOf(*goal - offset);
  };
  // Glide takes an empty done as "stop on arrival", so a condition that never holds is passed to
  // keep the tip there for maxFrames.
  std::function<bool()> until = done ? std::move(done) : std::function<bool()>([] { return false; });
  co_await Glide(std::move(aim), std::move(until), maxFrames);
}

// ---- what is on screen ----

engine::Camera* AutoPlayer::Camera() const { return engine::Camera::Main(); }

std::optional<glm::vec2> AutoPlayer::ScreenOf(glm::vec2 world) const {
  const engine::Camera* cam = Camera();
  if (!cam) return std::nullopt;
  return glm::vec2(cam->WorldToScreen(glm::vec3(world, 0.0f)));
}

bool AutoPlayer::OnScreen(glm::vec2 screen) const {
  const glm::ivec2 size = engine::Camera::ScreenSize();
  return screen.x >= 0.0f && screen.y >= 0.0f && screen.x <= static_cast<float>(size.x) &&
         screen.y <= static_cast<float>(size.y);
}

engine::GameObject* AutoPlayer::Find(const std::string& name) const {
  std::vector<engine::GameObject*> all = FindAllNamed(name);
  return all.empty() ? nullptr : all.front();
}

template <class Keep>
std::vector<engine::GameObject*> AutoPlayer::ActiveObjects(Keep&& keep) const {
  // Depth first from the roots, in scene order, through active objects only: what is on screen.
  std::vector<engine::GameObject*> out;
  std::vector<engine::Transform*> stack(engine_.scene().Roots().rbegin(), engine_.scene().Roots().rend());
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    engine::GameObject& o = t->gameObject();
    // Skipping an object also skips its children, so testing its own active flag is enough.
    if (!o.ActiveSelf() || o.IsDestroyRequested()) continue;
    if (keep(o)) out.push_back(&o);
    const auto& children = t->Children();
    // Pushed in reverse so that the first child is popped first, which keeps scene order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
  return out;
}

std::vector<engine::GameObject*> AutoPlayer::FindAllNamed(const std::string& name) const {
  return ActiveObjects([&name](const engine::GameObject& o) { return o.name == name; });
}

std::vector<engine::GameObject*> AutoPlayer::WithTag(const std::string& tag) const {
  return ActiveObjects([&tag](const engine::GameObject& o) { return o.CompareTag(tag); });
}

bool AutoPlayer::Tappable(const engine::Button& button) const {
  if (!button.IsActiveAndEnabled() || !button.interactable || button.gameObject().IsDestroyRequested()) return false;
  const engine::UIRect* rect = button.GetComponent<engine::UIRect>();
  const engine::EventSystem* ui = engine::EventSystem::Current();
  if (!rect || !ui) return false;
  const glm::vec2 centre = rect->ScreenRect().Center();
  if (!OnScreen(centre)) return false;
  const engine::UIRect* hit = ui->Raycast(centre);
  // The topmost hit may be a picture or label inside the button, so descendants count as the
  // button itself.
  return hit && IsDescendantOrSelf(&hit->transform(), button.transform());
}

engine::Button* AutoPlayer::TappableButton(const std::string& name) const {
  for (engine::GameObject* o : FindAllNamed(name)) {
    if (engine::Button* b = o->GetComponent<engine::Button>(); b && Tappable(*b)) return b;
  }
  return nullptr;
}

engine::Button* AutoPlayer::TappableButtonIn(const std::string& parent, const std::string& child) const {
  engine::GameObject* root = Find(parent);
  engine::Transform* t = root ? root->transform().Find(child) : nullptr;
  engine::Button* button = t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
  return button && Tappable(*button) ? button : nullptr;
}

std::vector<engine::GameObject*> AutoPlayer::Tools() const {
  std::vector<engine::GameObject*> out;
  for (engine::Collider2D* c : engine_.scene().FindComponents<engine::Collider2D>()) {
    engine::GameObject& o = c->gameObject();
    if (o.layer == LAYERS::TOOLS_LAYER && c->Enabled() && !o.IsDestroyRequested()) out.push_back(&o);
  }
  return out;
}
