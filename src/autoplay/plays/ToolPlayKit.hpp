#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "autoplay/AutoPlayer.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"

// Small pieces the tool plays share.

// Waits until the tool has finished rising into place (it stops moving on screen), at most
// about a second.
AutoTask WaitForToolAtRest(AutoPlayer& player, engine::Handle<engine::GameObject> tool);

// The object of `candidates` nearest to `world`, or null.
engine::GameObject* NearestTo(const std::vector<engine::GameObject*>& candidates, glm::vec2 world);

// The world position of an object while it lives and is not on its way out.
std::optional<glm::vec2> LivePosition(const engine::Handle<engine::GameObject>& object);
