/*
 * Checks in each late frame whether its renderer's bounds meet a camera's view, and switches the
 * targets when the answer changes.
 */
#include "match/utility/ToggleChildrenOnVisible.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

REGISTER_BEHAVIOUR(ToggleChildrenOnVisible);

void ToggleChildrenOnVisible::Describe(Fields& fields) { OPTIONAL_FIELDS(toggleTargets); }

void ToggleChildrenOnVisible::OnLateFrame() {
    const bool inView = IsInView();
    // wasInView starts as false, so targets that begin out of view keep the state they had.
    if (std::exchange(wasInView, inView) == inView) return;
    for (const Ref<SceneObject>& target : toggleTargets) target->SetActive(inView);
}

bool ToggleChildrenOnVisible::IsInView() const {
    const Ref<Renderer> renderer = Get<Renderer>();
    // A missing or stopped renderer counts as out of view.
    if (!renderer || !renderer->IsRunning()) return false;
    const Box bounds = renderer->Bounds();
    return std::ranges::any_of(Camera::All(),
                               [&](const Ref<Camera>& camera) { return camera->View().Intersects(bounds); });
}
