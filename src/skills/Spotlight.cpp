/*
 * Starts the slow motion and the dimming independently; a duration of 0 skips either.
 */
#include "skills/Spotlight.h"

#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"

void Spotlight::Play() const {
    if (slowFor > 0) GameManager::instance()->PlaySlowMotionEffect(timeScale, slowFor);
    if (dimFor > 0) CameraFollow::instance()->Dim(true, dimFade, dimFor);
}
