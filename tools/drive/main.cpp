/*
 * Reads the command line, then either checks the content or plays a script, and turns the result
 * into the exit code. Arguments are parsed twice, because the script named by the first pass can
 * carry flags of its own. The second pass takes those flags and the command line together, and its
 * result sets up the log and the run. Errors of parsing and of the run both end in main.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <regex>

#include "drive/ContentReport.h"
#include "drive/DriveCommand.h"
#include "drive/ScriptRun.h"
#include "engine/core/Log.h"

namespace {

struct Flags {
    DriveOptions options;
    std::string script;
    bool checkContent = false;
    bool quiet = false;
    std::string killAt;
};

void Declare(CLI::App& parser, Flags& flags) {
    DriveOptions& options = flags.options;
    // Set before the options are added, since they copy these defaults as they are created. Taking
    // the last value lets a flag be repeated, which the joined parse in Drive needs.
    parser.option_defaults()->take_last();
    parser.add_option("script", flags.script, "The script to play; - reads it from the standard input");
    parser.add_option("--data-dir", options.dataDir, "Keep the store in this folder, not in memory");
    parser.add_option("--save", options.save, "Store this save document first");
    parser.add_option("--seed", options.seed, "Seed of the random source")->capture_default_str();
    // The callback runs during parsing, after Declare has returned. It refers to the options
    // inside flags, so flags must live as long as the parser is used.
    parser.add_option_function<std::string>(
        "--clock", [&](const std::string& text) { options.clock = DateTime::Parse(text); },
        "The date at the start, as in 2026-01-01T12:00:00");
    parser.add_option("--out", options.out, "What $OUT stands for in file names")->capture_default_str();
    parser.add_flag("--quiet", flags.quiet, "Log only warnings and problems");
    parser.add_option("--kill-at", flags.killAt, "Die by SIGKILL as soon as a line that this pattern finds is logged");
    parser.add_flag("--check-content", flags.checkContent, "Check every table, scene and template, and play nothing");
    parser.footer("Script commands (see docs/drive.md):\n" + DriveCommand::Summary() + "  include FILE");
}

/// A kill at the very moment that the game reaches a line, with no step after it, as a crash or a flat battery there.
void DieAt(const std::string& pattern) {
    // The pattern is compiled once and kept by the listener. A malformed one throws here, before
    // the script starts.
    Log::SetListener([found = std::regex(pattern)](Log::Level, std::string_view line) {
        // SIGKILL cannot be caught, so no destructor, exit handler or flush runs after the
        // matching line.
        if (std::regex_search(line.begin(), line.end(), found)) std::raise(SIGKILL);
    });
}

void Parse(CLI::App& parser, const std::vector<std::string>& arguments) {
    // CLI11 takes a vector of arguments in reverse order, hence the reverse iterators.
    parser.parse(std::vector(arguments.rbegin(), arguments.rend()));
}

bool Drive(CLI::App& parser, Flags& flags, const std::vector<std::string>& arguments) {
    Parse(parser, arguments);
    // Comes before the test for a script, which this mode does not need.
    if (flags.checkContent) return ReportContent(std::cerr);
    if (flags.script.empty()) throw CLI::RequiredError("A script or --check-content");

    const Script script = Script::Load(flags.script);
    // The script's own flags go first, so that the command line wins.
    std::vector<std::string> all = script.flags;
    // With --seed 1 in the script and --seed 2 on the command line, the joined list ends in 2, and
    // the last value counts.
    all.insert(all.end(), arguments.begin(), arguments.end());
    Parse(parser, all);
    // Applied after the second parse, so that quiet and kill-at also work from the script's flags.
    if (flags.quiet) Log::SetThreshold(Log::Level::Warning);
    if (!flags.killAt.empty()) DieAt(flags.killAt);
    return RunScript(script, flags.options);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Plays Brawlvane from a script, with no window.");
    Flags flags;
    Declare(parser, flags);
    try {
        return Drive(parser, flags, {argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        // Must come before the general handler, since a ParseError is also a std::exception. A
        // request for help arrives here too, and exit prints it and returns 0.
        return parser.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
