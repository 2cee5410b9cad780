#pragma once

namespace engine {
class Collider2D;
class Engine;
class Transform;
}  // namespace engine

// What lies under a tool's working point (nozzle, jaw, bit, brush tip): the collider nearest the
// camera that contains the point's world position, the tools themselves left out — a tool's own
// grip (or another tool resting beside it) is never its target. Null without a point.
engine::Collider2D* UnderToolTip(engine::Engine& engine, const engine::Transform* point);

// The time one drag step stands for: the physics step, scaled (tools count their working time
// in these, whoever calls them).
float DragStepSeconds(engine::Engine& engine);
