#include "drive/ContentReport.h"

#include <ostream>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Resources.h"

CONTENT_RULE(EveryTableParses) {
    for (const std::string& path : Resources::List("", ".json")) {
        const std::string file = path + ".json";
        try {
            Json::Parse(Resources::ReadText(file).value(), file);
        } catch (const Error& error) {
            check.Problem(error.what());
        }
    }
}

bool ReportContent(std::ostream& report) {
    Log::SetThreshold(Log::Level::Warning);
    const Driver driver({}, report);
    std::vector<std::string> problems = Template::CheckAll();
    for (std::string& problem : ContentCheck::RunAll()) problems.push_back(std::move(problem));
    if (Errors::Count() > 0) problems.push_back("a callback raised an error: " + Errors::First());

    for (const std::string& problem : problems) report << problem << '\n';
    report << (problems.empty() ? "The content is sound.\n"
                                : Format("{} problem(s) in the content.\n", problems.size()));
    return problems.empty();
}
