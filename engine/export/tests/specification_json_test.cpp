#include "export/specification_json.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support/shell_command.h"

namespace {

RemezSpec TwoBandLowpass() {
    RemezSpec spec;
    spec.filterLength = 31;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
    spec.bands[1] = {0.3, 0.5, 0.0, 10.0};
    return spec;
}

// The bytes of a flat equiripple specification, as exports have always had them.
TEST(SpecificationJson, AFlatEquirippleSpecificationHasNeitherMethodNorShapes) {
    EXPECT_EQ(SpecificationJson(TwoBandLowpass()),
              "{\"designer\": \"equiripple\", \"filterType\": 1, \"length\": 31, \"gridDensity\": "
              "16, \"bands\": [{\"lower\": 0, \"upper\": 0.20000000000000001, \"value\": 1, "
              "\"weight\": 1}, {\"lower\": 0.29999999999999999, \"upper\": 0.5, \"value\": 0, "
              "\"weight\": 10}]}");
}

// Read back by python3's json: the method once, and each shaped band's text
// in its own band, a band outside the count not listed.
TEST(SpecificationJson, RecordsTheLeastSquaresMethodAndEachShapedBand) {
    RemezSpec spec = TwoBandLowpass();
    spec.method = DesignMethod::kLeastSquares;
    spec.shapes[0] = "cic 8 1 4";
    spec.shapes[2] = "linear 0.5";  // band 3 is not in use
    const std::string out = RunCommand(
        "/usr/bin/python3 -c \"import json, sys\nd = json.loads(sys.argv[1])\n"
        "print(d['method'], [b.get('shape') for b in d['bands']])\" '" +
        SpecificationJson(spec) + "'");
    EXPECT_EQ(out, "least-squares ['cic 8 1 4', None]\n");
}

// Read back by python3's json: a kind as its normalised text, right after
// the method; the general filter has no key.
TEST(SpecificationJson, RecordsTheKindWhenOneIsUsed) {
    RemezSpec spec = TwoBandLowpass();
    spec.kind = "nyquist  4\t0.2";
    const std::string out = RunCommand(
        "/usr/bin/python3 -c \"import json, sys\nd = json.loads(sys.argv[1])\n"
        "print(list(d)[1], d['kind'], 'method' in d)\" '" +
        SpecificationJson(spec) + "'");
    EXPECT_EQ(out, "kind nyquist 4 0.2 False\n");
    spec.kind = "";
    EXPECT_EQ(SpecificationJson(spec), SpecificationJson(TwoBandLowpass()));
}

}  // namespace
