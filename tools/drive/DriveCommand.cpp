/*
 * Keeps one table from command name to action. The constructor fills it, and running a line or
 * listing the commands reads it.
 */
#include "drive/DriveCommand.h"

#include <map>
#include <stdexcept>

namespace {

struct Entry {
    std::string arguments;
    DriveCommand::Action action;
};

// Made on first use, because commands at file scope elsewhere may be constructed before any global
// of this file.
std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

}  // namespace

DriveCommand::DriveCommand(std::string name, std::string arguments, Action action) {
    // The name is copied rather than moved, as the message below still needs it.
    if (!Entries().emplace(name, Entry{std::move(arguments), action}).second) {
        throw std::logic_error("two drive commands are named " + name);
    }
}

void DriveCommand::Run(Driver& driver, const std::string& line) {
    Words words(line);
    // Backwards, a name comes before any that it starts with.
    for (auto entry = Entries().rbegin(); entry != Entries().rend(); ++entry) {
        if (!words.Take(entry->first)) continue;
        entry->second.action(driver, words);
        // Checked once the action has run, so what the action did stands even when the line then
        // fails for its extra words.
        if (!words.AtEnd()) throw std::runtime_error("expected: " + entry->first + " " + entry->second.arguments);
        return;
    }
    throw std::runtime_error("no such command; --help lists them");
}

std::string DriveCommand::Summary() {
    std::string summary;
    for (const auto& [name, entry] : Entries()) summary += "  " + name + " " + entry.arguments + "\n";
    return summary;
}
