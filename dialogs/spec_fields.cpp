#include "dialogs/spec_fields.h"

#include <cmath>
#include <cstdio>

namespace {

// Name of the first field of `spec` whose number is not finite, as name(controlId)
// gives it; "" when every number is finite.
template <class Spec, class Name>
std::string FirstNonFinite(Spec spec, Name name) {
    int found = -1;
    ForEachNumberField(spec, [&found](int controlId, double value) {
        if (found < 0 && !std::isfinite(value)) {
            found = controlId;
        }
    });
    return found < 0 ? std::string() : name(found);
}

}  // namespace

std::string RemezBandRowCaption(int slot) {
    char caption[24];  // room for any int, which the compiler cannot rule out
    std::snprintf(caption, sizeof caption, "Band %02d", slot + 1);
    return caption;
}

std::string FirstNonFiniteField(const RemezSpec& spec) {
    return FirstNonFinite(spec, [](int controlId) {
        const int offset = controlId - RemezBandFieldId(0, 0);
        const int columns = static_cast<int>(kRemezBandColumns.size());
        return RemezBandRowCaption(offset / columns) + ' ' +
               kRemezBandColumns[offset % columns].heading;
    });
}

std::string FirstNonFiniteField(const WindowSpec& spec) {
    return FirstNonFinite(spec, [](int controlId) {
        for (const WindowNumberField& field : kWindowNumberFields) {
            if (field.controlId == controlId) {
                return std::string(field.caption);
            }
        }
        return std::string();
    });
}
