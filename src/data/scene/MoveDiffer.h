#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

/// When activated, moves every part of `target`'s tree that its own tree lacks, matched by names, into its own.
class MoveDiffer : public Behaviour {
public:
    Ref<SceneObject> target;

    void Describe(Fields& fields) override;
    void OnActivate() override;

private:
    void MoveMissingChildren(const Ref<SceneObject>& source, const std::string& currentPath);
};
