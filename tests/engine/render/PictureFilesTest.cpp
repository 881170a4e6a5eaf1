/*
 * Checks how pictures get from files to the device and when their pixels are let go. Sizes are
 * read from the head alone, while pixels are decoded later, either for a DeviceCopy or when Pixels
 * is called. A copy is asked for with MakeDeviceCopy, is complete after Collect, and hands its
 * survey to the texture through TakeSurvey. Broken files are made by cutting good ones short, so
 * the place of the cut decides which stage fails.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/WorkAhead.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/Texture.h"
#include "support/PictureHeads.h"

namespace {

class PictureFiles : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders, since each test removes the whole folder at its end.
        folder_ = std::filesystem::temp_directory_path() / ("pictures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string file = folder_ / name;
        WriteFile(file, bytes);
        return file;
    }

    std::filesystem::path folder_;
};

/// Clear on its left half, opaque red on its right.
Bitmap HalfClear(int side) {
    // A new bitmap starts out clear, so only the right half has to be filled.
    Bitmap bitmap(side, side);
    bitmap.Paste(Bitmap(side / 2, side, {255, 0, 0, 255}), side / 2, 0);
    return bitmap;
}

}  // namespace

TEST_F(PictureFiles, TheSizeComesFromAPngsHeadAndNothingElsePassesForOne) {
    // The sides differ, so a width and height that were swapped would show.
    const std::string png = Bitmap(7, 3).EncodePng();
    const auto size = Bitmap::ReadSize(Write("small.png", png));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 7);
    EXPECT_EQ(size->height, 3);

    // Twenty bytes of a PNG hold its signature, the start of its first chunk and the width, but
    // not the height.
    const std::pair<const char*, std::string> kRefused[] = {
        {"cut short", png.substr(0, 20)}, {"text", "not a picture at all, but long enough"}, {"empty", ""}};
    for (const auto& [name, bytes] : kRefused) EXPECT_FALSE(Bitmap::ReadSize(Write(name, bytes))) << name;
    EXPECT_FALSE(Bitmap::ReadSize(folder_ / "missing.png"));
}

TEST(PictureHeads, GiveTheSizeOfAPngOrAJpegWithoutItsPixels) {
    struct Case {
        const char* name;
        std::string bytes;
        int width, height;
    };
    // A size of 0 by 0 stands for a refusal. Strings with zero bytes inside are given their
    // length, as they would otherwise end at the first zero. In the case with two frame headers
    // neither size may be returned.
    const Case kCases[] = {
        {"png", PngHead(8192, 300), 8192, 300},
        {"jpeg after its application segment", JpegHead(4000, 3000), 4000, 3000},
        {"progressive jpeg", JpegHead(640, 2049, true), 640, 2049},
        {"jpeg cut inside its frame header", JpegHead(640, 480).substr(0, 26), 0, 0},
        {"jpeg with no frame header", JpegHead(640, 480).substr(0, 20) + "\xff\xd9", 0, 0},
        {"jpeg whose segment claims no length", std::string("\xff\xd8\xff\xe0\0\0\xff\xc0", 8) + std::string(20, 1), 0,
         0},
        {"jpeg whose stuffed zero hides a larger frame header from a walk by segments",
         std::string("\xff\xd8\xff\x00\x00\x27", 6) + JpegHead(4000, 3000).substr(2) + JpegHead(16, 16).substr(2), 0,
         0},
        {"text", "not a picture at all, but long enough", 0, 0},
    };
    for (const Case& row : kCases) {
        const std::optional<Bitmap::Size> size = Bitmap::SizeOf(row.bytes);
        EXPECT_EQ(size ? size->width : 0, row.width) << row.name;
        EXPECT_EQ(size ? size->height : 0, row.height) << row.name;
    }
}

TEST_F(PictureFiles, APngDecodesToStraightAlphaAndABrokenOneToNothing) {
    // With straight alpha the red stays 200; multiplied by its alpha of 128 it would come back as
    // about 100.
    Bitmap picture(3, 2, {200, 100, 50, 128});
    picture.At(2, 1) = {10, 20, 30, 0};
    const std::string png = picture.EncodePng();
    const std::optional<Bitmap> decoded = Bitmap::Decode(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->At(0, 0), (Pixel{200, 100, 50, 128}));
    // Only the alpha is checked, as the colour of a fully clear pixel cannot be seen.
    EXPECT_EQ(decoded->At(2, 1).a, 0);
    EXPECT_FALSE(Bitmap::Decode(png.substr(0, png.size() / 2)));
}

TEST_F(PictureFiles, ADeviceCopyIsMadeAsideShrunkWithItsSmallerVersionsAndBringsTheSurveyWithIt) {
    const auto texture = Texture::FromFile(Write("half.png", HalfClear(256).EncodePng()));
    const Box whole{{0, 0}, {256, 256}};
    // The region has to be named before the copy is made, because its patches are worked out along
    // with the copy.
    texture->Survey(whole);
    EXPECT_EQ(texture->Size(), Vec2(256, 256));
    const auto made = std::make_shared<Texture::DeviceCopy>();
    // Half scale and two smaller versions make three levels, 128, 64 and 32 wide.
    const auto piece = texture->MakeDeviceCopy(0.5f, 2, made);
    // Until the copy is taken a region has no patches, and is drawn whole.
    EXPECT_FALSE(texture->PatchesOf(whole));
    piece->Collect();
    ASSERT_EQ(made->levels.size(), 3u);
    for (int level = 0; level < 3; ++level) EXPECT_EQ(made->levels[level].Width(), 128 >> level) << level;
    // Column 100 of the copy is column 200 of the picture, in the red half; column 10 is still in
    // the clear one.
    EXPECT_EQ(made->levels[0].At(100, 10), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(made->levels[0].At(10, 10), (Pixel{}));
    EXPECT_FALSE(made->isStandIn);

    texture->TakeSurvey(*made);
    const auto* patches = texture->PatchesOf(whole);
    ASSERT_TRUE(patches);
    ASSERT_FALSE(patches->empty());
    // Patches are measured in the full picture's pixels, not the copy's. The red starts at 128,
    // and a margin of up to 4 is allowed around it.
    for (const Texture::Patch& patch : *patches) EXPECT_GE(patch.area.min.x, 128 - 4);
    // The frame holds no pixels of it, and reads the file when asked for them.
    EXPECT_EQ(texture->Pixels().At(200, 10), (Pixel{255, 0, 0, 255}));
}

TEST_F(PictureFiles, ACopyLetGoWhileItsFileIsReadInStripsHoldsNoneOfThem) {
    const auto texture = Texture::FromFile(Write("wide.png", Bitmap(2049, 300, {255, 0, 0, 255}).EncodePng()));
    const auto made = std::make_shared<Texture::DeviceCopy>();
    // What was read before it was let go goes then, and what is read after as it comes.
    made->AddStrip(Bitmap(2049, 1));
    made->LetGo();
    EXPECT_FALSE(made->TakeStrip());
    texture->MakeDeviceCopy(1, 0, made)->Collect();
    // The copy is still marked as coming in strips, though none of them was kept.
    ASSERT_TRUE(made->isInStrips);
    EXPECT_FALSE(made->TakeStrip());
}

TEST_F(PictureFiles, ACopyMadeAsItsFileIsReadIsTheOneMadeFromTheWholePicture) {
    // Colours and alphas that change across and down, a clear band and a solid block, at sizes that do not halve,
    // wide enough to come in more than one strip at full size.
    Bitmap picture(2049, 203);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Columns 121 to 149 are clear, and elsewhere the alpha wraps around at 256, so
            // neighbouring pixels differ and a shift by one would be noticed.
            const auto alpha = static_cast<uint8_t>(x > 120 && x < 150 ? 0 : (x * 7 + y * 3) % 256);
            picture.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y), alpha};
        }
    }
    picture.Paste(Bitmap(60, 90, {10, 200, 30, 255}), 200, 100);
    const std::string file = Write("varied.png", picture.EncodePng());
    // The regions overlap, and both contain the clear band and the solid block, so each has
    // something to leave out and something solid to find.
    const std::vector<Box> regions{{{0, 0}, {301, 203}}, {{110, 37}, {290, 200}}};

    // One reads its file as its copy is made; the other holds the whole picture already. At its full size the
    // first comes in strips of rows.
    for (const float scale : {2.0f / 3, 1.0f}) {
        SCOPED_TRACE(scale);
        const auto streamed = Texture::FromFile(file), whole = Texture::FromFile(file);
        // Loads the pixels now, so that this texture's copy is made from memory rather than from
        // the file.
        whole->Pixels();
        for (const Box& region : regions) {
            streamed->Survey(region);
            whole->Survey(region);
        }
        const auto fromFile = std::make_shared<Texture::DeviceCopy>();
        const auto fromWhole = std::make_shared<Texture::DeviceCopy>();
        streamed->MakeDeviceCopy(scale, 2, fromFile)->Collect();
        whole->MakeDeviceCopy(scale, 2, fromWhole)->Collect();
        // Only the full scale comes in strips here; at two thirds the first level is there as one
        // bitmap.
        EXPECT_EQ(fromFile->isInStrips, scale == 1);
        if (fromFile->isInStrips) {
            Bitmap joined(2049, 203);
            int row = 0, strips = 0;
            // Each strip is handed over once, from the top down, and an empty result means that
            // none are left. The joined rows then take the place of the first level, so both
            // scales go through the same comparison below.
            while (const std::optional<Bitmap> strip = fromFile->TakeStrip()) {
                joined.Paste(*strip, 0, row);
                row += strip->Height();
                ++strips;
            }
            EXPECT_EQ(row, 203);
            EXPECT_GT(strips, 1);
            fromFile->levels.at(0) = std::move(joined);
        }

        ASSERT_EQ(fromFile->levels.size(), 3u);
        EXPECT_EQ(fromFile->levels[0].Width(), scale == 1 ? 2049 : 1366);
        // Two thirds of 203 is 135.3, which is rounded up to 136.
        EXPECT_EQ(fromFile->levels[0].Height(), scale == 1 ? 203 : 136);
        for (size_t level = 0; level < 3; ++level) {
            Bitmap &a = fromFile->levels[level], &b = fromWhole->levels.at(level);
            ASSERT_EQ(a.Width(), b.Width()) << level;
            ASSERT_EQ(a.Height(), b.Height()) << level;
            EXPECT_TRUE(std::ranges::equal(a.All(), b.All())) << level;
        }
        streamed->TakeSurvey(*fromFile);
        whole->TakeSurvey(*fromWhole);
        for (const Box& region : regions) {
            const auto *a = streamed->PatchesOf(region), *b = whole->PatchesOf(region);
            ASSERT_TRUE(a && b);
            ASSERT_FALSE(a->empty());
            ASSERT_EQ(a->size(), b->size());
            for (size_t i = 0; i < a->size(); ++i) {
                EXPECT_EQ((*a)[i].area.min, (*b)[i].area.min) << i;
                EXPECT_EQ((*a)[i].area.max, (*b)[i].area.max) << i;
                EXPECT_EQ((*a)[i].solid, (*b)[i].solid) << i;
            }
        }
    }

    // Cut off in its rows, the file gives the stand-in at any scale.
    const std::string png = picture.EncodePng();
    const std::string broken = Write("cut.png", png.substr(0, png.size() / 2));
    for (const float scale : {0.5f, 1.0f}) {
        const auto made = std::make_shared<Texture::DeviceCopy>();
        Texture::FromFile(broken)->MakeDeviceCopy(scale, 0, made)->Collect();
        // The picture's size was readable, so failure shows only once the rows are decoded. The
        // result is one pixel wide and offers no strips, even at the scale that would use them.
        EXPECT_TRUE(made->isStandIn) << scale;
        EXPECT_EQ(made->levels.at(0).Width(), 1) << scale;
        EXPECT_FALSE(made->TakeStrip()) << scale;
    }
}

TEST_F(PictureFiles, AFileWithAGoodHeadAndBrokenPixelsGivesTheStandIn) {
    const std::string png = HalfClear(64).EncodePng();
    // A PNG's signature and its head chunk take 33 bytes, so 40 keep the head whole and cut into
    // the chunk after it.
    const auto texture = Texture::FromFile(Write("broken.png", png.substr(0, 40)));
    EXPECT_EQ(texture->Size(), Vec2(64, 64));
    const auto made = std::make_shared<Texture::DeviceCopy>();
    texture->MakeDeviceCopy(1, 2, made)->Collect();
    EXPECT_TRUE(made->isStandIn);
    EXPECT_EQ(made->levels.at(0).Width(), 1);
    // Asking for the pixels reads the file, fails and leaves a single pixel, and from then on the
    // texture reports that size instead of the 64 by 64 its head promised. The order of these
    // checks therefore matters.
    EXPECT_EQ(texture->Pixels().Width(), 1);
    EXPECT_EQ(texture->Size(), Vec2(1, 1));
}

TEST_F(PictureFiles, OnlyDrawsThatShowDetailSetHowFinelyAPictureIsKept) {
    const auto texture = Texture::FromFile(Write("panel.png", Bitmap(100, 100, {255, 255, 255, 255}).EncodePng()));
    const Sprite::Shape shape{.region = {{0, 0}, {100, 100}}, .size = {100, 100}, .border = Vec4(20)};
    const Sprite panel("Panel", texture, shape),
        glow("Glow", texture, {.region = shape.region, .size = shape.size, .soft = true});
    Batcher batcher;
    const Box screen{{0, 0}, {1000, 1000}};
    DrawList list(batcher, screen, screen);

    // Sliced with its 20-texel corners drawn 10 pixels wide: the stretched middle and edges do not count.
    list.AddSliced(&panel, {{0, 0}, {900, 900}}, kWhite, 0.5f);
    EXPECT_NEAR(texture->FinestDensity(), 2, 1e-3);
    EXPECT_NEAR(texture->CoarsestDensity(), 2, 1e-3);

    // A soft sprite, drawn shrunk or magnified, shows no detail.
    list.AddSprite(&glow, {{0, 0}, {20, 20}});
    // At 20 pixels the density is 100 / 20 = 5, which still counts as the coarsest. At 400 it is
    // 0.25, which would lower the finest if soft sprites counted there.
    list.AddSprite(&glow, {{0, 0}, {400, 400}});
    EXPECT_NEAR(texture->FinestDensity(), 2, 1e-3);
    EXPECT_NEAR(texture->CoarsestDensity(), 5, 1e-3);

    // The same texture through a sprite that is not soft: 100 / 200 = 0.5 does become the finest.
    list.AddSprite(&panel, {{0, 0}, {200, 200}});
    EXPECT_FLOAT_EQ(texture->FinestDensity(), 0.5f);
}

TEST(GlyphPages, ASealedPageLetsGoOfItsPixelsOnlyOnceTheDeviceHasEveryRow) {
    std::shared_ptr<Texture> page = Texture::FromBitmap(Bitmap(8, 8));
    page->NoteOnDevice();
    // Pasting after the device was noted leaves rows that it does not have yet, so the page has to
    // keep its pixels even when sealed.
    page->Paste(Bitmap(2, 2, {255, 255, 255, 255}), 1, 1);
    page->Seal();
    page->LetGoOfPixelsIfSealed();
    EXPECT_FALSE(page->IsOnDeviceOnly());
    EXPECT_EQ(page->Pixels().At(1, 1).a, 255);

    // Taking the changed rows clears what was outstanding, so the same call now lets the pixels
    // go. From then on asking for them throws.
    page->TakeChangedRows();
    page->LetGoOfPixelsIfSealed();
    EXPECT_TRUE(page->IsOnDeviceOnly());
    EXPECT_THROW(page->Pixels(), Error);
}

TEST(DeviceCopies, GoWithTheirTextures) {
    // Empties the list of textures destroyed earlier in this process, which would otherwise be
    // mixed into the result.
    Texture::TakeDestroyedIds();
    std::shared_ptr<Texture> copied = Texture::FromBitmap(Bitmap(1, 1));
    std::shared_ptr<Texture> neverDrawn = Texture::FromBitmap(Bitmap(1, 1));
    copied->NoteOnDevice();
    // Read before the reset, as the texture is gone afterwards.
    const uint64_t id = copied->Id();
    copied.reset();
    neverDrawn.reset();
    // Only the texture noted on the device is reported, since the other has no copy there to
    // remove.
    EXPECT_EQ(Texture::TakeDestroyedIds(), std::vector<uint64_t>{id});
}
