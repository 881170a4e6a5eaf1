/*
 * Keeps a list of copies of one template under this object, growing it on demand and switching
 * entries on or off rather than destroying them.
 */
#include "menus/FactoryObject.h"

#include "engine/Engine.h"
#include "menus/cards/HeroVersusScroll.h"

REGISTER_BEHAVIOUR(FactoryObject);

void FactoryObject::Describe(Fields& fields) {
    REQUIRED_FIELDS(componentBase);
    OPTIONAL_FIELDS(listComponents, isResetOnload, firstObj, lastObj);
}

void FactoryObject::CreateObj(int amount) {
    if (isResetOnload) {
        listComponents.clear();
        for (const Ref<HeroVersusScroll>& card : Object()->GetAllInChildren<HeroVersusScroll>())
            listComponents.push_back(card->Object());
    }
    while (Count(listComponents) < amount) MakeCopy();
    // With five copies and an amount of 3, entries 0 to 2 are switched on and 3 and 4 off, ready
    // for a later, larger amount.
    for (int i = 0; i < Count(listComponents); ++i) At(listComponents, i)->SetActive(i < amount);
    if (firstObj) firstObj->MoveToFirst();
    if (lastObj) lastObj->MoveToLast();
}

bool FactoryObject::MakeOneAhead(int amount) {
    // Those adopted are found afresh each time.
    if (isResetOnload || Count(listComponents) >= amount) return false;
    MakeCopy()->SetActive(false);
    return true;
}

Ref<SceneObject> FactoryObject::MakeCopy() {
    listComponents.push_back(componentBase->Copy(Object()));
    listComponents.back()->SetLocalPosition(Vec3(0));
    return listComponents.back();
}

void FactoryObject::DestroyAll() {
    // The list is emptied before the first Destroy, so it never holds destroyed copies; null
    // entries are skipped.
    for (const Ref<SceneObject>& copy : std::exchange(listComponents, {})) {
        if (copy) copy->Destroy();
    }
}
