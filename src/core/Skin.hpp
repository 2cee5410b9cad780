#pragma once

#include "platform/Sprite.hpp"

// The hand art of one skin tone: the whole hand, and one finger for the single-finger view.
struct Skin {
  engine::Sprite hand;
  engine::Sprite finger;
};

// The foot art of one skin tone: the front of the foot and the sole.
struct ToeSkin {
  engine::Sprite frontToeSkin;
  engine::Sprite backToeSkin;
};
