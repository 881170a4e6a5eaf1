#include "menus/FactoryObject.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(FactoryObject);

void FactoryObject::Describe(Fields& fields) {
    REQUIRED_FIELDS(componentBase);
    OPTIONAL_FIELDS(listComponents, isResetOnload, firstObj, lastObj);
}

void FactoryObject::CreateObj(int amount) {
    // TODO(HeroVersusScroll): if (isResetOnload) refill listComponents from
    // Object()->GetAllInChildren<HeroVersusScroll>().
    while (Count(listComponents) < amount) {
        listComponents.push_back(componentBase->Copy(Object()));
        listComponents.back()->SetLocalPosition(Vec3(0));
    }
    for (int i = 0; i < Count(listComponents); ++i) At(listComponents, i)->SetActive(i < amount);
    if (firstObj) firstObj->MoveToFirst();
    if (lastObj) lastObj->MoveToLast();
}

void FactoryObject::DestroyAll() {
    for (const Ref<SceneObject>& copy : std::exchange(listComponents, {})) {
        if (copy) copy->Destroy();
    }
}
