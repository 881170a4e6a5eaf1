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

/// How a fight is looked at: framed each frame as a picture drawn then would be (the drive's own record), drawn now
/// and then besides, or by nobody, so that nothing asks for its framing.
enum class Looked { Framed, Drawn, Unseen };

std::string Fight(uint64_t seed, Looked looked) {
    DrivenGame game({.save = kVeteranSave, .seed = seed});
    game.Run("until scene MainGUI");
    if (looked == Looked::Drawn) {
        const Ref<SceneObject> painter = SceneObject::Create("Painter");
        painter->Add<Painter>();
        painter->KeepAcrossScenes();
    }
    const char* fight =
        looked == Looked::Unseen ? "fight Zeus Krobelus Map0_0 5 unseen" : "fight Zeus Krobelus Map0_0 5";
    return game.Ask(fight)["checksum"].ToString();
}

constexpr const char* kRunVariable = "BRAWLVANE_REPLAY_RUN";

/// A process holds one game, and one that has drawn cannot fork another, which would wait for ever on the graphics
/// driver's threads left behind. So each run is this program anew, playing only `OneRunForAnother`. Returns what reads
/// its checksum; empty if the run failed.
std::function<std::string()> FightApart(uint64_t seed, Looked looked) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) Fail("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        setenv(kRunVariable, Format("{} {} {}", seed, static_cast<int>(looked), ends[1]).c_str(), 1);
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
    int looked = 0, output = -1;
    std::istringstream(run) >> seed >> looked >> output;
    std::string checksum;
    ErrorOf([&] { checksum = Fight(seed, static_cast<Looked>(looked)); });
    EXPECT_GT(write(output, checksum.data(), checksum.size()), 0);
}

TEST(Replay, TheSameSeedGivesTheSameFightDrawnFramedOrUnseen) {
    const auto framed = FightApart(3, Looked::Framed), drawn = FightApart(3, Looked::Drawn),
               unseen = FightApart(3, Looked::Unseen), other = FightApart(4, Looked::Framed);
    const std::string checksum = framed();
    EXPECT_NE(checksum, "");
    EXPECT_EQ(drawn(), checksum);
    EXPECT_EQ(unseen(), checksum);
    EXPECT_NE(other(), checksum);
}

}  // namespace
