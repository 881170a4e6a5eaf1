#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"

/// Runs frames of one fixed step each, and moves the clock with them.
void RunFrames(int frames = 1);
void RunSeconds(float seconds);

/// A test fails when a callback raised an error, unless it says how many it means to raise.
void ExpectEngineErrors(int count);

/// The message of the error that `step` throws; empty when it throws none.
std::string ErrorOf(const std::function<void()>& step);
