/*
 * Keeps the parent/child tree of scene objects and converts between local and world values. The
 * local values are what is stored; world setters convert back through the parent. Value changes
 * end in MarkDirty, which runs down the subtree, while LocalToWorld rebuilds matrices up the
 * parent chain when one is asked for.
 */
#include "platform/Transform.hpp"

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

namespace engine {

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  // z * y * x: roll about z last, as a 2D game reads its angle.
  return glm::angleAxis(r.z, glm::vec3(0, 0, 1)) * glm::angleAxis(r.y, glm::vec3(0, 1, 0)) *
         glm::angleAxis(r.x, glm::vec3(1, 0, 0));
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
  // Inverse of the z*y*x composition above, angles in [0, 360).
  const glm::mat3 m = glm::mat3_cast(q);
  // The matrix is indexed column first, so m[0][2] is -sin(y). The clamp keeps a rounded 1.0000001
  // from turning asin into NaN.
  float y = std::asin(std::clamp(-m[0][2], -1.0f, 1.0f));
  float x, z;
  if (std::abs(m[0][2]) < 0.9999f) {
    x = std::atan2(m[1][2], m[2][2]);
    z = std::atan2(m[0][1], m[0][0]);
  } else {
    // Near y = 90 or -90 the x and z turns share one axis and only their combination is known, so
    // z is set to 0 and x carries it all.
    x = std::atan2(-m[2][1], m[1][1]);
    z = 0.0f;
  }
  glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    d[i] = std::fmod(d[i], 360.0f);
    // -90 becomes 270. A tiny negative such as -0.0001 becomes 359.9999, which the next line folds
    // to 0.
    if (d[i] < 0.0f) d[i] += 360.0f;
    if (d[i] >= 359.9995f) d[i] = 0.0f;
  }
  return d;
}

// Walks the whole subtree even if this node is already dirty, because the version of each
// descendant must rise on every change.
void Transform::MarkDirty() {
  ++version_;
  dirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

unsigned Transform::Version() const { return version_; }

// Leaves the transform in neither a child list nor the root list, with its cached matrix
// untouched; the caller must place it and mark it dirty.
void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // Read before relinking: afterwards these would be computed through the new parent.
  const glm::vec3 pos = Position();
  const glm::quat rot = Rotation();
  const glm::vec3 scale = LossyScale();
  Scene& scene = owner_.scene();
  if (parent_) {
    DetachFromParent();
  } else {
    scene.RemoveRoot(*this);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    scene.roots_.push_back(this);
  }
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
    // World scale 6 under parent scale -2 gives 6 / 2 * -1 = -3, and -2 * -3 is 6 again. The floor
    // prevents division by zero; a parent scale of 0 yields 0.
    localScale_ = scale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
  }
  MarkDirty();
  // Moving under an inactive parent (or out of one) changes what is active.
  const bool before = owner_.activeInHierarchy_;
  scene.UpdateActiveInHierarchy(owner_);
  if (before != owner_.activeInHierarchy_) scene.RefreshTree(owner_);
}

int Transform::SiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The index counts places with this transform already taken out, so size() is a valid end
  // position: moving A to 2 in A, B, C gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

Transform* Transform::Find(const std::string& childName) const {
  for (Transform* c : children_) {
    if (c->gameObject().name == childName) return c;
  }
  return nullptr;
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkDirty();
}
glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

const glm::mat4& Transform::LocalToWorld() const {
  if (dirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    // The parent refreshes itself first. A clean node implies clean ancestors, since MarkDirty
    // reaches every descendant, so checking this node's own flag is enough.
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(const glm::vec3& p) {
  if (parent_) {
    localPosition_ = glm::vec3(glm::inverse(parent_->LocalToWorld()) * glm::vec4(p, 1.0f));
  } else {
    localPosition_ = p;
  }
  MarkDirty();
}

glm::quat Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
  MarkDirty();
}

glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

// Multiplying on the right turns about the object's own axes; the reverse order would turn about
// the parent's.
void Transform::Rotate(const glm::vec3& eulerDegrees) { SetLocalRotation(localRotation_ * EulerToQuat(eulerDegrees)); }

}  // namespace engine
