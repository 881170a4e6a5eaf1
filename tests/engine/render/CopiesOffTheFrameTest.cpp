#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/core/WorkAhead.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/Device.h"
#include "engine/render/device/Texture.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {

constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};
constexpr Pixel kGreenPixel{0, 255, 0, 255};
constexpr Pixel kNothing{0, 0, 0, 255};
constexpr int kSide = 128;
/// Frames that do not wait, given to the picture threads to finish a copy.
constexpr int kMostFrames = 2000;

/// What a box of the frame shows, when every pixel inside its edges shows the same: the colour, else none.
std::optional<Pixel> Shows(const Bitmap& frame, const Box& box) {
    std::optional<Pixel> seen;
    for (int y = RoundToInt(box.min.y) + 2; y < RoundToInt(box.max.y) - 2; ++y) {
        for (int x = RoundToInt(box.min.x) + 2; x < RoundToInt(box.max.x) - 2; ++x) {
            const Pixel pixel = frame.At(x, y);
            if (seen && std::abs(seen->r - pixel.r) + std::abs(seen->g - pixel.g) + std::abs(seen->b - pixel.b) > 8) {
                return std::nullopt;
            }
            if (!seen) seen = pixel;
        }
    }
    return seen;
}

bool Near(const std::optional<Pixel>& seen, Pixel expected) {
    return seen &&
           std::abs(seen->r - expected.r) + std::abs(seen->g - expected.g) + std::abs(seen->b - expected.b) <= 8;
}

/// A red pixel beside a blue one, or a blue beside a red.
bool AreChecks(Pixel left, Pixel right) {
    return (Near(left, kRedPixel) && Near(right, kBluePixel)) || (Near(left, kBluePixel) && Near(right, kRedPixel));
}

std::string Describe(const std::optional<Pixel>& seen) {
    return seen ? Format("{} {} {}", seen->r, seen->g, seen->b) : "a mixture";
}

/// The boxes are as high as they are wide and centred on the middle row, so that drawing upside down moves nothing.
const Box kLeftBox{{0, 32}, {64, 96}}, kRightBox{{64, 32}, {128, 96}};

