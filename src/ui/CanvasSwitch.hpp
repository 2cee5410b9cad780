#pragma once

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/ui/Canvas.hpp"

// Shows or hides a canvas that a component switches on and off. The canvas's object is
// (de)activated, unless the component itself sits in that object's tree: deactivating it would
// stop the component's own routines, so only the canvas is disabled then (it neither draws nor
// takes pointer events).
inline void SetCanvasShown(engine::Canvas& canvas, const engine::Component& owner, bool shown) {
  engine::GameObject& canvasObject = canvas.gameObject();
  if (owner.transform().IsChildOf(canvasObject.transform())) {
    canvasObject.SetActive(true);
    canvas.SetEnabled(shown);
    return;
  }
  canvasObject.SetActive(shown);
}

inline bool IsCanvasShown(const engine::Canvas& canvas) { return canvas.IsActiveAndEnabled(); }
