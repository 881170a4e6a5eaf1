#include "match/utility/AttachTransform.h"
#include "match/utility/KeepLookingAt.h"
#include "match/utility/TextureDraw.h"
#include "support/Frames.h"

TEST(UtilityComponents, FollowersTakeOnlyWhatTheyAreToldTo) {
    Template::PlaceText(R"(
children:
  - {name: Target, position: [0, 4], rotation: 30}
  - {name: Mover, AttachTransform: {target: $Target, position: true, offsetPos: [1, 0]}}
  - {name: Turner, AttachTransform: {target: $Target, rotation: true}}
  - {name: Watcher, KeepLookingAt: {target: $Target}}
)");
    RunFrames();
    const struct {
        const char* name;
        Vec3 position;
        float degrees;
    } cases[] = {{"Mover", {1, 4, 0}, 0}, {"Turner", Vec3(0), 30}, {"Watcher", Vec3(0), 90}};
    for (const auto& [name, position, degrees] : cases) {
        EXPECT_TRUE(Near(World::Find(name)->Position(), position)) << name;
        EXPECT_NEAR(World::Find(name)->Euler().z, degrees, 0.01f) << name;
    }
}

TEST(UtilityComponents, ACircleIsAnOutlineCutAtThePicturesEdge) {
    constexpr Pixel kInk{1, 2, 3, 255};
    Bitmap picture(8, 8);
    TextureDraw::Circle(picture, 1, 1, 5, kInk);
    EXPECT_EQ(picture.At(6, 1), kInk);
    EXPECT_EQ(picture.At(4, 5), kInk);
    EXPECT_NE(picture.At(1, 1), kInk);
}