/// Draws sprites of file pictures into a target of its own, with a device of its own, frame by frame.
class CopiesOffTheFrame : public testing::Test {
protected:
    void SetUp() override {
        // For the graphics context.
        Screenshot::DrawOnly();
        folder_ = std::filesystem::temp_directory_path() / ("copies-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        device_ = std::make_unique<Device>();
        target_ = Texture::ForDrawing(kSide, kSide);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    /// A 64 texel square of a picture written to a file: its lower left corner, where a copy goes up last.
    Sprite LowerCorner(const std::string& name, const Bitmap& pixels) {
        const std::string file = folder_ / name;
        WriteFile(file, pixels.EncodePng());
        const Vec2 size(pixels.Width(), pixels.Height());
        return Sprite(name, Texture::FromFile(file), {.region = {{0, size.y - 64}, {64, size.y}}, .size = {64, 64}});
    }

    Bitmap Frame(bool waits, const std::function<void(DrawList&)>& draw) {
        device_->BeginFrame(waits);
        Batcher batcher;
        const Box whole{{0, 0}, {kSide, kSide}};
        DrawList list(batcher, whole, whole);
        draw(list);
        device_->DrawToTexture(batcher, *target_);
        return device_->Fetch(*target_);
    }

    /// Frames that do not wait, until `isDone` says so; each is first given to `check`.
    void FramesUntil(const std::function<void(DrawList&)>& draw, const std::function<bool(const Bitmap&)>& isDone) {
        for (int frame = 0; frame < kMostFrames; ++frame) {
            if (isDone(Frame(false, draw))) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ADD_FAILURE() << "the copy never came";
    }

    /// Draws one sprite in the left box and one in the right.
    static std::function<void(DrawList&)> DrawsBoth(const Sprite& left, const Sprite& right) {
        return [&left, &right](DrawList& list) {
            list.AddSprite(&left, kLeftBox);
            list.AddSprite(&right, kRightBox);
        };
    }

    /// Frames that draw nothing, each a fixed step of the game's clock later.
    void IdleSteps(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            World::Step(Time::kFixedDelta);
            Frame(false, [](DrawList&) {});
        }
    }

    std::filesystem::path folder_;
    std::unique_ptr<Device> device_;
    std::shared_ptr<Texture> target_;
};

/// One pixel squares of red and blue.
Bitmap Checks(int width, int height) {
    Bitmap checks(width, height, kRedPixel);
    for (int y = 0; y < height; ++y) {
        for (int x = (y + 1) % 2; x < width; x += 2) checks.At(x, y) = kBluePixel;
    }
    return checks;
}

/// Columns of red, blue, blue, blue: shrunk to a quarter, a quarter red.
Bitmap Stripes(int size) {
    Bitmap stripes(size, size, kBluePixel);
    for (int x = 0; x < size; x += 4) stripes.Paste(Bitmap(1, size, kRedPixel), x, 0);
    return stripes;
}

}  // namespace

TEST_F(CopiesOffTheFrame, ANewCopyGoesUpWholeAndLeavesTheOtherCopiesAlone) {
    const Sprite small = LowerCorner("small.png", Bitmap(64, 64, kGreenPixel));
    // Eight megabytes: more than goes up in one frame.
    const Sprite large = LowerCorner("large.png", Bitmap(2048, 1024, kRedPixel));
    ASSERT_TRUE(
        Near(Shows(Frame(true, [&](DrawList& list) { list.AddSprite(&small, kLeftBox); }), kLeftBox), kGreenPixel));

    FramesUntil(
        [&](DrawList& list) {
            list.AddSprite(&small, kLeftBox);
            list.AddSprite(&large, kRightBox);
        },
        [&](const Bitmap& frame) {
            EXPECT_TRUE(Near(Shows(frame, kLeftBox), kGreenPixel)) << Describe(Shows(frame, kLeftBox));
            const std::optional<Pixel> seen = Shows(frame, kRightBox);
            EXPECT_TRUE(Near(seen, kNothing) || Near(seen, kRedPixel)) << Describe(seen);
            return Near(seen, kRedPixel);
        });

    // A frame that waits draws a new picture whole at once.
    const Sprite other = LowerCorner("other.png", Bitmap(2048, 1024, kBluePixel));
    const Bitmap frame = Frame(true, [&](DrawList& list) { list.AddSprite(&other, kRightBox); });
    EXPECT_TRUE(Near(Shows(frame, kRightBox), kBluePixel)) << Describe(Shows(frame, kRightBox));
}

TEST_F(CopiesOffTheFrame, ACopyDrawnFinerThanItWasMadeForIsDrawnUntilTheFinerOneIsWhole) {
    const Sprite checks = LowerCorner("checks.png", Checks(2048, 1024));
    // Drawn shrunk to a quarter, it is kept at half its size, where the squares mix.
    const Box quarter{{56, 56}, {72, 72}};
    Frame(true, [&](DrawList& list) { list.AddSprite(&checks, quarter); });
    const Pixel mixed{128, 0, 128, 255};

    bool wasMixed = false;
    FramesUntil([&](DrawList& list) { list.AddSprite(&checks, kLeftBox); },
                [&](const Bitmap& frame) {
                    const std::optional<Pixel> seen = Shows(frame, kLeftBox);
                    wasMixed |= Near(seen, mixed);
                    // Until the full size is whole, the half size; then the squares one by one.
                    const bool isWhole = !seen && AreChecks(frame.At(40, 40), frame.At(41, 40));
                    EXPECT_TRUE(Near(seen, mixed) || isWhole) << Describe(seen);
                    return isWhole;
                });
    EXPECT_TRUE(wasMixed);
}

TEST_F(CopiesOffTheFrame, ADrawThatCoversNoPixelAsksForNoMoreThanTheCoarsestCopy) {
    const Sprite checks = LowerCorner("checks.png", Checks(2048, 1024));
    // Squeezed onto a line, as a sprite that grows from nothing is on its first frame: its box has area, its
    // triangles have none.
    const std::array<Vertex, 4> squeezed{{{{32, 32}, {0, 0}, kWhite},
                                          {{64, 64}, {1, 0}, kWhite},
                                          {{96, 96}, {1, 1}, kWhite},
                                          {{64, 64}, {0, 1}, kWhite}}};
    Frame(true, [&](DrawList& list) { list.AddQuad(&checks, squeezed); });

    // Drawn a texel to a pixel, it shows the half size until the full size is whole.
    const Pixel mixed{128, 0, 128, 255};
    const auto draw = [&](DrawList& list) { list.AddSprite(&checks, kLeftBox); };
    const std::optional<Pixel> first = Shows(Frame(false, draw), kLeftBox);
    EXPECT_TRUE(Near(first, mixed)) << Describe(first);
    FramesUntil(draw, [&](const Bitmap& frame) { return AreChecks(frame.At(40, 40), frame.At(41, 40)); });
}

TEST_F(CopiesOffTheFrame, SmallerVersionsAreMadeOffTheFrameAndThePictureIsDrawnPlainUntilThen) {
    const Sprite sprite = LowerCorner("stripes.png", Stripes(1024));
    Frame(true, [&](DrawList& list) { list.AddSprite(&sprite, kLeftBox); });

    // Plain filtering of a quarter reads between the two blue columns of each four.
    const Box quarter{{56, 56}, {72, 72}};
    const auto draw = [&](DrawList& list) { list.AddSprite(&sprite, quarter); };
    const std::optional<Pixel> first = Shows(Frame(false, draw), quarter);
    EXPECT_TRUE(Near(first, kBluePixel)) << Describe(first);
    const Pixel averaged{64, 0, 191, 255};
    FramesUntil(draw, [&](const Bitmap& frame) {
        const std::optional<Pixel> seen = Shows(frame, quarter);
        EXPECT_TRUE(Near(seen, kBluePixel) || Near(seen, averaged)) << Describe(seen);
        return Near(seen, averaged);
    });
}

TEST_F(CopiesOffTheFrame, ACopyThatLacksOnlyItsSmallerVersionsKeepsItsPlaceAndGetsThemOnTheirOwn) {
    const std::string file = folder_ / "stripes.png";
    WriteFile(file, Stripes(1024).EncodePng());
    const Sprite sprite("stripes", Texture::FromFile(file), {.region = {{0, 960}, {64, 1024}}, .size = {64, 64}});
    const auto full = [&](DrawList& list) { list.AddSprite(&sprite, kLeftBox); };
    Frame(true, full);
    // Painted over once its full size is up, so that what each draw shows tells which copy it comes from: green
    // where the copy at hand has red.
    Bitmap painted(1024, 1024, kBluePixel);
    for (int x = 0; x < 1024; x += 4) painted.Paste(Bitmap(1, 1024, kGreenPixel), x, 0);
    WriteFile(file, painted.EncodePng());

    // Drawn a texel to a pixel and shrunk to a quarter, the two in one batch, until the quarter is filtered.
    const Box quarter{{80, 56}, {96, 72}};
    const auto both = [&](DrawList& list) {
        full(list);
        list.AddSprite(&sprite, quarter);
    };
    const Pixel averaged{0, 64, 191, 255};
    FramesUntil(both, [&](const Bitmap& frame) {
        const std::optional<Pixel> seen = Shows(frame, quarter);
        EXPECT_TRUE(Near(seen, kBluePixel) || Near(seen, averaged)) << Describe(seen);
        return Near(seen, averaged);
    });
    // The quarter is filtered through smaller versions made since, while the full size is the copy first made, not
    // made again, and still shows its red columns one by one.
    const Bitmap frame = Frame(false, both);
    int red = 0, blue = 0;
    for (int x = 16; x < 24; ++x) {
        red += Near(frame.At(x, 64), kRedPixel);
        blue += Near(frame.At(x, 64), kBluePixel);
    }
    EXPECT_TRUE(red == 2 && blue == 6) << Describe(frame.At(16, 64));
    EXPECT_TRUE(Near(Shows(frame, quarter), averaged)) << Describe(Shows(frame, quarter));
}

TEST_F(CopiesOffTheFrame, ACopyDrawnForAMomentGoesOnUntilWholeAndIsThereWhenNextDrawn) {
    // Its smaller versions are more than goes up in one frame.
    const Sprite sprite = LowerCorner("stripes.png", Stripes(2048));
    Frame(true, [&](DrawList& list) { list.AddSprite(&sprite, kLeftBox); });

    // Drawn shrunk on one frame only, and then not for a while; the game's clock stands still, so that its copy on
    // its way is never let go for having gone unasked.
    const Box quarter{{56, 56}, {72, 72}};
    const auto draw = [&](DrawList& list) { list.AddSprite(&sprite, quarter); };
    Frame(false, draw);
    for (int frame = 0; frame < 500; ++frame) {
        Frame(false, [](DrawList&) {});
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const Pixel averaged{64, 0, 191, 255};
    const std::optional<Pixel> next = Shows(Frame(false, draw), quarter);
    EXPECT_TRUE(Near(next, averaged)) << Describe(next);
}

TEST_F(CopiesOffTheFrame, APictureMadeAheadForItsDrawsToComeIsDrawnAtFullSizeAndShrunkFromThatOneCopy) {
    const Sprite sprite = LowerCorner("stripes.png", Stripes(1024));
    sprite.ReadAhead();
    Frame(true, [](DrawList&) {});
    sprite.MakeAhead(1);
    Frame(true, [](DrawList&) {});

    // At a texel to a pixel the red columns are there one by one, with no half size first.
    const Bitmap full = Frame(false, [&](DrawList& list) { list.AddSprite(&sprite, kLeftBox); });
    bool hasRed = false;
    for (int x = 16; x < 24; ++x) hasRed |= Near(full.At(x, 64), kRedPixel);
    EXPECT_TRUE(hasRed) << Describe(full.At(16, 64));
    // Shrunk to a quarter, its smaller versions are there already.
    const Box quarter{{56, 56}, {72, 72}};
    const std::optional<Pixel> shrunk =
        Shows(Frame(false, [&](DrawList& list) { list.AddSprite(&sprite, quarter); }), quarter);
    EXPECT_TRUE(Near(shrunk, Pixel{64, 0, 191, 255})) << Describe(shrunk);
}

TEST_F(CopiesOffTheFrame, APictureThatANewSceneLeftBehindIsSizedAfreshByTheDrawsAfter) {
    const Sprite checks = LowerCorner("checks.png", Checks(2048, 1024));
    Frame(true, [&](DrawList& list) { list.AddSprite(&checks, kLeftBox); });
    Texture::NoteNewScene();
    for (int frame = 0; frame < 300; ++frame) {
        World::Step(Time::kFixedDelta);
        Frame(false, [](DrawList&) {});
    }

    // Drawn shrunk to a quarter, it comes back at half its size, not at the full size of the scene before.
    const Box quarter{{56, 56}, {72, 72}};
    Frame(true, [&](DrawList& list) { list.AddSprite(&checks, quarter); });
    const std::optional<Pixel> seen =
        Shows(Frame(false, [&](DrawList& list) { list.AddSprite(&checks, kLeftBox); }), kLeftBox);
    EXPECT_TRUE(Near(seen, Pixel{128, 0, 128, 255})) << Describe(seen);
}

TEST_F(CopiesOffTheFrame, ANewSceneLetsGoOfWhatItDoesNotDrawAndAPictureComesBackWholeWhenDrawnAgain) {
    // Eight megabytes each: none goes up in one frame that does not wait.
    const Sprite before = LowerCorner("before.png", Bitmap(2048, 1024, kRedPixel));
    const Sprite kept = LowerCorner("kept.png", Bitmap(2048, 1024, kGreenPixel));
    const Sprite ahead = LowerCorner("ahead.png", Bitmap(2048, 1024, kBluePixel));
    const auto both = [&](DrawList& list) {
        list.AddSprite(&before, kLeftBox);
        list.AddSprite(&kept, kRightBox);
    };
    ASSERT_TRUE(Near(Shows(Frame(true, both), kLeftBox), kRedPixel));

    // The new scene draws one of the two and asks for a third ahead; some seconds pass.
    Texture::NoteNewScene();
    ahead.ReadAhead();
    const auto drawsKept = [&](DrawList& list) { list.AddSprite(&kept, kRightBox); };
    for (int frame = 0; frame < 300; ++frame) {
        World::Step(Time::kFixedDelta);
        EXPECT_TRUE(Near(Shows(Frame(false, drawsKept), kRightBox), kGreenPixel));
    }

    // The first is gone: drawn again, it shows nothing until its copy is whole again, then all of it.
    const std::optional<Pixel> first = Shows(Frame(false, both), kLeftBox);
    EXPECT_TRUE(Near(first, kNothing)) << Describe(first);
    FramesUntil(both, [&](const Bitmap& frame) {
        const std::optional<Pixel> seen = Shows(frame, kLeftBox);
        EXPECT_TRUE(Near(seen, kNothing) || Near(seen, kRedPixel)) << Describe(seen);
        return Near(seen, kRedPixel);
    });
    // The one asked for ahead is still there for its first draw.
    const std::optional<Pixel> third =
        Shows(Frame(false, [&](DrawList& list) { list.AddSprite(&ahead, kLeftBox); }), kLeftBox);
    EXPECT_TRUE(Near(third, kBluePixel)) << Describe(third);
}

TEST_F(CopiesOffTheFrame, APageMadeOnTheFrameLeavesTheCopiesOfFilesForTheNext) {
    const Sprite picture = LowerCorner("picture.png", Bitmap(64, 64, kGreenPixel));
    const auto drawsPicture = [&](DrawList& list) { list.AddSprite(&picture, kLeftBox); };
    // Four megabytes of storage, made as it is first drawn: more than the frame's allowance.
    const auto newPage = [] {
        const std::shared_ptr<Texture> page = Texture::ForPasting(1024, 1024);
        page->Paste(Bitmap(64, 64, kBluePixel), 0, 0);
        return Sprite("pasted", page, {.region = {{0, 0}, {64, 64}}, .size = {64, 64}});
    };
    // Its copy is begun, and made on the picture threads meanwhile; threads already at work may make so small a
    // copy at once, so a page of its own keeps it off this frame too.
    const Sprite earlier = newPage();
    Frame(false, [&](DrawList& list) {
        list.AddSprite(&earlier, kRightBox);
        drawsPicture(list);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const Sprite pasted = newPage();
    const auto both = [&](DrawList& list) {
        list.AddSprite(&pasted, kRightBox);
        drawsPicture(list);
    };
    const Bitmap first = Frame(false, both);
    EXPECT_TRUE(Near(Shows(first, kRightBox), kBluePixel)) << Describe(Shows(first, kRightBox));
    EXPECT_TRUE(Near(Shows(first, kLeftBox), kNothing)) << Describe(Shows(first, kLeftBox));
    const Bitmap next = Frame(false, both);
    EXPECT_TRUE(Near(Shows(next, kLeftBox), kGreenPixel)) << Describe(Shows(next, kLeftBox));
}

TEST_F(CopiesOffTheFrame, AFinerCopyOfAPictureKeptStandingGoesBackToItsCoarseOneAndComesBackWholeWhenDrawnAgain) {
    const Sprite standing = LowerCorner("standing.png", Checks(2048, 1024));
    const Sprite once = LowerCorner("once.png", Checks(2048, 1024));
    standing.ReadAhead(Texture::kAheadScale, true);
    once.ReadAhead(Texture::kAheadScale);
    // At a texel to a pixel, each is drawn from a copy at its full size.
    const auto drawsBoth = DrawsBoth(standing, once);
    const Bitmap first = Frame(true, drawsBoth);
    ASSERT_TRUE(AreChecks(first.At(40, 40), first.At(41, 40)));
    ASSERT_TRUE(AreChecks(first.At(100, 40), first.At(101, 40)));

    // Some seconds of neither being drawn; a frame that waits then finishes what is on its way.
    IdleSteps(300);
    Frame(true, [](DrawList&) {});

    // The one kept standing is back at half its size, where the squares mix; the other kept its full size.
    const Pixel mixed{128, 0, 128, 255};
    const Bitmap after = Frame(false, drawsBoth);
    EXPECT_TRUE(Near(Shows(after, kLeftBox), mixed)) << Describe(Shows(after, kLeftBox));
    EXPECT_TRUE(AreChecks(after.At(100, 40), after.At(101, 40)));
    FramesUntil(drawsBoth, [&](const Bitmap& frame) {
        const std::optional<Pixel> seen = Shows(frame, kLeftBox);
        const bool isWhole = !seen && AreChecks(frame.At(40, 40), frame.At(41, 40));
        EXPECT_TRUE(Near(seen, mixed) || isWhole) << Describe(seen);
        return isWhole;
    });
}

TEST_F(CopiesOffTheFrame, APictureOnlyDrawnGoesSoonAfterItsLastDrawAndOneAskedForAheadStays) {
    // A popup's picture, drawn and closed, beside one that a fight asked for ahead and has not drawn since.
    const Sprite drawnOnly = LowerCorner("popup.png", Checks(256, 256));
    const Sprite askedAhead = LowerCorner("skill.png", Checks(256, 256));
    askedAhead.ReadAhead(1);
    const auto drawsBoth = DrawsBoth(drawnOnly, askedAhead);
    const Bitmap first = Frame(true, drawsBoth);
    ASSERT_TRUE(AreChecks(first.At(40, 40), first.At(41, 40)) && AreChecks(first.At(100, 40), first.At(101, 40)));

    // Twenty seconds of neither being drawn: more than a picture only drawn is kept, less than one asked for ahead.
    IdleSteps(1000);
    const Bitmap after = Frame(false, drawsBoth);
    EXPECT_TRUE(Near(Shows(after, kLeftBox), kNothing)) << Describe(Shows(after, kLeftBox));
    EXPECT_TRUE(AreChecks(after.At(100, 40), after.At(101, 40)));
}

TEST_F(CopiesOffTheFrame, WhatAnEarlierSceneAskedForAheadGoesAsSoonAsAFrameOfTheNewOneHasNotDrawnIt) {
    const Sprite earlier = LowerCorner("earlier.png", Bitmap(2048, 1024, kRedPixel));
    const Sprite lingering = LowerCorner("lingering.png", Bitmap(2048, 1024, kRedPixel));
    const Sprite again = LowerCorner("again.png", Bitmap(2048, 1024, kGreenPixel));
    const Sprite plain = LowerCorner("plain.png", Bitmap(2048, 1024, kBluePixel));
    for (const Sprite* sprite : {&earlier, &lingering, &again}) sprite->ReadAhead();
    Frame(true, [&](DrawList& list) { list.AddSprite(&plain, kLeftBox); });

    // The new scene asks for one of them again; its first frame still draws what the old scene left, then neither.
    Texture::NoteNewScene();
    again.ReadAhead();
    for (int frame = 0; frame < 3; ++frame) {
        World::Step(Time::kFixedDelta);
        Frame(false, [&](DrawList& list) {
            if (frame == 0) list.AddSprite(&lingering, kRightBox);
        });
    }
    const auto shows = [&](const Sprite& sprite) {
        return Shows(Frame(false, [&](DrawList& list) { list.AddSprite(&sprite, kLeftBox); }), kLeftBox);
    };
    EXPECT_TRUE(Near(shows(earlier), kNothing)) << Describe(shows(earlier));
    EXPECT_TRUE(Near(shows(lingering), kNothing)) << Describe(shows(lingering));
    EXPECT_TRUE(Near(shows(again), kGreenPixel)) << Describe(shows(again));
    // One that no scene asked for ahead waits for the new one to settle.
    EXPECT_TRUE(Near(shows(plain), kBluePixel)) << Describe(shows(plain));
    FramesUntil([&](DrawList& list) { list.AddSprite(&earlier, kLeftBox); },
                [&](const Bitmap& frame) { return Near(Shows(frame, kLeftBox), kRedPixel); });
}

TEST_F(CopiesOffTheFrame, ANewScenesFirstFrameDoesNotWaitForWhatAnEarlierSceneAskedForAhead) {
    const std::string file = folder_ / "earlier.png";
    // Eight megabytes: no copy of it goes up in one frame that does not wait.
    WriteFile(file, Bitmap(2048, 1024, kRedPixel).EncodePng());
    const std::shared_ptr<Texture> earlierTexture = Texture::FromFile(file);
    const Sprite earlier("earlier", earlierTexture, {.region = {{0, 0}, {64, 64}}, .size = {64, 64}});
    const Sprite plain = LowerCorner("plain.png", Bitmap(64, 64, kBluePixel));

    // Every picture thread is held back, so that the earlier scene's copy stays on its way.
    std::promise<void> hold;
    const std::shared_future<void> held = hold.get_future().share();
    std::atomic<int> holding = 0;
    std::vector<std::shared_ptr<WorkAhead::Piece>> holders;
    for (int thread = 0; thread < WorkAhead::kThreads; ++thread) {
        holders.push_back(WorkAhead::Start(
            [&, held] {
                ++holding;
                held.wait();
            },
            0));
    }
    while (holding < WorkAhead::kThreads) std::this_thread::yield();
    earlier.ReadAhead();
    Frame(false, [](DrawList&) {});

    // The new scene's first frame waits for what it draws, which it makes itself, and for nothing else.
    Texture::NoteNewScene();
    const Bitmap first = Frame(true, [&](DrawList& list) { list.AddSprite(&plain, kLeftBox); });
    EXPECT_TRUE(Near(Shows(first, kLeftBox), kBluePixel)) << Describe(Shows(first, kLeftBox));
    EXPECT_FALSE(earlierTexture->IsOnDevice());

    // The threads finish the earlier copy after its scene has gone: it is thrown away, not drawn.
    hold.set_value();
    for (const std::shared_ptr<WorkAhead::Piece>& holder : holders) holder->Collect();
    for (int frame = 0; frame < 50; ++frame) {
        World::Step(Time::kFixedDelta);
        Frame(false, [](DrawList&) {});
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(earlierTexture->IsOnDevice());
    const std::optional<Pixel> seen =
        Shows(Frame(false, [&](DrawList& list) { list.AddSprite(&earlier, kLeftBox); }), kLeftBox);
    EXPECT_TRUE(Near(seen, kNothing)) << Describe(seen);
}
