/*
 * Lets one instance outlive scene loads and destroys an object that brings another.
 */
#include "util/DontDestroy.hpp"

#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

void DontDestroy::OnCreate() {
  if (Instance && Instance.Get() != this) {
    scene().Destroy(gameObject());
    return;
  }
  Instance.Offer(this);
  scene().KeepAcrossLoads(gameObject());
}
