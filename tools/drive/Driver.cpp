/*
 * Moves the game frame by frame for a script. Waiting, polling a condition and delivering input
 * all go through Step, which boots the game on its first call, times the frame and deals with
 * requests to quit. Run wraps a script line, so that a failure carries its place and text.
 */
#include "drive/Driver.h"

#include <chrono>
#include <ostream>

#include "drive/DriveCommand.h"
#include "drive/SaveAccess.h"
#include "engine/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Scenes.h"
#include "menus/SceneLoadingBar.h"

namespace {

// The first scene is left blank because Step loads it later, which gives the lines before the
// first frame time to prepare or to skip the boot.
AppSetup SetupFor(const DriveOptions& options) {
    return {.store = options.dataDir.empty() ? std::make_unique<KeyValueStore>() : nullptr,
            .clock = options.clock,
            .seed = options.seed,
            .firstScene = ""};
}

// Rounds to the nearest frame, so a time under half a frame runs none.
int64_t FramesIn(double seconds) { return std::llround(seconds / Time::kFixedDelta); }

}  // namespace

// The host and the app are built from options_, not from the parameter, which has been moved from
// by then. This needs options_ to stay declared before them.
Driver::Driver(DriveOptions options, std::ostream& output)
    : options_(std::move(options)), output_(output), host_(options_.dataDir), app_(host_, SetupFor(options_)) {
    if (!options_.save.empty()) SaveAccess::StoreFile(options_.save);
}

void Driver::Run(const ScriptLine& line) {
    try {
        DriveCommand::Run(*this, line.text);
    } catch (const std::exception& error) {
        Fail("{}: {}: {}", line.place, line.text, error.what());
    }
    if (Errors::Count() > 0 && firstErrorPlace_.empty()) firstErrorPlace_ = line.place;
}

// A scene on its way in, or one that sets itself up under the loading bar.
bool Driver::IsLoading() { return Scenes::IsLoading() || SceneLoadingBar::isShown; }

void Driver::Step() {
    if (hasQuit_) Fail("the game has quit");
    // The exchange clears the flag, so the scene is loaded once at most. Its name comes from a
    // default setup, since this driver's own has it blank.
    if (std::exchange(bootPending_, false)) Scenes::Load(AppSetup().firstScene);

    const bool wasLoading = IsLoading();
    const auto start = std::chrono::steady_clock::now();
    app_.Step(Time::kFixedDelta);
    const std::chrono::duration<float, std::milli> took = std::chrono::steady_clock::now() - start;
    frameMilliseconds_.push_back(took.count());
    // Loading is tested on both sides of the step, so a frame in which it starts or ends is left
    // out too.
    if (!wasLoading && !IsLoading()) slowestSteadyFrame_ = std::max(slowestSteadyFrame_, took.count());

    // A refused request is cleared before hasQuit_ is read below, so the game goes on and can ask
    // again.
    if (refusesQuitting_ && std::exchange(host_.record.quit, false)) ++refusedQuits_;
    hasQuit_ = host_.record.quit;
    if (hasQuit_) app_.Quit();
}

void Driver::Wait(double seconds) {
    for (int64_t left = FramesIn(seconds); left > 0; --left) Step();
}

// The condition is tested before each frame and once after the last: a limit worth two frames
// gives three tests, and a limit of zero gives one.
void Driver::Until(const std::function<bool()>& holds, double limit) {
    for (int64_t left = FramesIn(limit); !holds(); --left) {
        if (left <= 0) Fail("still not so after {} s, in scene \"{}\"", limit, Scenes::CurrentName());
        Step();
    }
}

// Stops when the game quits, as another Step would throw.
void Driver::DeliverInput() {
    while (InputFeed::HasPendingEvents() && !hasQuit_) Step();
}

Ref<SceneObject> Driver::Find(const std::string& path) {
    const Ref<SceneObject> object = World::Find(path);
    if (!object) Fail("no object's path ends with \"{}\"", path);
    return object;
}

std::string Driver::OutputFile(const std::string& name) const {
    const std::filesystem::path file = Replace(name, "$OUT", options_.out);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    return file;
}

void Driver::Print(const Json& value) { output_ << value.ToJson() << std::endl; }
