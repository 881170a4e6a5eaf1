#pragma once

#include <functional>
#include <string_view>

/// The program's log, on standard error. A line here is a remark; only `Errors::Report` counts against a run.
class Log {
public:
    enum class Level { Info, Warning, Problem };
    using Listener = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Problem(std::string_view line);

    /// Lines below `level` are not printed; the listener still hears them.
    static void SetThreshold(Level level);
    static void SetListener(Listener listener);
};
