#pragma once

#include <optional>
#include <string>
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

// Where a finger can touch the object: the world centre of its collider, while the object lives
// and the collider takes touches.
std::optional<glm::vec2> TouchPoint(const engine::Handle<engine::GameObject>& object);

// The finger (tag "Finger") nearest the middle of the screen: the one the camera is on.
engine::GameObject* FingerInView(AutoPlayer& player);

// The active objects tagged `tag` below `root`, whose colliders still take touches.
std::vector<engine::GameObject*> TouchableBelow(engine::GameObject& root, const std::string& tag);

// Waits until the camera has stopped moving (a few still frames), at most `maxFrames`.
AutoTask WaitForCameraAtRest(AutoPlayer& player, int maxFrames);
