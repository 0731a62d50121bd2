#pragma once

#include <QString>

#include <vector>

#include "analysis/zero_groups.h"
#include "export/coefficient_export.h"
#include "plot/display_settings.h"
#include "plot/plot_mask.h"
#include "session/design_session.h"

class CTemplateDlg;

// What the display dialog is asked to show after a request: `count` points of two
// parallel arrays (real and imaginary parts), with the display kinds, y scales
// and x-axis mode to show them as, the design's taps for the display to export
// (nullptr: nothing to export), the targets' mask with its verdict for the
// magnitude panel (nullptr: the design has no targets), and the float design's
// magnitude over the `count` points in the integer taps' units
// (nullptr: the taps are no integers), the taps' zeros when they were
// computed with the design (nullptr: the plot computes them if it shows them),
// and the specification's sampling rate for the read-out.
struct DesignResult {
    const double* re;
    const double* im;
    int count;
    DisplayLook look;
    const ExportedDesign* coefficients = nullptr;
    const PlotMask* mask = nullptr;
    const std::vector<double>* floatMagnitude = nullptr;
    const std::vector<ZeroGroup>* zeros = nullptr;
    double sampleRate = 0.0;  // the design's sampling rate in Hz, 0 when normalised
};

// What a design dialog needs from the program above it: the session of the run,
// the settings it reads and writes, and the display of a result. The
// application provides the real ones; tests provide their own.
class DesignDialogHost {
public:
    virtual ~DesignDialogHost() = default;

    // What outlives a request for the run of the program; it outlives the host.
    virtual DesignSession& Session() = 0;

    // The design log file's path as the session holds it now; relative paths
    // are resolved against the working directory.
    QString LogFilePath() { return Session().logFilePath; }

    // The dialog's last chosen specification file; empty when none is stored
    // or it cannot be read.
    virtual QString LoadDefaultFileName() const = 0;
    // Stores `path` as the dialog's last chosen specification file; false when
    // the key that holds it could not be created.
    virtual bool StoreDefaultFileName(const QString& path) = 0;

    // Whether the design dialogs open with their "Live" box checked: the
    // user's last choice, false until one was made.
    virtual bool LiveChosen() const = 0;
    // Remembers the choice for the next dialog; a choice that cannot be stored
    // still holds for the open dialog, and is not reported.
    virtual void StoreLiveChosen(bool live) = 0;

    // Shows `result` in the display dialog, modally, with `caller` off the
    // screen meanwhile, and returns once the display dialog has closed. The
    // arrays need to live only until then.
    virtual void ShowResult(CTemplateDlg& caller, const DesignResult& result) = 0;
};
