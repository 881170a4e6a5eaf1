#include "support/Frames.h"

#include "support/FreshStart.h"

namespace {

int expectedErrors = 0;

class EngineErrorWatch : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { expectedErrors = 0; }
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(Errors::Count(), expectedErrors) << "errors raised in callbacks; the first: " << Errors::First();
    }
};

}  // namespace

void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Clock::Advance(TimeSpan::FromSeconds(Time::kFixedDelta));
        World::Step(Time::kFixedDelta);
    }
}

void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / Time::kFixedDelta)); }

void ExpectEngineErrors(int count) { expectedErrors = count; }

std::string ErrorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    testing::UnitTest::GetInstance()->listeners().Append(new EngineErrorWatch);
    return RUN_ALL_TESTS();
}
