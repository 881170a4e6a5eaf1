/*
 * Tiles a picture across the interface and slides it left, jumping back to the start after one
 * tile. OnStart has to measure the tile before it stretches the picture, as OnFrame relies on that
 * width.
 */
#include "match/maps/scenery/MovingBG.h"

#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "match/GameManager.h"

REGISTER_BEHAVIOUR(MovingBG);

void MovingBG::Describe(Fields& fields) {
    REQUIRED_FIELDS(bg);
    OPTIONAL_FIELDS(moveSpeed);
}

void MovingBG::OnStart() {
    nativeSize = bg->Size();
    const Ref<UiRect> bg2 = bg->Object()->Copy(bg->Object()->Parent())->Get<UiRect>();
    bg2->Object()->SetLocalScale(Vec3(1));

    const Vec2 root = GameManager::instance()->uiRoot->Size();
    bg->SetAnchoredPosition(-root / 2.0f);
    // Rounded up to whole tiles, so that the copy continues the pattern: a root 1000 wide with
    // tiles of 300 gives 1200.
    bg->SetSize({std::ceil(root.x / nativeSize.x) * nativeSize.x, root.y});
    bg2->SetAnchoredPosition(bg->AnchoredPosition() + Vec2(bg->Width(), 0));
    bg2->SetSize({nativeSize.x, bg->Height()});
}

void MovingBG::OnFrame() {
    const Vec3 position = Object()->LocalPosition() - Vec3(moveSpeed * Time::Delta(), 0, 0);
    Object()->SetLocalPosition(position.x < -nativeSize.x ? Vec3(0) : position);
}
