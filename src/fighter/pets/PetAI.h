#pragma once

#include <array>

#include "engine/core/Countdown.h"
#include "engine/scene/Behaviour.h"

class BasePet;

/// Tells a pet where to float: at its owner's shoulder or, now and then, on another height level.
class PetAI : public Behaviour {
public:
    static constexpr Vec3 defaultFollowOffset{0.35f, 1.6f, 0};

    Ref<BasePet> owner;
    bool randomMove = true;
    /// Never leaves the shoulder.
    bool strictlyFollow = false;
    /// Ahead of the fighter and above it; zero means the default.
    Vec3 followOffset{0};
    /// The shortest and the longest stay on a level.
    std::array<float, 2> timeTillRandomMove{2, 2.5f};

    void MoveRandomly();

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Vec3 Offset() const;
    Vec3 Shoulder() const;
    void FollowLoosely();
    void FollowStrictly();

    Countdown currentTimeTillRandomMove = 0;
    Vec3 moveTarget{0};
};
