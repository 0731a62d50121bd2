#pragma once

#include <string>

// One target's line in the reports of the searches and of a design's check:
//   "Band 1: deviation 5.1240E-03, target 5.7564E-03 (0.1dB), met"
// (or "missed"): `name` ("Band 1", "Stop band"), the achieved and allowed
// deviations (linear, "%.4E") and the target as typed. No line feed.
std::string TargetReportLine(const std::string& name, double deviation, double target,
                             const std::string& targetText);
