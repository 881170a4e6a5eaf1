#include "drive/ScriptRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>

#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// The lines that one process runs.
struct Life {
    std::vector<ScriptLine> lines;
    bool endsKilled = false;
};

void RefuseOutsideScript(Driver&, Words&) { Fail("this stands alone on its line, and only in a script file"); }
const DriveCommand kRestart("restart", "", RefuseOutsideScript);
const DriveCommand kKill("kill", "", RefuseOutsideScript);

std::vector<Life> SplitIntoLives(const Script& script) {
    std::vector<Life> lives(1);
    for (const ScriptLine& line : script.lines) {
        if (line.text == "restart" || line.text == "kill") {
            lives.back().endsKilled = line.text == "kill";
            lives.emplace_back();
        } else {
            lives.back().lines.push_back(line);
        }
    }
    return lives;
}

bool ReportCallbackErrors(const std::string& place) {
    if (Errors::Count() == 0) return true;
    std::cerr << Format("{}: {} error(s) in callbacks, the first: {}\n", place, Errors::Count(), Errors::First());
    return false;
}

// `atEnd` runs after the last line, while the game still stands.
bool Live(const Life& life, const DriveOptions& options, const std::function<void()>& atEnd) {
    std::string errorPlace = "the script";
    try {
        Driver driver(options, std::cout);
        for (const ScriptLine& line : life.lines) driver.Run(line);
        errorPlace = Errors::Count() > 0 ? driver.FirstErrorPlace() : "while quitting";
        if (Errors::Count() == 0) atEnd();
    } catch (const std::exception& error) {
        ReportCallbackErrors(errorPlace);
        std::cerr << error.what() << '\n';
        return false;
    }
    return ReportCallbackErrors(errorPlace);
}

// A forked child leaves by this alone, with what it printed written out. No static destructor runs: the work-ahead
// crew's would wait on threads that a forked child may not have.
[[noreturn]] void LeaveChild(bool held) {
    std::cout.flush();
    std::cerr.flush();
    _exit(held ? EXIT_SUCCESS : EXIT_FAILURE);
}

// The child leaves its closing time in `clockFile`.
bool LiveInChild(const Life& life, const DriveOptions& options, const std::string& clockFile) {
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        LeaveChild(Live(life, options, [&] {
            WriteFile(clockFile, ToText(Clock::UtcNow().Ticks()));
            // The kill lands once the store has written what was flushed, as it has within moments of a flush.
            KeyValueStore::Current().Settle();
            if (life.endsKilled) LeaveChild(true);
        }));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) Fail("cannot run a new process: {}", std::strerror(errno));
    if (WIFSIGNALED(status)) std::cerr << "the game crashed: " << strsignal(WTERMSIG(status)) << '\n';
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

bool RunScript(const Script& script, DriveOptions options) {
    const std::vector<Life> lives = SplitIntoLives(script);
    if (lives.size() == 1) return Live(lives.front(), options, [] {});

    const TemporaryFolder scratch;
    const std::string clockFile = scratch.Path() / "clock";
    if (options.dataDir.empty()) options.dataDir = scratch.Path() / "data";
    for (const Life& life : lives) {
        if (!LiveInChild(life, options, clockFile)) return false;
        options.clock = DateTime(ParseLong(ReadFile(clockFile).value()));
        options.save.clear();
        ++options.seed;
    }
    return true;
}
