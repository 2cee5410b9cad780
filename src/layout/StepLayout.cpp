#include "layout/StepLayout.hpp"

#include "core/ManicureController.hpp"
#include "core/PedicureController.hpp"
#include "layout/tools/HandSanitizerLayout.hpp"

void StepLayout::Configure(ManicureController& mc, PedicureController& pc) {
  mc.handSanitize.tools = {HandSanitizerLayout::Bottle()};
  (void)pc;
}
