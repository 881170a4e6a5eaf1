/*
 * Reads and writes one component of the rectangle's extra size, chosen by the template's axis.
 */
#include "menus/tweens/TweenLength.h"

#include "engine/scene/Fields.h"

template <int Axis>
float TweenLength<Axis>::Value() const {
    return this->template Get<UiRect>()->ExtraSize()[Axis];
}

template <int Axis>
void TweenLength<Axis>::SetValue(float value) {
    const Ref<UiRect> rect = this->template Get<UiRect>();
    Vec2 size = rect->ExtraSize();
    size[Axis] = value;
    rect->SetExtraSize(size);
}

template <int Axis>
void TweenLength<Axis>::Describe(Fields& fields) {
    Tween::Describe(fields);
    fields.Optional("from", this->from);
    fields.Optional("to", this->to);
}

// The member bodies live in this file, so both axes are instantiated here for the header's extern
// declarations to link against.
template class TweenLength<kAxisX>;
template class TweenLength<kAxisY>;

REGISTER_BEHAVIOUR(TweenWidthU);
REGISTER_BEHAVIOUR(TweenHeightU);
