#pragma once

#include <optional>
#include <string_view>

// What the plot window and `tapforge-cli --plot` draw of a design: its
// frequency response as the display settings ask (the picture they always
// drew), its taps as stems, its step response, its zeros in the z-plane, or its
// group delay over frequency.
enum class PlotView { kResponse, kImpulse, kStep, kZeros, kGroupDelay };

inline constexpr PlotView kPlotViews[] = {PlotView::kResponse, PlotView::kImpulse, PlotView::kStep,
                                          PlotView::kZeros, PlotView::kGroupDelay};

// The view's name on the command line and in stored settings: "response",
// "impulse", "step", "zeros", "delay".
std::string_view PlotViewName(PlotView view);

// The view named `name` (exactly as PlotViewName spells it), or nothing.
std::optional<PlotView> PlotViewNamed(std::string_view name);
