/*
 * Checks small core helpers: rounding, number text, vectors and rotations, boxes, dates, random
 * streams and tasks. Many cases sit at an edge, such as halves, NaN, a zero direction or a date
 * out of range.
 */
#include "engine/core/Task.h"
#include "support/Frames.h"

TEST(Numbers, HalvesRoundToEvenAndConversionsSaturate) {
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {1e30, INT32_MAX}, {std::nan(""), 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Numbers, FloatsPrintWithUpToSevenDigits) {
    const std::pair<float, const char*> cases[] = {
        {120, "120"}, {12.5f, "12.5"}, {1 / 3.0f, "0.3333333"}, {-0.0f, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ToText(value), text);
    EXPECT_EQ(ToGroupedText(-1234567), "-1,234,567");
    EXPECT_EQ(ToShortText(2.50, 2), "2.5");
}

TEST(Space, MoveTowardsLandsExactlyAndLerpClamps) {
    const Vec3 target{0.1f, 0.7f, 0};
    // The step of 5 is longer than the way, and the result must equal the target exactly, with no
    // rounding error left from adding a difference.
    EXPECT_EQ(MoveTowards(Vec3(0), target, 5), target);
    EXPECT_EQ(Lerp(1.0f, 3.0f, 2), 3);
}

TEST(Space, AimIsYawAndPitch) {
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_LT((FromEuler({30, 90, 0}) * kForward).y, 0);
    // Up and to the left: 45 degrees up is a pitch of -45, given as 315, and left is a yaw of 270.
    EXPECT_LT(Distance(ToEuler(LookRotation({-1, 1, 0})), Vec3(315, 270, 0)), 0.01f);
    for (const Vec3& direction : {kUp, -kUp, -kRight}) EXPECT_TRUE(Near(LookRotation(direction) * kForward, direction));
    EXPECT_EQ(LookRotation(Vec3(0)) * kForward, kForward);
}

TEST(Space, BoxesApartOverlapInAnEmptyBoxNeverAnInvertedOne) {
    const Box left{{0, 0}, {10, 10}}, right{{20, 5}, {30, 15}};
    EXPECT_EQ(Overlap(left, {{5, 5}, {15, 15}}), (Box{{5, 5}, {10, 10}}));
    // On x the overlap would run from 20 back to 10, a width of -10, which is held at 0; y still
    // shares 5 to 10.
    const Box apart = Overlap(left, right);
    EXPECT_EQ(apart.Size(), Vec2(0, 5));
}

TEST(DateTime, TicksCountFromTheYearOne) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 719'162 * TimeSpan::kTicksPerDay);
    EXPECT_EQ(DateTime(2024, 1, 31, 9, 30, 5).AddMonths(1).ToString(), "2024-02-29 09:30:05");
    EXPECT_THROW(DateTime(-1), Error);
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), Error);
}

TEST(Random, CosmeticDrawsLeaveTheGameStreamAlone) {
    Random::Seed(7);
    const uint64_t expected = Random::Game().Bits();
    Random::Seed(7);
    // Were both streams one, this draw would use up the value expected from the game stream.
    Random::Cosmetic().Bits();
    EXPECT_EQ(Random::Game().Bits(), expected);
}

TEST(Task, ContinuationsRunOnceUnlessTheirOwnerIsGone) {
    std::vector<int> heard;
    const Task<int> task;
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    task.Then([&](int result) { heard.push_back(result); });
    task.Then(owner, [&](int) { heard.push_back(-1); });
    owner->DestroyNow();
    task.Complete(1);
    task.Complete(2);
    // Added after completion, this runs at once with the first result, 1, as the second Complete
    // changed nothing.
    task.Then([&](int result) { heard.push_back(result * 10); });
    EXPECT_EQ(heard, (std::vector{1, 10}));
}
