#pragma once

#include <vector>

#include "data/Utils.h"
#include "engine/core/Color.h"
#include "menus/PopUpBase2.h"

class Image;
class Particles;
class Sound;
class Text;
class Tween;
class TweenAlpha;
struct Anomaly;

/// Opening it makes a scan. It shows the anomaly found and offers to go there.
class PopUpScan : public PopUpBase2 {
public:
    static Ref<PopUpScan> instance() { return Utils::Instance<PopUpScan>(); }

    Ref<Text> txtTimeRemaining;
    /// Fades the star-system screen's scan animation out once the popup has closed.
    Ref<TweenAlpha> twnApha_scanFadeOut;

    void Describe(Fields& fields) override;
    void Open() override;
    void Close() override;
    void OnClickAnswer(bool yes);
    void OnFinishFadeOut() const;

private:
    void Show(const Anomaly& anomaly) const;
    static void Land();

    Ref<Text> txtTitle, txtRarity, txtEnergy;
    Ref<Image> imgPlanet;
    Ref<SceneObject> objLock, psEpic;
    Ref<Sound> acNormal, acEpic;
    std::vector<Color> rarityColors;
    /// The opening flash: every tween under `twnFlash`, unless the template lists them.
    std::vector<Ref<Tween>> twnFlashes;
    Ref<SceneObject> twnFlash;
    Ref<Particles> psOpen;
};
