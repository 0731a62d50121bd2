#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "design_run.h"
#include "length/requirement_check.h"
#include "pipeline/design_pipeline.h"
#include "spec/remez_spec.h"
#include "spec/window_spec.h"

// A plain design run checks the filter it makes against the targets of its
// specification: the file's "#Target" lines, each replaced by a --target of the
// same band or name.

// Puts the --target texts of `targets` in place of the specification's targets
// of the same band or name: BAND=VALUE for a .fir (spec/target_deviation.h),
// NAME=VALUE for a .wfir (transition, stop, pass; spec/window_targets.h). False,
// with the reason in `error`, at the first text that is no target.
bool ApplyCommandLineTargets(const std::vector<std::string>& targets, RemezSpec& spec,
                             std::string& error);
bool ApplyCommandLineTargets(const std::vector<std::string>& targets, WindowSpec& spec,
                             std::string& error);

// ApplyCommandLineTargets, then refuses targets that cannot be checked
// (RequirementsOf), before anything is designed. False, with
// "tapforge-cli: REASON" on `err`, when a text is no target or the targets
// cannot be checked.
bool PrepareTargets(const std::vector<std::string>& targets, RemezSpec& spec, std::ostream& err);
bool PrepareTargets(const std::vector<std::string>& targets, WindowSpec& spec, std::ostream& err);

// Writes one line per target of the outcome's check in the form of
// --minimum-length's report ("Band 1: deviation 5.1240E-03, target 5.7564E-03
// (0.1dB), met"; "Stop band", "Pass band" for a .wfir) and the check's verdict
// (checkVerdict) to `err`; nothing without targets. With the float twin's check
// (--float) each line ends "; float design: deviation 4.9870E-03" (the verdict
// is then VerdictBesideFloat). kExitTargetMissed when a target is
// missed, else kExitDesigned.
ExitStatus ReportTargets(const DesignPipelineOutcome& outcome, std::ostream& err);
