#pragma once

#include <optional>
#include <ostream>

#include "cli_options.h"
#include "plot/viewed_design.h"

// The design `--reference` names, as the plot's views take it: its file read
// as SPECFILE is read and designed through the pipeline as SPECFILE is designed
// (a .fir with the classic designer, or the alternate one with --alternate, a
// .wfir with the window method; at --bitwidth), without a log, its taps checked
// as a design's are. Nothing, with the reason on `err` after
// "--reference PATH: ", when the file cannot be read, the designer refuses it
// or a tap is not usable.
std::optional<ViewedDesign> DesignReference(const CliOptions& options, std::ostream& err);
