#pragma once

#include "engine/scene/Behaviour.h"

class FormCubeSpin;
class Image;
class Sound;
class Text;

/// One of the eight cards of the carousel. The prize's card drives the ring, so it must be the first in the scene.
class CubeComponentSpin : public Behaviour {
public:
    static constexpr float MAX_VELOCITY = 1200;
    static constexpr float DISTANCE_CARD = 370;
    /// A card that passes this far to the left comes back in on the right.
    static constexpr float SCREEN_WIDTH_HALF = 4 * DISTANCE_CARD;

    /// The player has tapped.
    static inline bool isStop = false;
    /// The prize is booked and the ring brakes.
    static inline bool isDecreaseVelocity = false;
    static inline float velocity = 0;
    /// How fast the ring slows, once the prize is booked.
    static inline float brakeRate = 0;

    int idCard = 0;
    /// The prize that the face shows.
    int indexReward = 0;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnFrame() override;

    /// Shows the drawn prize, or else any prize of the cube.
    void CreateNewReward(bool isReward);

private:
    bool CarriesPrize() const;
    void Brake();
    float Advance() const;
    float Wrap(float x);
    void Place(float x) const;
    Routine DelayTime();

    Ref<FormCubeSpin> formCubeSpin;
    Ref<Text> nameHero;
    Ref<Image> imageHero, classHero, background, frame;
    /// Played as the card passes the middle.
    Ref<Sound> tick;
    bool isFirst = true;
    /// The card has had its new face for this lap.
    bool isResetReward = false;
};
