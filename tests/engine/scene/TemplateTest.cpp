/*
 * Builds objects from YAML text and checks what parameters, references, repeats and copies turn
 * into. Each test first registers the same Frame.yaml as a resource, then uses, places or loads it
 * and reads the outcome from the probe's fields. The last test writes one faulty file for each
 * kind of mistake and checks the place that the error names.
 */
#include "engine/scene/Probe.h"
#include "engine/scene/Resources.h"

namespace {

// The number follows from the width: 100 / 2 - 5 = 45 by default, and a width of 30 gives 10. Body
// is the slot, so children added by a user of the frame end up under it.
void DefineFrame() {
    Resources::Override("Frame.yaml", R"(
params: {width: 100, title: none, onPoke: null}
slot: Body
Probe: {number: $(width / 2 - 5), text: "<$(title)>", other: $Label, onPoke: $(onPoke)}
children:
  - {name: Label, Probe: {}}
  - {name: Body}
)");
}

}  // namespace

TEST(Template, UseFillsParametersAndLetsTheUserOverrideAndExtend) {
    DefineFrame();
    const Ref<SceneObject> root = Template::PlaceText(R"(
use: Frame
with: {width: 30, title: hi}
Probe: {objects: $Body/*}
edit: {Label: {active: false}}
children:
  - {repeat: 2, name: Row$(index)}
  - {each: [{id: A, shown: true}, {id: B, shown: false}], if: $(shown), name: $(id)}
)");
    const Ref<Probe> probe = root->Get<Probe>();
    EXPECT_EQ(probe->number, 10);
    EXPECT_EQ(probe->text, "<hi>");
    EXPECT_FALSE(probe->other->IsActiveSelf());
    // The wildcard sees the children that the user put into the slot. The repeat counts from 0,
    // and entry B is left out because its condition is false.
    EXPECT_EQ(probe->objects, (std::vector{root->Find("Body/Row0"), root->Find("Body/Row1"), root->Find("Body/A")}));
}

TEST(Template, AReferenceMeansTheObjectOfTheFileThatWroteIt) {
    DefineFrame();
    const Ref<SceneObject> root = Template::PlaceText(R"(
Probe: {other: $Label}
children:
  - {name: Inner, use: Frame}
  - {name: Deep, children: [{name: Deeper, children: [{name: Label, Probe: {}}]}]}
)");
    // Inner has a Label as well, and it comes earlier, but it was written in Frame.yaml. The
    // reference passes it by for the one in its own text, two levels further down.
    EXPECT_EQ(root->Get<Probe>()->other->Object(), root->Find("Deep/Deeper/Label"));
    EXPECT_EQ(root->Find("Inner")->Get<Probe>()->other->Object(), root->Find("Inner/Label"));
}

TEST(Template, ACopyRemapsInnerReferencesAndBindingsAndKeepsOuterOnes) {
    DefineFrame();
    const Ref<SceneObject> original = Template::PlaceText("{use: Frame, with: {onPoke: $Label.Note(poked)}}");
    const Ref<SceneObject> outside = SceneObject::Create("outside");
    original->Get<Probe>()->objects = {outside};

    const Ref<Probe> copy = original->Copy()->Get<Probe>();
    // The new name tells the copy's label from the original's, so the diary shows which of them
    // the copied binding reaches.
    copy->Object()->Find("Label")->SetName("Twin");
    Probe::TakeDiary();
    copy->onPoke.Emit();
    EXPECT_EQ(Probe::TakeDiary(), "Twin.poked");
    EXPECT_EQ(copy->other->Name(), "Twin");
    EXPECT_EQ(copy->objects, std::vector{outside});
}

TEST(Template, CanBeReadWithoutBeingPlaced) {
    DefineFrame();
    EXPECT_EQ(Template::Load("Frame")->Get<Probe>()->number, 45);
    // Loading sets the fields but runs no callback and adds nothing to the world.
    EXPECT_EQ(Probe::TakeDiary(), "");
    EXPECT_EQ(World::ObjectCount(), 0);
    EXPECT_FALSE(Template::Load("NoSuchTemplate"));
}

TEST(Template, AFileOverriddenAfterItWasReadIsReadAfreshWhileWhatWasBuiltOfItStays) {
    DefineFrame();
    const Ref<SceneObject> placed = Template::Place("Frame");
    const Ref<SceneObject> built = Template::Load("Frame");
    Resources::Override("Frame.yaml", "Probe: {number: 7}");
    EXPECT_EQ(Template::Load("Frame")->Get<Probe>()->number, 7);
    EXPECT_EQ(Template::PlaceText("use: Frame")->Get<Probe>()->number, 7);
    EXPECT_EQ(placed->Get<Probe>()->number, 45);
    EXPECT_EQ(built->Get<Probe>()->number, 45);
}

TEST(Template, EveryFaultNamesFileAndLine) {
    DefineFrame();
    // The last entry must stay at index 10: it is stored as Faulty10.yaml and so uses itself.
    const std::string faults[] = {"Nonsense: {}",
                                  "Probe: {nonsense: 1}",
                                  "Probe: {number: many}",
                                  "Probe: {other: $Nobody}",
                                  "Probe: {other: No/Template}",
                                  "Probe: {onPoke: Probe.Nonsense}",
                                  "Probe: {text: $(nonsense)}",
                                  "nonsense: 1",
                                  "children: [{use: No/Template}]",
                                  "children: [{use: Frame, with: {nonsense: 1}}]",
                                  "children: [{use: Faulty10}]"};
    for (int i = 0; i < Count(faults); ++i) {
        Resources::Override(Format("Faulty{}.yaml", i), "name: a\n" + faults[i]);
        const std::string error = ErrorOf([i] { Template::Load(Format("Faulty{}", i)); });
        EXPECT_TRUE(error.starts_with(Format("Faulty{}.yaml:2:", i))) << faults[i] << " gave: " << error;
    }
}
