#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "match/maps/PlanetType.h"

class MapZeus;
class Particles;
class Renderer;
class ShieldWall;

/// The root of a fight map. It moves the scenery with the camera in five parallax layers, hides what is off screen,
/// and holds the settings that the rest of the match reads.
class EnvironmentManager : public Behaviour {
public:
    /// The current map; none between maps.
    static Ref<EnvironmentManager> instance() { return instance_; }
    static inline Ref<EnvironmentManager> instance_;

    /// Not above 0 leaves the width to the match.
    float mapWidth = 0;
    PlanetType planetType = PlanetType::NEUTRAL;
    bool isUnderWater = false;
    /// The match puts these at the map's edges.
    Ref<SceneObject> wallLeft, wallRight;
    std::vector<Ref<ShieldWall>> shields;
    /// This same map, if it is the one with the lightning balls.
    Ref<MapZeus> mapZeus;

    /// What the graphics settings switch.
    Ref<SceneObject> backgroundContainer, foregroundContainer, grassContainer;
    Ref<Particles> effectLeaf;
    std::vector<Ref<SceneObject>> staticLightShafts;
    /// The floor under the fighters, which the backdrop reaches down to.
    Ref<SceneObject> ground;

    /// Of the current map; neutral when there is none.
    static PlanetType CurrentPlanetType() { return instance() ? instance()->planetType : PlanetType::NEUTRAL; }
    /// The match has set up a round.
    virtual void OnGameStart() {}
    /// The world that the scenery covers behind the stage as it stands now: across the sky, from the floor's foot to
    /// the sky's top. None on a map without both.
    std::optional<Box> Backdrop() const;
    /// A building aid: sows `grassContainer` from end to end, no two neighbours alike.
    void placeGrass();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    /// Late, so that the layers never trail the camera by a frame.
    void OnLateFrame() override;

private:
    /// Follows the camera by `rateX`, and rises by `maxY - minY` over the camera's range of heights.
    struct ParallaxLayer {
        Ref<SceneObject> object;
        float rateX = 0, minY = 0, maxY = 0;

        void Describe(Fields& fields);
    };

    void PlaceLayers(Vec3 cameraPosition);
    void HideOutsideScenery();

    ParallaxLayer farLayer, midLayer, nearLayer, nearerLayer, nearestLayer;
    bool isOutsideObjDisabled = true;
    std::vector<Ref<Renderer>> envSRs;
    std::vector<float> grassGap{0.1f, 0.3f};
    Vec3 oldCamPos{0};
};
