#pragma once

#include <functional>

#include "engine/core/Json.h"

/// A test's fixture retunes the loaded tables in place: `edit` may write them, and the tables that were read-only are
/// so again once it returns, so that the rules under test still cannot write them.
struct TableEdit {
    static void Run(const std::function<void()>& edit);

private:
    static void SetFrozen(const Json& table, bool frozen) { table.FreezeAt(0, frozen); }
};

inline void EditTables(const std::function<void()>& edit) { TableEdit::Run(edit); }
