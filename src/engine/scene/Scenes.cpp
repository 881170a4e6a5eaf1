/*
 * Carries one scene request at a time through reading, building and entering. `Ask` stores the
 * request, replacing an earlier one, and `Advance` moves it on. A plain load passes through all
 * the stages in one `Advance`, while a background load takes one stage per call and can be held
 * before the last.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Error.h"
#include "engine/render/Display.h"
#include "engine/render/device/Texture.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateBuilder.h"

namespace {

// `blueprint` is filled by the reading stage and `built` by the building stage; a background
// request carries them from one call to the next.
struct Request {
    std::string name;
    std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
    bool inBackground = false;
    std::optional<Blueprint> blueprint;
    Ref<SceneObject> built;
};

constexpr float kReadProgress = 0.4f;

std::string currentName;
std::optional<Request> pending;
bool leaving = false;

std::string PathOf(std::string_view name) { return Format("Scenes/{}", name); }

std::shared_ptr<SceneLoad> Ask(std::string_view name, bool inBackground) {
    // Checked before `pending` is touched, so an unknown name leaves an earlier request in place.
    if (!Template::Exists(PathOf(name))) Fail("there is no scene \"{}\"", name);
    // A `Ref` does not own the staged tree, so dropping the request alone would leave the tree
    // behind.
    if (pending && pending->built) pending->built->Destroy();
    pending = Request{.name = std::string(name), .inBackground = inBackground};
    return pending->load;
}

}  // namespace

void Scenes::Load(std::string_view name) { Ask(name, false); }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) { return Ask(name, true); }

const std::string& Scenes::CurrentName() { return currentName; }

bool Scenes::IsLoading() { return pending.has_value(); }

bool Scenes::IsLeaving() { return leaving; }

void Scenes::Forget() {
    if (pending && pending->built) pending->built->Destroy();
    pending.reset();
    currentName.clear();
}

void Scenes::Advance() {
    if (!pending) return;
    // Taken out first, so that a faulty scene is dropped and the new scene's callbacks can ask for another.
    Request request = *std::exchange(pending, std::nullopt);
    SceneLoad& load = *request.load;
    // The stages compare with the progress at entry, so a background load goes 0 to 0.4 in the
    // first call, to 0.9 in the second, and enters in the third at the earliest.
    const float progressBefore = load.progress_;

    if (progressBefore < kReadProgress) {
        request.blueprint = Blueprint::FromFile(PathOf(request.name));
        load.progress_ = kReadProgress;
    }
    if (!request.built && (!request.inBackground || progressBefore == kReadProgress)) {
        request.built = TemplateBuilder::BuildStaged(*request.blueprint);
        load.progress_ = SceneLoad::kReadyProgress;
    }
    if (request.inBackground && (progressBefore < SceneLoad::kReadyProgress || load.held_)) {
        pending = std::move(request);
        return;
    }

    leaving = true;
    // Persistent objects have a home of their own and stay.
    Stage::Get().DestroyAll(Stage::Home::Scene);
    leaving = false;
    // Name and progress are set before `Enter`, so callbacks that wake there already see the new
    // scene as current and its load as done.
    currentName = request.name;
    load.progress_ = 1;
    Stage::Get().Enter(*request.built);
    // Its first frame comes whole, not filling in picture by picture, and what the scene before showed goes.
    Display::WaitForPictures();
    Texture::NoteNewScene();
}
