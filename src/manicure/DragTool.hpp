#pragma once

// The drag operation every tool shares. While the player holds a tool, DragController calls
// OnDragStep() once per physics step on each DragTool component of the tool's own object, in
// the order of DragOrder (lowest first; ties keep the object's component order), so a tool
// object that carries several tool components is served by each, always in the same order.
//
// Tools count time in these calls by adding the physics step duration.
class DragTool {
 public:
  // The fixed order in which the tools of one object are served.
  enum class DragOrder {
    HandSanitizer = 1,   // DoSanitize(), then the indicators of the remaining darts
    CuticleMachine = 2,  // StartMachine()
    NailCliper = 3,      // StartCutting()
    NailShapper = 4,     // Dragging()
    Scissor = 5,         // Dragging()
    Brush = 6,           // Dragging()
    CallusesRemover = 7, // StartMachine()
    BlisterRemover = 8,  // Dragging()
    SpraySanitizer = 9,  // Dragging()
  };

  virtual ~DragTool() = default;
  virtual DragOrder GetDragOrder() const = 0;
  // One physics step of being dragged.
  virtual void OnDragStep() = 0;
};
