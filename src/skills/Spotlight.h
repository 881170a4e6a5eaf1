#pragma once

/// The slow motion and the dimmed stage that set off a great moment.
struct Spotlight {
    float timeScale;
    /// Real seconds.
    float slowFor;
    /// Game seconds; without `dimFor` the stage stays lit.
    float dimFade = 0, dimFor = 0;

    void Play() const;
};
