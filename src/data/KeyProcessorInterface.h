#pragma once

#include "engine/input/Key.h"

/// Something that `InputManager` can hand a key press to.
class KeyProcessorInterface {
public:
    /// Tells whether the key was used.
    virtual bool ProcessKey(Key key) = 0;

protected:
    ~KeyProcessorInterface() = default;
};
