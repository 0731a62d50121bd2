#pragma once

// What a plot channel shows; the values are the item positions of the display
// settings dialog's "Display 1" and "Display 2" combo boxes.
enum class DisplayKind {
    kAbsolute = 0,
    kReal = 1,
    kImaginary = 2,
    kPhase = 3,
    kCorrectedPhase = 4,
    kNone = 5,
};

// How the x axis is labelled; item positions of the "Global-Mode" combo box.
enum class GlobalMode {
    kFrequencyDomain = 0,
    kTimeDomain = 1,
    kUndefined = 2,
};

// The scale of an axis; item positions of the "X-Axis", "Y1-Axis" and "Y2-Axis"
// combo boxes. A logarithmic y axis shows decibels. The plot reads any value
// other than kLinear as logarithmic.
enum class AxisScale {
    kLinear = 0,
    kLogarithmic = 1,
};

// The thirteen display settings: what the plot shows and over which ranges,
// with their values at program start. Values are kept as given, unchecked: an
// enumerator may hold a number outside its list, and the plot then treats it as
// it treats that number.
struct DisplaySettings {
    GlobalMode globalMode = GlobalMode::kFrequencyDomain;
    double samplingFrequency = 0.5;  // for the x labels only; >= 0
    DisplayKind display1 = DisplayKind::kAbsolute;
    DisplayKind display2 = DisplayKind::kPhase;
    AxisScale xScale = AxisScale::kLinear;  // of the index axis
    AxisScale y1Scale = AxisScale::kLogarithmic;
    AxisScale y2Scale = AxisScale::kLinear;
    int xMin = 0;        // first point index shown
    int xMax = 1023;     // last point index shown
    double y1Min = 0.0;  // value limits in the channel's units (decibels on a
    double y1Max = 0.0;  // logarithmic axis); both 0: automatic range
    double y2Min = 0.0;
    double y2Max = 0.0;

    friend bool operator==(const DisplaySettings&, const DisplaySettings&) = default;
};

// The thirteen settings from their numbers in the order and with the values of
// the display settings dialog's fields (mode and kinds as item positions, the
// scales 0 linear and otherwise logarithmic), kept as given.
constexpr DisplaySettings DisplaySettingsOf(int mode, double fs, int kind1, int kind2, int xLog,
                                            int y1Log, int y2Log, int xMin, int xMax, double y1Min,
                                            double y1Max, double y2Min, double y2Max) {
    return {.globalMode = static_cast<GlobalMode>(mode),
            .samplingFrequency = fs,
            .display1 = static_cast<DisplayKind>(kind1),
            .display2 = static_cast<DisplayKind>(kind2),
            .xScale = static_cast<AxisScale>(xLog),
            .y1Scale = static_cast<AxisScale>(y1Log),
            .y2Scale = static_cast<AxisScale>(y2Log),
            .xMin = xMin,
            .xMax = xMax,
            .y1Min = y1Min,
            .y1Max = y1Max,
            .y2Min = y2Min,
            .y2Max = y2Max};
}

// What a series asks the display to show it as: each channel's kind and y scale
// and the x axis's mode. The other settings carry over from the last display.
struct DisplayLook {
    DisplayKind display1;
    AxisScale y1Scale;
    DisplayKind display2;
    AxisScale y2Scale;
    GlobalMode globalMode;

    friend bool operator==(const DisplayLook&, const DisplayLook&) = default;
};

// `settings` with the kinds, y scales and mode of `look`.
constexpr DisplaySettings WithLook(DisplaySettings settings, const DisplayLook& look) {
    settings.display1 = look.display1;
    settings.y1Scale = look.y1Scale;
    settings.display2 = look.display2;
    settings.y2Scale = look.y2Scale;
    settings.globalMode = look.globalMode;
    return settings;
}

// `settings` for a response at the sampling rate `rateHz`: with a rate (> 0)
// the Samp.-Freq. that labels the end of the axis is half of it, the highest
// frequency a response shows; without one (0) the settings as they are.
constexpr DisplaySettings WithSampleRate(DisplaySettings settings, double rateHz) {
    if (rateHz > 0.0) {
        settings.samplingFrequency = rateHz / 2.0;
    }
    return settings;
}

// The display settings for a new series of `count` points (>= 1): `settings`
// with the index range opened to the whole series, as every display starts; a
// first index beyond its end goes back to 0.
constexpr DisplaySettings WholeSeriesSettings(DisplaySettings settings, int count) {
    settings.xMax = count - 1;
    if (settings.xMin > settings.xMax) {
        settings.xMin = 0;
    }
    return settings;
}
