// The click sounds that the menus hook onto their controls.
#include "data/ConfigManager.h"
#include "engine/audio/SoundSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Toggle.h"
#include "match/audio/AudioManager.h"
#include "support/SmallGame.h"

namespace {

TEST(UiAudio, EveryControlClicksButATriggerOnlyOnItsPressAndNotWhenItAsksForQuiet) {
    LoadSmallGame();
    Template::Place("Prefabs/AudioManager");
    // The clicks play on this source, so whether it is playing tells whether a control clicked.
    const Ref<SoundSource> interface = World::Find("AudioManager/Interface")->Get<SoundSource>();
    const Ref<SceneObject> screen = SceneObject::Create("Screen");
    const auto add = [&](const char* name) {
        const Ref<SceneObject> child = SceneObject::Create(name);
        child->SetParent(screen);
        return child;
    };
    const Ref<Button> button = add("Button")->Add<Button>();
    const Ref<Toggle> toggle = add("Toggle")->Add<Toggle>();
    const Ref<SceneObject> hidden = add("Hidden");
    // Inactive before the sounds are attached, which shows that the search also reaches controls
    // on hidden objects.
    hidden->SetActive(false);
    int presses = 0;
    const Ref<PointerEvents> pad = hidden->Add<PointerEvents>();
    // Connected before AttachUIAudio runs, because a trigger gets its click only if its press
    // already has a listener. The one named Bare has none and stays silent.
    pad->onDown.Connect([&] { ++presses; });
    const Ref<PointerEvents> quiet = add("Quiet")->Add<PointerEvents>();
    // The tag alone keeps this trigger quiet: it has a listener just as the hidden one does.
    quiet->Object()->SetTag("IgnoreAudio");
    quiet->onDown.Connect([&] { ++presses; });
    const Ref<PointerEvents> bare = add("Bare")->Add<PointerEvents>();
    ConfigManager::AttachUIAudio(screen);

    const struct {
        const char* what;
        std::function<void()> use;
        bool clicks;
    } cases[] = {
        {"button", [&] { button->onClick.Emit(); }, true},
        {"toggle", [&] { toggle->onChanged.Emit(true); }, true},
        {"press on an inactive object", [&] { pad->onDown.Emit(); }, true},
        {"release", [&] { pad->onUp.Emit(); }, false},
        {"quiet press", [&] { quiet->onDown.Emit(); }, false},
        {"press of a trigger that listened to nothing", [&] { bare->onDown.Emit(); }, false},
    };
    for (const auto& row : cases) {
        // A click still sounding from the row before would make a silent control look as if it had
        // clicked.
        interface->Stop();
        row.use();
        EXPECT_EQ(interface->IsPlaying(), row.clicks) << row.what;
    }
    // One press each from the hidden and the quiet trigger. The release and the bare trigger add
    // none.
    EXPECT_EQ(presses, 2) << "the sound comes beside what the press did";
}

}  // namespace
