/*
 * Keeps a single AppManager and, in a test build, empties the key-value store on Q.
 */
#include "data/AppManager.h"

#include "data/helpers/Persistent.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/storage/KeyValueStore.h"
#include "menus/SceneLoadingBar.h"

REGISTER_BEHAVIOUR(AppManager);

void AppManager::Describe(Fields& fields) { OPTIONAL_FIELDS(isShenHeBao); }

void AppManager::OnCreate() {
    if (BecomeOnlyInstance(instance_, this)) Object()->SetName("AppManager");
}

void AppManager::OnFrame() {
    // The text entry check lets a player type a Q without losing the store.
    if (!SceneLoadingBar::IsTestBuild() || Input::IsTextEntryOn() || !Input::KeyPressed(Key::Q)) return;
    KeyValueStore::Current().Clear();
    Log::Info("删除");
}
