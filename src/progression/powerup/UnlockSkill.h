#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class Text;

/// One requirement on a locked skill's card: a stat, and the rank and step that it must reach.
class UnlockSkill : public Behaviour {
public:
    std::string statKey;

    void Describe(Fields& fields) override;
    void Show(const std::string& key, int level);

private:
    Ref<Text> nameUnlockSkill, rankUnlockSkill, levelUnlockSkill;
};
