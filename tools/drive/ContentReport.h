#pragma once

#include <iosfwd>

/// Builds every scene and template and runs every content rule, in a game that has not booted.
/// Writes one line a problem, and tells whether there was none.
bool ReportContent(std::ostream& report);
