#pragma once

#include <functional>
#include <ostream>

// The program's last line of defence: runs `run` and gives its exit status, or,
// when an exception escapes it, writes "tapforge-cli: " and what went wrong on
// `err` and gives 2 (kExitUsageOrFile), so that no run ends in an abort. The
// exception has unwound `run`'s objects by then: a file being replaced keeps
// its old content (ReplacingFile), and nothing half-written is left.
int RunGuarded(const std::function<int()>& run, std::ostream& err);
