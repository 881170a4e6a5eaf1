/*
 * Prints lines at or above a threshold to standard error and passes each line to one optional
 * listener, whatever its level.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace {

Log::Level threshold = Log::Level::Info;
Log::Listener listener;

void Write(Log::Level level, const char* prefix, std::string_view line) {
    // The precision is needed because a string_view need not end in a zero byte.
    if (level >= threshold) std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    if (listener) listener(level, line);
}

}  // namespace

void Log::Info(std::string_view line) { Write(Level::Info, "", line); }

void Log::Warning(std::string_view line) { Write(Level::Warning, "warning: ", line); }

void Log::Problem(std::string_view line) { Write(Level::Problem, "error: ", line); }

void Log::SetThreshold(Level level) { threshold = level; }

// An empty function turns listening off.
void Log::SetListener(Listener newListener) { listener = std::move(newListener); }
