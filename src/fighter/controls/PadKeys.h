#pragma once

#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/scene/Behaviour.h"

class TouchPad;

/// Lets keys work the pad on its object. The latest key holds the pad, and an earlier one that is still down takes over
/// from it. A key works only while a finger could reach its button, so what is hidden, locked or covered stays so.
class PadKeys : public Behaviour {
public:
    /// A charge needs one frame to start and another to aim.
    static constexpr int kShortestPress = 3;

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    struct Binding {
        int id = 0;
        std::vector<std::string> keys;

        void Describe(Fields& fields);
        /// The keys by code, read from their names once, since they are tested every frame.
        const std::vector<Key>& Codes() const;

    private:
        mutable std::vector<Key> codes;
    };
    struct Press {
        int binding;
        /// The pad has heard of it, so it may end with its key.
        bool isServed;
    };

    void NotePresses();
    bool IsDown(const Press& press) const;
    bool CanReach(const Press& press) const;
    Press* NextPress();
    void LetGo();
    TouchPad& Pad() const;

    std::vector<Binding> bindings;
    /// Oldest first.
    std::vector<Press> presses;
    int heldBinding = -1;
    int framesHeld = 0;
};
