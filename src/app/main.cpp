/*
 * Reads the command line, runs the game on a desktop host until its loop ends, and turns failures
 * into a message and an exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/App.h"
#include "engine/core/Memory.h"
#include "host/desktop/DesktopHost.h"

namespace {

void Play(const DesktopHost::Options& options) {
    // Declared before the app, so it is destroyed after it, as App requires.
    DesktopHost host(options);
    App app(host);
    host.Run([&](float realSeconds) { app.Step(realSeconds); }, [&](bool hasFocus) { app.SetFocus(hasFocus); });
}

}  // namespace

int main(int argc, char** argv) {
    Memory::HandLargeBlocksBackAtOnce();
    if (DesktopHost::ShowFailureBoxIfAsked()) return EXIT_SUCCESS;
    DesktopHost::Options options;
    CLI::App parser("Brawlvane, a side-view fighting game.");
    parser.set_version_flag("--version", "Brawlvane " + Host::AppVersion());
    parser.add_option("--data-dir", options.dataFolder, "Keep the save here, not in $XDG_DATA_HOME/brawlvane");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    try {
        parser.parse(argc, argv);
        Play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // ParseError is a std::exception too, so this handler must stay first. Help and version
        // requests also end here, with exit code 0.
        return parser.exit(error);
    } catch (const std::exception& error) {
        DesktopHost::ShowFailureBox(error.what());
        return EXIT_FAILURE;
    }
}
