/*
 * Measures a font's average letter width and its height, then scales dialog units by them, over 4
 * across and over 8 down.
 */
#include "ui/dialog_units.h"

#include <QFontMetrics>
#include <QPaintDevice>

namespace {

// units * base / divisor, the quotient rounded half away from zero.
int ScaleRounded(int units, int base, int divisor) {
    const long long product = static_cast<long long>(units) * base;
    const long long half = divisor / 2;
    // Integer division truncates toward zero, so a negative product is negated first: 10 units at
    // base 7 over 4 give 72 / 4 = 18, and -10 give -18.
    return static_cast<int>(product >= 0 ? (product + half) / divisor
                                         : -((-product + half) / divisor));
}

}  // namespace

DialogBaseUnits MeasureDialogBaseUnits(const QFont& font, const QPaintDevice* device) {
    const QFontMetrics metrics =
        device != nullptr ? QFontMetrics(font, device) : QFontMetrics(font);
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Average over the 52 letters, rounded to a whole pixel: (width / 26 + 1) / 2.
    const int width = metrics.horizontalAdvance(kLetters);
    // A total width of 390 gives 15, then 16 / 2 = 8, for a true average of 7.5.
    return DialogBaseUnits{(width / 26 + 1) / 2, metrics.height()};
}

int HorizontalUnitsToPixels(int units, const DialogBaseUnits& base) {
    return ScaleRounded(units, base.charWidth, 4);
}

int VerticalUnitsToPixels(int units, const DialogBaseUnits& base) {
    return ScaleRounded(units, base.charHeight, 8);
}

// Position and size are rounded separately: at charWidth 7, x = 2 and w = 2 become 4 and 4 pixels,
// while 4 units at once become 7.
QRect DialogUnitsToPixels(int x, int y, int w, int h, const DialogBaseUnits& base) {
    return QRect(HorizontalUnitsToPixels(x, base), VerticalUnitsToPixels(y, base),
                 HorizontalUnitsToPixels(w, base), VerticalUnitsToPixels(h, base));
}
