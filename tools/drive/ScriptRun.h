#pragma once

#include "drive/DriveOptions.h"
#include "drive/Script.h"

/// Plays a script from start-up to quitting, and tells whether every line held and no callback raised an error.
/// `restart` and `kill` cut a script into lives, each run by a child process, so call this before anything else has
/// used the engine.
bool RunScript(const Script& script, DriveOptions options);
