#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Handle.hpp"

namespace engine {

class GameObject;

// Position, rotation and scale of one scene object relative to its parent, with world values
// derived on demand. Rotations are quaternions; the Euler helpers are in degrees (x, then y, then
// z applied as z*y*x, the usual order for a 2D game that mostly turns about z).
// A transform is part of its object and is destroyed with it; children are listed in order.
class Transform : public Tracked {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  // Hierarchy. SetParent keeps the local values unless worldPositionStays is true, in which case
  // the world position, rotation and scale are preserved across the move.
  Transform* Parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = false);
  const std::vector<Transform*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* Child(int index) const { return children_.at(static_cast<size_t>(index)); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  Transform* Find(const std::string& childName) const;  // direct children only
  Transform* Root();
  bool IsChildOf(const Transform& ancestor) const;

  // Local values.
  const glm::vec3& LocalPosition() const { return localPosition_; }
  const glm::quat& LocalRotation() const { return localRotation_; }
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& q);
  void SetLocalScale(const glm::vec3& s);
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // World values.
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  // The world scale as the product of local scales (exact without rotated non-uniform parents).
  glm::vec3 LossyScale() const;

  // Local-to-world matrix, cached until this transform or an ancestor changes.
  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

  void Translate(const glm::vec3& delta) { SetPosition(Position() + delta); }
  void Rotate(const glm::vec3& eulerDegrees);

  // Bumped on every change of this transform or an ancestor; renderers and colliders compare it
  // to skip work when nothing moved.
  unsigned Version() const;

  static glm::quat EulerToQuat(const glm::vec3& degrees);
  static glm::vec3 QuatToEuler(const glm::quat& q);

 private:
  friend class GameObject;
  friend class Scene;
  void MarkDirty();
  void DetachFromParent();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 world_{1.0f};
  mutable bool dirty_ = true;
  unsigned version_ = 1;
};

}  // namespace engine
