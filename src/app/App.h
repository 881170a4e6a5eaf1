#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/storage/KeyValueStore.h"

class Host;

/// The outside world that a run is given. The defaults are a player's.
struct AppSetup {
    /// None: a DiskStore in the host's data folder.
    std::unique_ptr<KeyValueStore> store;
    /// None: the machine's clock. Otherwise a clock that starts here and moves with the frames.
    std::optional<DateTime> clock;
    /// None: a different run each time.
    std::optional<uint64_t> seed;
    /// Empty: an empty world.
    std::string firstScene = "Buffer";
};

/// One run of the game, from start-up to quitting, whoever supplies the frames. There is one a process.
class App {
public:
    /// `host` must outlive the app. There is a network only if its settings name the cross-promotion host.
    /// Throws, in words fit for the player, if the store cannot be opened.
    explicit App(Host& host, AppSetup setup = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// One frame, drawing aside.
    void Step(float realSeconds);

    /// Tells the behaviours of a change. Losing the focus also releases all input and flushes the store.
    void SetFocus(bool hasFocus);

    /// Lets the behaviours save, takes the world down and flushes the store. Only the first call does anything.
    void Quit();

private:
    bool hasQuit_ = false;
};
