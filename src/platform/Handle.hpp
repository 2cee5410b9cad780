#pragma once

#include <memory>

namespace engine {

// The life token shared by an object or component and every handle to it. The owner clears
// `alive` when it is really destroyed (at the end of the frame of its destroy request), so a
// handle outlives its target safely and reads as absent from then on.
struct LifeToken {
  bool alive = true;
};

// A weak reference to a scene object or component. Reads as absent once the target is destroyed,
// so "no live instance" is a plain test: `if (!handle)`.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target, std::shared_ptr<LifeToken> life) : target_(target), life_(std::move(life)) {}
  // Any class that exposes Life() (objects and components) converts implicitly.
  template <class U>
  Handle(U* target) : target_(target), life_(target ? target->Life() : nullptr) {}
  template <class U>
  Handle(const Handle<U>& other) : target_(other.GetUnchecked()), life_(other.Token()) {}

  T* Get() const { return (life_ && life_->alive) ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() {
    target_ = nullptr;
    life_.reset();
  }

  T* GetUnchecked() const { return target_; }
  const std::shared_ptr<LifeToken>& Token() const { return life_; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

// Something a handle can point at: owns its life token.
class Tracked {
 public:
  Tracked() : life_(std::make_shared<LifeToken>()) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { life_->alive = false; }
  const std::shared_ptr<LifeToken>& Life() const { return life_; }
  bool IsAlive() const { return life_->alive; }

 protected:
  friend class Scene;
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
};

// A class-wide slot ("Instance") where the first live instance wins: Offer() takes the candidate
// only while no live instance is registered. There is no unregistering; a destroyed instance
// simply reads as absent and the next candidate takes the slot.
template <class T>
class InstanceSlot {
 public:
  bool Offer(T* candidate) {
    if (slot_) return slot_.Get() == candidate;
    slot_ = Handle<T>(candidate);
    return true;
  }
  // Replaces whatever is registered (the few classes where the newest instance wins).
  void Force(T* candidate) { slot_ = Handle<T>(candidate); }
  T* Get() const { return slot_.Get(); }
  T* operator->() const { return slot_.Get(); }
  explicit operator bool() const { return static_cast<bool>(slot_); }

 private:
  Handle<T> slot_;
};

}  // namespace engine
