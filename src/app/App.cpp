/*
 * Installs the process-wide services for one run, passes frames and focus changes on to them, and
 * removes them at the end. Quitting comes first in the destructor because it still flushes the
 * store that is uninstalled after it.
 */
#include "app/App.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/InputFeed.h"
#include "engine/net/OnlineHttp.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/DiskStore.h"
#include "host/Host.h"

App::App(Host& host, AppSetup setup) {
    KeyValueStore::Install(setup.store ? std::move(setup.store) : std::make_unique<DiskStore>(host.DataFolder()));
    if (!host.Settings().crossPromotionHost.empty()) Http::Install(std::make_unique<OnlineHttp>());
    if (setup.clock) {
        Clock::Set(*setup.clock);
    } else {
        Clock::UseSystem();
    }
    Random::Seed(setup.seed ? *setup.seed : Random::Entropy());
    if (!setup.firstScene.empty()) Scenes::Load(setup.firstScene);
    Host::Install(&host);
}

App::~App() {
    Quit();
    Http::Install(nullptr);
    KeyValueStore::Install(nullptr);
    Host::Install(nullptr);
}

void App::Step(float realSeconds) {
    // The clock moves first, so the world's step sees this frame's time.
    Clock::Advance(TimeSpan::FromSeconds(realSeconds));
    World::Step(realSeconds);
}

void App::SetFocus(bool hasFocus) {
    if (hasFocus == World::HasFocus()) return;
    World::SetFocus(hasFocus);
    if (hasFocus) return;
    InputFeed::ReleaseAll();
    KeyValueStore::Current().Flush();
}

void App::Quit() {
    // The flag is set before the work, so the destructor's call after an explicit Quit does
    // nothing.
    if (std::exchange(hasQuit_, true)) return;
    World::Quit();
    KeyValueStore::Current().Flush();
}
