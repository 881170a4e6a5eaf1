/*
 * Moves a map's scenery along with the camera. In each late frame that finds the camera at a new
 * place and not in an action, it sets the five parallax layers and then shows or hides scenery by
 * the view, with oldCamPos holding the last position handled. It can also measure the area that
 * sky and floor cover together, and sow grass in random looks along the map.
 */
#include "match/maps/EnvironmentManager.h"

#include "engine/Engine.h"
#include "engine/particles/Particles.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "fighter/ShieldWall.h"
#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"

REGISTER_BEHAVIOUR(EnvironmentManager);

namespace {

constexpr float kGrassOverhang = 3, kGrassHeight = 0.44f;

/// What the running renderers at and below `object` draw.
std::optional<Box> DrawnBelow(const Ref<SceneObject>& object) {
    if (!object || !object->IsActive()) return std::nullopt;
    std::optional<Box> drawn;
    for (const Ref<Renderer>& part : object->GetAllInChildren<Renderer>()) {
        // Parts that are switched off must not widen the box. If that leaves none, the result is
        // empty.
        if (!part->IsActive() || !part->IsEnabled()) continue;
        drawn = drawn ? Enclosing(*drawn, part->Bounds()) : part->Bounds();
    }
    return drawn;
}

}  // namespace

void EnvironmentManager::ParallaxLayer::Describe(Fields& fields) {
    REQUIRED_FIELDS(object);
    OPTIONAL_FIELDS(rateX, minY, maxY);
}

void EnvironmentManager::Describe(Fields& fields) {
    REQUIRED_FIELDS(wallLeft, wallRight, farLayer, midLayer, nearLayer, nearerLayer, nearestLayer);
    OPTIONAL_FIELDS(mapWidth, planetType, isUnderWater, shields, isOutsideObjDisabled, envSRs, grassGap);
    OPTIONAL_FIELDS(backgroundContainer, foregroundContainer, grassContainer, effectLeaf, staticLightShafts, ground);
    ACTIONS(placeGrass);
}

void EnvironmentManager::OnCreate() { instance_ = this; }

void EnvironmentManager::OnStart() {
    // Taking the starting position as already handled keeps the layers where they were placed
    // until the camera first moves.
    if (CameraFollow::instance()) oldCamPos = CameraFollow::instance()->Position();
    const Ref<GameManager>& match = GameManager::instance();
    if (match && match->water2d) match->water2d->SetActive(isUnderWater);
}

void EnvironmentManager::OnLateFrame() {
    const Ref<CameraFollow>& camera = CameraFollow::instance();
    // During an action oldCamPos is left alone, so the first frame afterwards catches up with the
    // whole move.
    if (!camera || camera->isInAction() || camera->Position() == oldCamPos) return;
    oldCamPos = camera->Position();
    PlaceLayers(oldCamPos);
    if (isOutsideObjDisabled) HideOutsideScenery();
}

void EnvironmentManager::PlaceLayers(Vec3 cameraPosition) {
    // Runs from 0 at the lowest camera height to 1 at the highest. Halfway up, a layer with minY
    // -1 and maxY 2 stands at y 1.5, as only the difference of the two counts.
    const float climb =
        (cameraPosition.y - GameManager::minCamHeight) / (GameManager::maxCamHeight - GameManager::minCamHeight);
    for (const ParallaxLayer* layer : {&farLayer, &midLayer, &nearLayer, &nearerLayer, &nearestLayer}) {
        layer->object->SetPosition(
            {layer->rateX * cameraPosition.x, climb * (layer->maxY - layer->minY), layer->object->Position().z});
    }
}

std::optional<Box> EnvironmentManager::Backdrop() const {
    const std::optional<Box> sky = DrawnBelow(farLayer.object), floor = DrawnBelow(ground);
    if (!sky || !floor) return std::nullopt;
    // Sideways only the overlap counts: a sky from -10 to 12 over a floor from -8 to 15 gives -8
    // to 12.
    return Box{{std::max(sky->min.x, floor->min.x), floor->min.y}, {std::min(sky->max.x, floor->max.x), sky->max.y}};
}

void EnvironmentManager::HideOutsideScenery() {
    for (const Ref<Renderer>& scenery : envSRs) {
        // The camera is not tested here, because OnLateFrame has already returned if there is
        // none.
        scenery->SetActive(!CameraFollow::instance()->isOutsideViewport(scenery->Bounds()));
    }
}

void EnvironmentManager::placeGrass() {
    const std::vector<Ref<Sprite>> looks = Sprite::LoadSheet("Prefabs/Environment/Grass");
    const Ref<SceneObject> tuft = Template::Load("Prefabs/Environment/GrassPrefab");
    if (looks.empty() || !tuft) return;

    // A width of 20 sows from -13 to 13.
    const float end = mapWidth / 2 + kGrassOverhang;
    int previous = -1;
    for (float x = -end; x < end;) {
        const int look = Random::Cosmetic().Int(0, Count(looks));
        // A repeated look is drawn again at the same x. With a single look the test must not
        // apply, or the loop would never end after the first tuft.
        if (look == previous && Count(looks) > 1) continue;
        previous = look;
        const Ref<SceneObject> piece = tuft->Copy(grassContainer);
        piece->SetLocalPosition({x, kGrassHeight, 0});
        piece->Get<Mesh>()->sprite = At(looks, look);
        // This is the loop's only step forward, so grassGap needs two entries above 0.
        x += Random::Cosmetic().Float(At(grassGap, 0), At(grassGap, 1));
    }
}
