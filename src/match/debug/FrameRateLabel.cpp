#include "engine/Engine.h"
#include "engine/ui/Text.h"

/// Writes the smoothed frame rate into its object's text.
class FrameRateLabel : public Behaviour {
public:
    void OnFrame() override {
        constexpr float kSmoothing = 0.1f;
        frameSeconds = Lerp(frameSeconds, Time::RealDelta(), kSmoothing);
        Get<Text>()->SetText(Format("{} fps", RoundToInt(1 / frameSeconds)));
    }

private:
    float frameSeconds = Time::kFixedDelta;
};

REGISTER_BEHAVIOUR(FrameRateLabel);
