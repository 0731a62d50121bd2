/*
 * Maps views to names and back. The reverse lookup compares against PlotViewName itself, so each
 * spelling is held once, but it finds only views listed in kPlotViews.
 */
#include "plot/plot_view.h"

std::string_view PlotViewName(PlotView view) {
    switch (view) {
        case PlotView::kImpulse:
            return "impulse";
        case PlotView::kStep:
            return "step";
        case PlotView::kZeros:
            return "zeros";
        case PlotView::kGroupDelay:
            return "delay";
        case PlotView::kResponse:
        default:
            return "response";
    }
}

std::optional<PlotView> PlotViewNamed(std::string_view name) {
    for (const PlotView view : kPlotViews) {
        if (PlotViewName(view) == name) {
            return view;
        }
    }
    return std::nullopt;
}
