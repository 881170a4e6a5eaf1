#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class Text;
class UiGroup;

/// A short message over the game that fades by itself, takes no touches and outlives a change of scene.
class HostToast : public Behaviour {
public:
    /// Replaces the toast that is showing.
    static void Show(const std::string& text);

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Ref<Text> label_;
    Ref<UiGroup> group_;
    float age_ = 0;
};
