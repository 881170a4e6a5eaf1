/*
 * Runs script lines through one driver; Ask clears the shared output first, so its JSON holds only
 * that call's.
 */
#include "support/DrivenGame.h"

void DrivenGame::Run(const std::string& lines) {
    for (const ScriptLine& line : Script::Parse(lines, "script").lines) driver_.Run(line);
}

Json DrivenGame::Ask(const std::string& line) {
    output_.str("");
    Run(line);
    return Json::Parse(output_.str());
}
