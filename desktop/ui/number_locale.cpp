/*
 * Sets only the C library's numeric category, for the whole process.
 */
#include "ui/number_locale.h"

#include <clocale>

void KeepCNumberFormatting() {
    std::setlocale(LC_NUMERIC, "C");
}
