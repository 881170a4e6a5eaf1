/*
 * Gathers template problems, broken content rules and the first callback error into one list, then
 * prints the list with a closing verdict.
 */
#include "drive/ContentReport.h"

#include <ostream>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/scene/ContentCheck.h"

bool ReportContent(std::ostream& report) {
    Log::SetThreshold(Log::Level::Warning);
    // Never stepped, so no scene is loaded; it only has to live as long as the checks.
    const Driver driver({}, report);
    std::vector<std::string> problems = Template::CheckAll();
    for (std::string& problem : ContentCheck::RunAll()) problems.push_back(std::move(problem));
    // Comes after both checks, so that errors raised in callbacks while they ran are counted.
    if (Errors::Count() > 0) problems.push_back("a callback raised an error: " + Errors::First());

    for (const std::string& problem : problems) report << problem << '\n';
    report << (problems.empty() ? "The content is sound.\n"
                                : Format("{} problem(s) in the content.\n", problems.size()));
    return problems.empty();
}
