/*
 * Takes pictures of the screen and prints figures about the run. A single shot goes straight to a
 * PNG, while a strip takes frames at a fixed step and lays them out in one grid. The stats gather
 * frame times, object counts, heap use and draw calls into one Json object.
 */
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps its own heap; this is its count.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/render/Screenshot.h"

namespace {

constexpr int kStripColumns = 4;
constexpr int kMostStripFrames = 64;

// Each pixel of the result is the mean of a block of two by two. An odd last column or row is
// dropped: a picture 5 wide gives 2, made from columns 0 to 3.
Bitmap Halved(const Bitmap& full) {
    Bitmap half(full.Width() / 2, full.Height() / 2);
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            const Pixel* upper = &full.At(2 * x, 2 * y);
            const Pixel* lower = &full.At(2 * x, 2 * y + 1);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
                half.At(x, y).*channel =
                    (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel) / 4;
            }
        }
    }
    return half;
}

// A part of the screen, as pixels of a shot; the whole of it, halved, when the line names none.
std::function<Bitmap()> ReadFraming(Words& words) {
    // The words are read now but the picture is taken at each call of the result, so one framing
    // serves a whole strip.
    if (words.AtEnd()) return [] { return Halved(Screenshot::Take()); };
    const int x = words.Integer(), y = words.Integer(), width = words.Integer(), height = words.Integer();
    return [=] { return Screenshot::Take().Crop(x, y, width, height); };
}

void Shot(Driver& driver, Words& words) { Screenshot::Take().WritePng(driver.OutputFile(words.Word())); }

void Strip(Driver& driver, Words& words) {
    const std::string file = driver.OutputFile(words.Word());
    const int frames = words.Integer();
    const double step = words.Number();
    const auto takeFrame = ReadFraming(words);
    // Checked before the first picture and before the division by columns below, which would be by
    // zero for 0 frames.
    if (frames < 1 || frames > kMostStripFrames) Fail("a strip has 1 to {} frames", kMostStripFrames);

    const Bitmap first = takeFrame();
    const int columns = std::min(frames, kStripColumns);
    // Rounds up, so a part-filled row still gets its space: 6 frames make 4 columns and (6 + 3) /
    // 4 = 2 rows, while 3 frames make 3 columns and 1 row.
    const int rows = (frames + columns - 1) / columns;
    Bitmap strip(columns * first.Width(), rows * first.Height(), {0, 0, 0, 255});
    strip.Paste(first, 0, 0);
    // Frame 0 is already pasted, so the waits lie between frames, one fewer than there are frames.
    // Frame 5 of 6 goes to column 1, row 1.
    for (int i = 1; i < frames; ++i) {
        driver.Wait(step);
        strip.Paste(takeFrame(), i % columns * first.Width(), i / columns * first.Height());
    }
    strip.WritePng(file);
}

// The bytes handed out by the allocator and not yet given back.
size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // The C library counts blocks from its arenas and blocks mapped on their own separately, so
    // large allocations would be left out without the second figure.
    return heap.uordblks + heap.hblkhd;
#endif
}

int ActiveWithin(const SceneObject& object) {
    // An inactive object ends the count for its whole subtree, whatever its children say of
    // themselves.
    if (!object.IsActive()) return 0;
    int count = 1;
    for (const std::unique_ptr<SceneObject>& child : object.RawChildren()) count += ActiveWithin(*child);
    return count;
}

int ActiveObjects() {
    int count = 0;
    for (const Ref<SceneObject>& root : World::Roots()) count += ActiveWithin(*root);
    return count;
}

void PrintStats(Driver& driver, Words&) {
    std::vector<float> times = driver.FrameMilliseconds();
    std::ranges::sort(times);
    // Needs the times sorted, and a percent below 100 to keep the index in range: 200 times at 99
    // give index 198. A run with no frames yet reports 0.
    const auto percentile = [&](size_t percent) { return times.empty() ? 0 : times.at(times.size() * percent / 100); };
    // Drawn ahead of the report, which reads the number of draw calls.
    Screenshot::DrawOnly();
    driver.Print(Json::Object({{"frames", Count(times)},
                               {"errors", Errors::Count()},
                               {"objects", World::ObjectCount()},
                               {"activeObjects", ActiveObjects()},
                               {"heapBytes", static_cast<int64_t>(HeapInUse())},
                               {"frameMsP50", percentile(50)},
                               {"frameMsP99", percentile(99)},
                               {"frameMsMaxOutsideLoads", driver.SlowestSteadyFrameMilliseconds()},
                               {"drawCalls", Screenshot::DrawCalls()}}));
}

const DriveCommand kShot("shot", "FILE.png", Shot);
const DriveCommand kStrip("strip", "FILE.png FRAMES STEP [X Y WIDTH HEIGHT]", Strip);
const DriveCommand kPrintStats("print stats", "", PrintStats);

}  // namespace
