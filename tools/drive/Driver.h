#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/App.h"
#include "drive/DriveOptions.h"
#include "drive/Script.h"
#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "host/headless/HeadlessHost.h"

/// The whole game on the headless host, moved a frame at a time. There is one a process.
/// The game boots with the first frame, so whatever comes before that sets the stage.
class Driver {
public:
    static constexpr double kDefaultLimit = 30;

    /// `print` writes to `output`.
    Driver(DriveOptions options, std::ostream& output);

    /// Throws, naming the line, when it does not hold. An error in a callback is counted and stops nothing.
    void Run(const ScriptLine& line);
    /// The line during which a callback first raised an error; empty if none did.
    const std::string& FirstErrorPlace() const { return firstErrorPlace_; }

    /// One frame of one fixed step. Throws once the game has quit.
    void Step();
    void Wait(double seconds);
    /// Runs frames until `holds`; throws after `limit` seconds.
    void Until(const std::function<bool()>& holds, double limit = kDefaultLimit);
    /// Runs frames until the game has seen all input fed so far.
    void DeliverInput();

    /// Starts from an empty world, if the game has not booted yet.
    void SkipBoot() { bootPending_ = false; }
    /// Ignores the game's requests to quit.
    void RefuseQuitting(bool refuse) { refusesQuitting_ = refuse; }
    bool HasQuit() const { return hasQuit_; }
    /// How often the game asked to quit while that was refused.
    int RefusedQuits() const { return refusedQuits_; }

    /// The object whose slash path ends with `path`, an active one if there is one. Throws when there is none.
    static Ref<SceneObject> Find(const std::string& path);
    /// `name` with $OUT filled in; its folder is made.
    std::string OutputFile(const std::string& name) const;
    void Print(const Json& value);

    /// Tells this driver from one made before it in the same process, as tests make them one after another.
    int Serial() const { return serial_; }
    App& GetApp() { return app_; }
    HeadlessHost& GetHost() { return host_; }
    const DriveOptions& Options() const { return options_; }
    /// How long each frame so far took on this machine.
    const std::vector<float>& FrameMilliseconds() const { return frameMilliseconds_; }
    /// The longest frame in which no scene was on its way in.
    float SlowestSteadyFrameMilliseconds() const { return slowestSteadyFrame_; }

private:
    static bool IsLoading();

    DriveOptions options_;
    std::ostream& output_;
    HeadlessHost host_;
    App app_;
    bool bootPending_ = true;
    bool refusesQuitting_ = false;
    static inline int driversMade_ = 0;
    const int serial_ = ++driversMade_;
    bool hasQuit_ = false;
    int refusedQuits_ = 0;
    std::string firstErrorPlace_;
    std::vector<float> frameMilliseconds_;
    float slowestSteadyFrame_ = 0;
};
