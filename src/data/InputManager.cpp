/*
 * Polls the keys each frame and routes a press to one receiver: the match while a `GameManager`
 * exists, otherwise the menus.
 */
#include "data/InputManager.h"

#include "data/BaseGameObject.h"
#include "data/ConfigManager.h"
#include "data/helpers/Persistent.h"
#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "match/GameManager.h"
#include "menus/GUIManager2.h"

REGISTER_BEHAVIOUR(InputManager);

void InputManager::OnCreate() {
    // The flag is static and outlives a scene, so a block left on by earlier menus is lifted here.
    if (BecomeOnlyInstance(instance_, this)) isKeysEnabled = true;
}

void InputManager::OnFrame() {
    if (GetKeyDown(Key::Escape)) ProcessKey(Key::Escape);
    // The back key is handled above this test and works for everyone; the debug keys need the
    // editor or a debug login.
    if (!ConfigManager::isOnEditor && !ConfigManager::isLoggedInDebug) return;
    for (const Key key : {Key::F2, Key::F3, Key::F4}) {
        if (GetKeyDown(key)) ProcessKey(key);
    }
}

bool InputManager::ProcessKey(Key key) {
    const Ref<GUIManager2> menus = GUIManager2::instance();
    if (key == Key::Escape && ConfigManager::isOnGUITutorial && menus) {
        ConfigManager::ShowToast("Cannot go back.");
        // The press is stopped here and still reported as unused.
        return false;
    }
    if (GameManager::instance()) return GameManager::instance()->ProcessKey(key);
    return menus && menus->ProcessKey(key);
}

Touch InputManager::GetTouch(int index) { return At(Input::Touches(), index); }

Box InputManager::RectTransformToScreenSpace(const Ref<UiRect>& rect) {
    return Box::Around(Flat(rect->Position()), rect->Size() * Flat(rect->Object()->WorldScale()));
}
