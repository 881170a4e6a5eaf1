#pragma once

#include <string>
#include <vector>

#include "menus/FormBase2.h"

class CubeComponentSpin;
class Text;
class TweenAlpha;

/// Shows the opening of one cube as a carousel that the player stops. The prize is drawn beforehand, and there is no
/// way out of the screen until it has been booked and shown.
class FormCubeSpin : public FormBase2 {
public:
    static Ref<FormCubeSpin> instance() { return Utils::Instance<FormCubeSpin>(); }
    /// The card that the others trail, and that carries the prize.
    static constexpr int INDEX_CARD_REWARD = 0;
    static inline std::string idCube;
    /// The prize's position in `FormCube::cubeComponentInfoList`.
    static inline int indexReward = 0;

    std::vector<Ref<CubeComponentSpin>> cubeComponentSpin;
    /// Keeps a rare hero from bringing up the request for a rating.
    bool compensatedHero = false;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    void StopSpin() const;
    void PlayAnimStopSpin() const;
    /// Pays for the cube and books its prize.
    void BookPrize();
    /// The carousel has come to rest on the prize.
    void Celebrate() const;
    /// Returns to the cubes and shows what was booked.
    void SpinCompleted() const;

protected:
    void OnBackKey() override;

private:
    Ref<Text> txtTapToStop;
    Ref<TweenAlpha> twnAlpha_Flash;
    /// The light and fanfare behind the prize.
    Ref<SceneObject> celebration;
    Json reward;
};
