#pragma once

#include "skills/SkillBase.h"

/// A sequence whose impact appears where its parent, the fireball, is.
class SkillFireBall : public SkillBase {
public:
    void OnContact(Ref<Collider> other) override;
};
