#include "support/Frames.h"

#include <cstdio>
#include <filesystem>

#include "engine/scene/Resources.h"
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
    // Saves, scripts and fixtures are named from the project's folder, as ctest runs the tests; so wherever the program
    // is started, it runs there, and refuses at once when the checkout it was built from is gone.
    const std::filesystem::path project = Resources::ProjectFolder();
    std::error_code error;
    std::filesystem::current_path(project, error);
    if (error || !std::filesystem::is_directory(project / "tests" / "saves")) {
        std::fprintf(stderr, "%s: the tests' files are not in %s, the folder they were built from\n", argv[0],
                     project.c_str());
        return EXIT_FAILURE;
    }
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    testing::UnitTest::GetInstance()->listeners().Append(new EngineErrorWatch);
    return RUN_ALL_TESTS();
}
