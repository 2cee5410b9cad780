#pragma once

class ManicureController;
class PedicureController;

// Hangs each step's tools and panels on its record: one line per step, in the order of the step
// tables. Tool i of a step stands at pool point i (HandLayout's pool: 0 bottom right, 1 bottom
// left, 2 middle right, 3 middle left, 4 low in the middle for a tool as wide as the scene, 5 on
// the middle line for the UV lamp over the hand).
struct StepLayout {
  static void Configure(ManicureController& mc, PedicureController& pc);
};
