/*
 * Computes the noise at a point from the four corners of the tetrahedron around it. Simplex finds
 * the cell, picks the corners, hashes each corner's integer coordinates through nested Perm calls
 * to a gradient, and sums what Corner returns for them. There is no random state, so the same
 * input gives the same value.
 */
#include "util/Noise.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The classic 256-entry permutation; indexes wrap at 256.
constexpr std::array<int, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The twelve edge directions of a cube.
constexpr int kGradients[12][3] = {{1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 0, 1}, {-1, 0, 1},
                                   {1, 0, -1}, {-1, 0, -1}, {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}};

// The mask wraps sums such as 255 + 1 + 255 = 511 to 255, so nested lookups stay inside the table.
int Perm(int i) { return kPermutation[static_cast<size_t>(i & 255)]; }

// Fades a corner's gradient out with distance: the weight is 0.6 minus the squared distance, to
// the fourth power, and zero beyond that radius, so a corner drops out without a jump. `gradient`
// must be 0 to 11.
double Corner(int gradient, double x, double y, double z) {
  double t = 0.6 - x * x - y * y - z * z;
  if (t < 0.0) return 0.0;
  t *= t;
  const int* g = kGradients[gradient];
  return t * t * (g[0] * x + g[1] * y + g[2] * z);
}

}  // namespace

double Noise::Simplex(double x, double y, double z) {
  constexpr double F3 = 1.0 / 3.0;
  constexpr double G3 = 1.0 / 6.0;

  // Skew into the simplex grid to find the cell, then unskew back.
  const double s = (x + y + z) * F3;
  // A plain cast would round -0.5 up to 0 and merge the cells on both sides of zero; floor gives
  // -1.
  const int i = static_cast<int>(std::floor(x + s));
  const int j = static_cast<int>(std::floor(y + s));
  const int k = static_cast<int>(std::floor(z + s));
  const double t = (i + j + k) * G3;
  const double x0 = x - (i - t);
  const double y0 = y - (j - t);
  const double z0 = z - (k - t);

  // Which of the six tetrahedra of the cell the point is in.
  int i1, j1, k1, i2, j2, k2;
  // The path from corner (0,0,0) to (1,1,1) steps along the largest offset first. For the point
  // (0.5, 0.2, 0.1) the cell is (0,0,0) and x0 >= y0 >= z0, so the middle corners are (1,0,0) and
  // (1,1,0).
  if (x0 >= y0) {
    if (y0 >= z0) {
      i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
    } else if (x0 >= z0) {
      i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 0, k2 = 1;
    } else {
      i1 = 0, j1 = 0, k1 = 1, i2 = 1, j2 = 0, k2 = 1;
    }
  } else {
    if (y0 < z0) {
      i1 = 0, j1 = 0, k1 = 1, i2 = 0, j2 = 1, k2 = 1;
    } else if (x0 < z0) {
      i1 = 0, j1 = 1, k1 = 0, i2 = 0, j2 = 1, k2 = 1;
    } else {
      i1 = 0, j1 = 1, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
    }
  }

  // Each whole step in the skewed grid shifts all three axes by G3 when unskewed, hence G3, 2 × G3
  // and 3 × G3 for corners one, two and three steps away.
  const double x1 = x0 - i1 + G3, y1 = y0 - j1 + G3, z1 = z0 - k1 + G3;
  const double x2 = x0 - i2 + 2.0 * G3, y2 = y0 - j2 + 2.0 * G3, z2 = z0 - k2 + 2.0 * G3;
  const double x3 = x0 - 1.0 + 3.0 * G3, y3 = y0 - 1.0 + 3.0 * G3, z3 = z0 - 1.0 + 3.0 * G3;

  // The pattern repeats every 256 cells along each grid axis; cell -1 uses entry 255.
  const int ii = i & 255, jj = j & 255, kk = k & 255;
  const int g0 = Perm(ii + Perm(jj + Perm(kk))) % 12;
  const int g1 = Perm(ii + i1 + Perm(jj + j1 + Perm(kk + k1))) % 12;
  const int g2 = Perm(ii + i2 + Perm(jj + j2 + Perm(kk + k2))) % 12;
  const int g3 = Perm(ii + 1 + Perm(jj + 1 + Perm(kk + 1))) % 12;

  const double n = Corner(g0, x0, y0, z0) + Corner(g1, x1, y1, z1) + Corner(g2, x2, y2, z2) + Corner(g3, x3, y3, z3);
  // The scale brings the sum to about -1..1; the clamp makes that a promise for the shake.
  return std::clamp(32.0 * n, -1.0, 1.0);
}

// At the origin each corner contributes 0, so the raw 0 becomes 0.5.
float Noise::GetNoise(double pX, double pY, double pZ) { return static_cast<float>((Simplex(pX, pY, pZ) + 1.0) / 2.0); }
