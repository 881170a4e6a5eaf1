#pragma once

#include "engine/core/Maths.h"

/// A program that places `DeviceVertex` corners and colours pixels by the given source. Throws if it does not compile.
class Shader {
public:
    explicit Shader(const char* pixelSource);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    void Use(Vec2 targetSize, bool upsideDown);

private:
    unsigned program_;
    int placementLocation_;
    Vec4 placement_;
};
