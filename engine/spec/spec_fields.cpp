#include "spec/spec_fields.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Name of the first field of `spec` whose number is not finite, as name(field)
// gives it; "" when every number is finite.
template <class Field, class Spec, class Name>
std::string FirstNonFinite(Spec spec, Name name) {
    std::optional<Field> found;
    ForEachNumberField(spec, [&found](Field field, double value) {
        if (!found && !std::isfinite(value)) {
            found = field;
        }
    });
    return found ? name(*found) : std::string();
}

}  // namespace

std::string RemezBandRowCaption(int slot) {
    char caption[24];  // room for any int, which the compiler cannot rule out
    std::snprintf(caption, sizeof caption, "Band %02d", slot + 1);
    return caption;
}

std::string FirstNonFiniteField(const RemezSpec& spec) {
    return FirstNonFinite<RemezBandField>(spec, [](RemezBandField field) {
        return RemezBandRowCaption(field.slot) + ' ' + kRemezBandColumns[field.column].heading;
    });
}

std::string FirstNonFiniteField(const WindowSpec& spec) {
    return FirstNonFinite<int>(spec, [](int field) {
        return std::string(kWindowNumberFields[static_cast<size_t>(field)].caption);
    });
}
