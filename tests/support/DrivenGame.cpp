#include "support/DrivenGame.h"

void DrivenGame::Run(const std::string& lines) {
    for (const ScriptLine& line : Script::Parse(lines, "script").lines) driver_.Run(line);
}

Json DrivenGame::Print(const std::string& what) {
    output_.str("");
    Run("print " + what);
    return Json::Parse(output_.str());
}
