/*
 * Ends the life of tracked objects and their lifelines, and reports the use of an empty handle.
 */
#include "engine/core/Ref.h"

#include "engine/core/Error.h"

void Lifeline::Release(Lifeline* line) noexcept {
    if (--line->holders == 0) delete line;
}

Tracked::~Tracked() {
    // Handles may outlive the target, so it is marked dead before its own hold is dropped.
    CutLifeline();
    Lifeline::Release(lifeline_);
}

void ThrowNone(const std::type_info& handle) { Fail("used a {} that is none", TypeName(handle)); }
