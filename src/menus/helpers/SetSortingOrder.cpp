/*
 * Settles the renderer once, at creation: an assigned one wins, and an object without any is left
 * alone.
 */
#include "menus/helpers/SetSortingOrder.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(SetSortingOrder);

void SetSortingOrder::Describe(Fields& fields) { OPTIONAL_FIELDS(sortingOrder, mRenderer); }

void SetSortingOrder::OnCreate() {
    if (!mRenderer) mRenderer = Get<Renderer>();
    if (mRenderer) mRenderer->sortOrder = sortingOrder;
}
