/*
 * Turns quantized taps into Verilog or VHDL text in two steps: a planner works out the circuit,
 * then the writer of the chosen language puts it into words. Rate 1 takes the single-rate planner
 * and writers, other rates the multirate ones. A planner's error is returned in place of text.
 */
#include "export/hdl_export.h"

#include "export/hdl_structure.h"
#include "export/verilog_writer.h"
#include "export/vhdl_writer.h"
#include "quantization/tap_quantizer.h"

HdlText RenderHdl(HdlLanguage language, const std::string& title, int bitWidth,
                  const std::vector<double>& taps, const std::string& name, int inputBits,
                  HdlRateKind rateKind, int rate) {
    const char* kind = language == HdlLanguage::kVerilog ? "a Verilog" : "a VHDL";
    if (bitWidth == 0) {
        return {"", std::string(kind) +
                        " filter computes with integer taps: design with a bit width of 1 to 32"};
    }
    HdlRequest request{name, {}, inputBits};
    for (const double tap : taps) {
        request.taps.push_back(QuantizedTapAsInteger(tap));
    }
    const bool verilog = language == HdlLanguage::kVerilog;
    // Rates outside 2 to 64 come this way too, so refusing them is left to PlanRateHdl.
    if (rate != 1) {
        const PlannedRateHdl multirate = PlanRateHdl(request, rateKind, rate);
        if (!multirate.error.empty()) {
            return {"", multirate.error};
        }
        return {verilog ? VerilogRateModule(multirate.structure, title)
                        : VhdlRateEntity(multirate.structure, title),
                ""};
    }
    const PlannedHdl planned = PlanHdl(request);
    if (!planned.error.empty()) {
        return {"", planned.error};
    }
    return {
        verilog ? VerilogModule(planned.structure, title) : VhdlEntity(planned.structure, title),
        ""};
}
