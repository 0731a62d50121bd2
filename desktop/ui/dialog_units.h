#pragma once

#include <QFont>
#include <QRect>

class QPaintDevice;

// Pixel size of dialog units for one dialog font, measured as dialog templates
// measure it: the average width of the 52 Latin letters (rounded to whole
// pixels) and the character height (ascent + descent).
struct DialogBaseUnits {
    int charWidth = 0;   // pixels; one horizontal dialog unit is charWidth / 4
    int charHeight = 0;  // pixels; one vertical dialog unit is charHeight / 8
};

// Measures `font` as drawn on `device` (a widget on the screen it will appear
// on; nullptr for the primary screen).
DialogBaseUnits MeasureDialogBaseUnits(const QFont& font, const QPaintDevice* device);

// Converts horizontal / vertical dialog units to pixels, rounding halves away
// from zero.
int HorizontalUnitsToPixels(int units, const DialogBaseUnits& base);
int VerticalUnitsToPixels(int units, const DialogBaseUnits& base);

// Converts a rectangle given as x, y, w, h in dialog units to pixels.
QRect DialogUnitsToPixels(int x, int y, int w, int h, const DialogBaseUnits& base);
