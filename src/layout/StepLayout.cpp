#include "layout/StepLayout.hpp"

#include "core/ManicureController.hpp"
#include "core/PedicureController.hpp"
#include "layout/tools/HandSanitizerLayout.hpp"
#include "layout/tools/PedicureToolsLayout.hpp"

void StepLayout::Configure(ManicureController& mc, PedicureController& pc) {
  mc.handSanitize.tools = {HandSanitizerLayout::Bottle()};
  pc.LegWashing.tools = {{}, {}, {}, {}, PedicureToolsLayout::Basin()};
  pc.LegWashing.handUITemplate = PedicureToolsLayout::BasinPanel();
  pc.blisterRemoving.tools = {PedicureToolsLayout::BlisterRemover()};
  pc.calluseRemoving.tools = {PedicureToolsLayout::CallusRemover()};
}
