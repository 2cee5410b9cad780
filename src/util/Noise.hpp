#pragma once

// Smooth three-dimensional simplex noise, used by the shake action so a shake wanders instead of
// jittering. GetNoise maps the raw noise from -1..1 into 0..1.
class Noise {
 public:
  static float GetNoise(double pX, double pY, double pZ);
  // The raw simplex value in -1..1.
  static double Simplex(double x, double y, double z);
};
