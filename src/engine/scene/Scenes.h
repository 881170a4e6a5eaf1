#pragma once

#include <memory>
#include <string>
#include <string_view>

/// A scene on its way in. It advances a stage each frame, so a run does not depend on the machine's speed.
class SceneLoad {
public:
    static constexpr float kReadyProgress = 0.9f;

    /// Rises to `kReadyProgress`, stays there while held, and is 1 once the scene is active.
    float Progress() const { return progress_; }
    bool IsDone() const { return progress_ >= 1; }
    /// A held scene does not replace the current one until it is let go.
    void Hold(bool held) { held_ = held; }
    bool IsHeld() const { return held_; }

private:
    friend class Scenes;
    float progress_ = 0;
    bool held_ = false;
};

/// The current scene, "Scenes/<name>.yaml". A change comes between frames, and a later request replaces an earlier.
class Scenes {
public:
    /// Both throw when there is no such scene.
    static void Load(std::string_view name);
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

    /// Empty before the first scene.
    static const std::string& CurrentName();
    static bool IsLoading();
    /// True while the objects of the scene that is going are destroyed.
    static bool IsLeaving();

private:
    friend class World;
    static void Advance();
    /// After the world quits there is no scene, so a world started later in the same process begins from none.
    static void Forget();
};
