#pragma once

// A stand-in for the application above the design dialogs: a session of its own
// (a fresh host is a fresh start of the program), settings in members, and every
// result the dialogs ask to show recorded instead of displayed.

#include <QString>

#include <complex>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/design_dialog_host.h"
#include "test_support/design_log_text.h"
#include "ui/template_dlg.h"

class RecordingHost : public DesignDialogHost {
public:
    struct Shown {
        std::vector<double> re, im;
        DesignResult codes;  // the arrays and pointers in it are gone once ShowResult returned
        std::optional<PlotMask> mask;
        std::vector<double> floatMagnitude;  // empty: none offered
        std::optional<std::vector<ZeroGroup>> zeros;
    };

    DesignSession session;
    QString defaultFileName;
    bool keyCreatable = true;           // false: storing the default file name fails
    bool live = false;                  // the remembered "Live" choice
    std::optional<FrequencyUnit> unit;  // the remembered frequency unit
    std::vector<Shown> shown;

    DesignSession& Session() override { return session; }
    QString LoadDefaultFileName() const override { return defaultFileName; }
    bool StoreDefaultFileName(const QString& path) override {
        if (!keyCreatable) {
            return false;
        }
        defaultFileName = path;
        return true;
    }
    bool LiveChosen() const override { return live; }
    void StoreLiveChosen(bool chosen) override { live = chosen; }
    std::optional<FrequencyUnit> RememberedUnit() const override { return unit; }
    void StoreUnit(FrequencyUnit chosen) override { unit = chosen; }
    void ShowResult(CTemplateDlg&, const DesignResult& result) override {
        shown.push_back({std::vector<double>(result.re, result.re + result.count),
                         std::vector<double>(result.im, result.im + result.count), result,
                         result.mask ? std::optional<PlotMask>(*result.mask) : std::nullopt,
                         result.floatMagnitude ? *result.floatMagnitude : std::vector<double>{},
                         result.zeros ? std::optional(*result.zeros) : std::nullopt});
    }
};

// The taps a design log ends with, one per coefficient line.
inline std::vector<double> LoggedTaps(const std::string& log) {
    std::vector<double> taps;
    for (const std::string& line : CoefficientLines(log)) {
        taps.push_back(std::stod(line));
    }
    return taps;
}

// Bin k of the 2048-point DFT of `taps`, summed directly.
inline std::complex<double> DirectDftBin(const std::vector<double>& taps, int k) {
    std::complex<double> sum;
    for (std::size_t n = 0; n < taps.size(); ++n) {
        sum += taps[n] *
               std::polar(1.0, -2.0 * std::numbers::pi * static_cast<double>(n) * k / 2048.0);
    }
    return sum;
}
