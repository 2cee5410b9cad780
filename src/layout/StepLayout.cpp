#include "layout/StepLayout.hpp"

#include "core/ManicureController.hpp"
#include "core/PedicureController.hpp"
#include "layout/tools/HandSanitizerLayout.hpp"
#include "layout/tools/NailCliperLayout.hpp"
#include "layout/tools/NailShapperLayout.hpp"
#include "layout/tools/PedicureToolsLayout.hpp"

void StepLayout::Configure(ManicureController& mc, PedicureController& pc) {
  mc.handSanitize.tools = {HandSanitizerLayout::Bottle()};
  mc.nailCliping.tools = {NailCliperLayout::Clipper()};
  mc.nailShaping.tools = {NailShapperLayout::File()};
  mc.nailShaping.fingerUITemplate = NailShapperLayout::Panel();

  pc.LegWashing.tools = {{}, {}, {}, {}, PedicureToolsLayout::Basin()};
  pc.LegWashing.handUITemplate = PedicureToolsLayout::BasinPanel();
  pc.blisterRemoving.tools = {PedicureToolsLayout::BlisterRemover()};
  pc.calluseRemoving.tools = {PedicureToolsLayout::CallusRemover()};
  pc.nailCliping.tools = {NailCliperLayout::Clipper()};
  pc.nailShaping.tools = {NailShapperLayout::File()};
  pc.nailShaping.fingerUITemplate = NailShapperLayout::Panel();
}
