#pragma once

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/TextMesh.hpp"

// A points text that pops up in the world. Its own animation ends by calling Disable().
class PointPopUpView : public engine::Component {
 public:
  engine::Handle<engine::TextMesh> text;

  void Disable() { gameObject().SetActive(false); }
};
