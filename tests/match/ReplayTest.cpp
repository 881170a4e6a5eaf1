#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <sstream>

#include "engine/render/Screenshot.h"
#include "support/DrivenGame.h"

namespace {

/// Draws the world now and then, as a window would every frame.
class Painter : public Behaviour {
public:
    void OnLateFrame() override {
        if (++frames % kFramesApart == 0) Screenshot::DrawOnly();
    }

private:
    static constexpr int kFramesApart = 200;
    int frames = 0;
};

std::string Fight(uint64_t seed, bool isDrawn) {
    DrivenGame game({.save = kVeteranSave, .seed = seed});
    game.Run("until scene MainGUI");
    if (isDrawn) {
        const Ref<SceneObject> painter = SceneObject::Create("Painter");
        painter->Add<Painter>();
        painter->KeepAcrossScenes();
    }
    return game.Ask("fight Zeus Krobelus Map0_0 5")["checksum"].ToString();
}

constexpr const char* kRunVariable = "BRAWLVANE_REPLAY_RUN";

/// A process holds one game, and one that has drawn cannot fork another, which would wait for ever on the graphics
/// driver's threads left behind. So each run is this program anew, playing only `OneRunForAnother`. Returns what reads
/// its checksum; empty if the run failed.
std::function<std::string()> FightApart(uint64_t seed, bool isDrawn) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) Fail("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        setenv(kRunVariable, Format("{} {} {}", seed, isDrawn ? 1 : 0, ends[1]).c_str(), 1);
        execl("/proc/self/exe", "brawlvane-tests", "--gtest_filter=Replay.OneRunForAnother", nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    return [child, source = ends[0]] {
        waitpid(child, nullptr, 0);
        std::array<char, 64> text{};
        const ssize_t length = read(source, text.data(), text.size());
        close(source);
        return std::string(text.data(), static_cast<size_t>(std::max<ssize_t>(length, 0)));
    };
}

TEST(Replay, OneRunForAnother) {
    const char* run = std::getenv(kRunVariable);
    if (!run) GTEST_SKIP() << "a run of the test below, in a process of its own";
    uint64_t seed = 0;
    int isDrawn = 0, output = -1;
    std::istringstream(run) >> seed >> isDrawn >> output;
    std::string checksum;
    ErrorOf([&] { checksum = Fight(seed, isDrawn != 0); });
    EXPECT_GT(write(output, checksum.data(), checksum.size()), 0);
}

TEST(Replay, TheSameSeedGivesTheSameFightDrawnOrNot) {
    const auto plain = FightApart(3, false), drawn = FightApart(3, true), other = FightApart(4, false);
    const std::string checksum = plain();
    EXPECT_NE(checksum, "");
    EXPECT_EQ(drawn(), checksum);
    EXPECT_NE(other(), checksum);
}

}  // namespace
