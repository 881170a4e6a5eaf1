#include "galaxy/LineNode.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"

namespace {

/// By state. A link that is cut off keeps its sprite and turns grey.
constexpr const char* kSprites[] = {"Prefabs/GUI/Galaxy/Image_LineNodeAvailable",
                                    "Prefabs/GUI/Galaxy/Image_LineNodePast", nullptr,
                                    "Prefabs/GUI/Galaxy/Image_LineNodeFinished"};

}  // namespace

REGISTER_BEHAVIOUR(LineNode);

void LineNode::Describe(Fields& fields) {
    REQUIRED_FIELDS(image);
    OPTIONAL_FIELDS(idStart, idEnd, state);
}

void LineNode::SetState(int newState) {
    if (!HasIndex(kSprites, newState)) return;
    state = newState;
    image->color = state == kCutOff ? kGrey : kWhite;
    if (const char* sprite = At(kSprites, state)) image->LoadSprite(sprite);
}
