/*
 * Maps design methods to their words and back by searching one table, so both directions agree on
 * the spelling.
 */
#include "spec/design_method.h"

namespace {

struct DesignMethodWord {
    DesignMethod method;
    std::string_view name;
};

constexpr DesignMethodWord kDesignMethodWords[] = {
    {DesignMethod::kEquiripple, "equiripple"},
    {DesignMethod::kLeastSquares, "least-squares"},
};

}  // namespace

std::string_view DesignMethodName(DesignMethod method) {
    for (const DesignMethodWord& word : kDesignMethodWords) {
        if (word.method == method) {
            return word.name;
        }
    }
    // A value without a row gets the first row's word, so the table's order matters here.
    return kDesignMethodWords[0].name;
}

std::optional<DesignMethod> DesignMethodNamed(std::string_view name) {
    for (const DesignMethodWord& word : kDesignMethodWords) {
        if (word.name == name) {
            return word.method;
        }
    }
    return std::nullopt;
}
