#pragma once

#include "cli_options.h"
#include "design_run.h"
#include "pipeline/design_pipeline.h"

// The picture and the numbers the desktop program's display shows after a
// design, written to the files of --plot and --response, from the pipeline's
// outcome.
//
// A design shows the kDisplayBins bins below half the sampling rate of the
// transform of its taps (outcome.shown); --window-values shows the window
// values as a sequence. The picture is options.view of the taps (response:
// that transform); it draws the outcome's mask (the design's targets and
// verdict) and, with --reference, the reference design (DesignReference; when
// there is none the picture is not written). With --float the float twin's
// magnitude (outcome.floatMagnitude, in the integer taps' units) is drawn
// beside the magnitude, and the CSV appends it as
// float_magnitude,float_magnitude_db. With the specification's sampling rate
// (outcome.sampleRate above 0) the CSV ends each row with the bin's frequency
// in Hz, column frequency_hz. Each file replaces an existing one only
// once complete. kExitDesigned when every requested file was written,
// otherwise kExitUsageOrFile with a message on io.err.
ExitStatus WriteResponseFiles(const CliOptions& options, const DesignPipelineOutcome& outcome,
                              CliStreams io);
