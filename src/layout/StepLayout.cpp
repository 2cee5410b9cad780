#include "layout/StepLayout.hpp"

#include <cstddef>
#include <vector>

#include "core/ManicureController.hpp"
#include "core/PedicureController.hpp"
#include "layout/tools/BrushLayout.hpp"
#include "layout/tools/BrushPanelLayout.hpp"
#include "layout/tools/CuticleMachineLayout.hpp"
#include "layout/tools/HandSanitizerLayout.hpp"
#include "layout/tools/NailCliperLayout.hpp"
#include "layout/tools/NailShapperLayout.hpp"
#include "layout/tools/PedicureToolsLayout.hpp"
#include "layout/tools/ScissorLayout.hpp"
#include "layout/tools/SpraySanitizerLayout.hpp"
#include "layout/tools/UVLampLayout.hpp"

namespace {

// A step's only tool, standing at pool point `point` (the points before it stay empty).
std::vector<engine::Template> AtPoint(std::size_t point, engine::Template tool) {
  std::vector<engine::Template> tools(point + 1);
  tools[point] = std::move(tool);
  return tools;
}

// The lamp rises 3 units above its point: over the fingertips from the middle line, over the
// toes (which lie lower on the screen) from the low middle point.
constexpr std::size_t kHandLampPoint = 5;
constexpr std::size_t kFootLampPoint = 4;

// The brush stands beside the nail (pool point 2, middle right), clear of the panel below.
void Paint(Step& step) {
  step.tools = AtPoint(2, BrushLayout::Brush());
  step.fingerUITemplate = BrushPanelLayout::Panel();
}

}  // namespace

void StepLayout::Configure(ManicureController& mc, PedicureController& pc) {
  // The bottle washes the marks one by one; the spray sanitises the whole hand at once.
  mc.handSanitize.tools = {HandSanitizerLayout::Bottle(), SpraySanitizerLayout::Bottle()};
  mc.cuticleRemoving.tools = {CuticleMachineLayout::Machine()};
  mc.cuticleRemoving.fingerUITemplate = CuticleMachineLayout::Panel();
  mc.hangnailRemoving.tools = {ScissorLayout::Scissors()};
  mc.hangnailRemoving.fingerUITemplate = ScissorLayout::Panel();
  mc.uvLighting.tools = AtPoint(kHandLampPoint, UVLampLayout::Lamp());
  mc.nailCliping.tools = {NailCliperLayout::Clipper()};
  mc.nailShaping.tools = {NailShapperLayout::File()};
  mc.nailShaping.fingerUITemplate = NailShapperLayout::Panel();
  Paint(mc.nailPaint);

  pc.LegWashing.tools = AtPoint(4, PedicureToolsLayout::Basin());
  pc.LegWashing.handUITemplate = PedicureToolsLayout::BasinPanel();
  pc.blisterRemoving.tools = {PedicureToolsLayout::BlisterRemover()};
  pc.calluseRemoving.tools = {PedicureToolsLayout::CallusRemover()};
  pc.uvLighting.tools = AtPoint(kFootLampPoint, UVLampLayout::Lamp());
  pc.nailCliping.tools = {NailCliperLayout::Clipper()};
  pc.nailShaping.tools = {NailShapperLayout::File()};
  pc.nailShaping.fingerUITemplate = NailShapperLayout::Panel();
  Paint(pc.nailPaint);
}
