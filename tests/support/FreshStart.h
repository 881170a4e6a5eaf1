#pragma once

#include <gtest/gtest.h>

/// Every test begins as a new process would: the world empty, no store, host or network installed, the clock and the
/// random streams where they start, no error counted, each resource read afresh, and the game's class-wide fields as
/// the program found them. A class-wide field that the game changes as it runs belongs in the list in FreshStart.cpp.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override;
    void OnTestEnd(const testing::TestInfo&) override;
};
