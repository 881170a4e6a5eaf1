/*
 * Loads scenes, places templates, calls actions on objects and prints the object tree, and waits
 * for or checks the state these lead to. Objects are named by path. The waiting commands hand the
 * driver a condition and a limit, while the expecting ones look once and fail at once. Loading and
 * placing both skip the boot first.
 */
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

namespace {

bool IsLoadingBarUp() {
    return std::ranges::any_of(World::FindAll<Behaviour>(), [](const Ref<Behaviour>& behaviour) {
        return behaviour->IsRunning() && behaviour->ClassName() == "SceneLoadingBar";
    });
}

bool IsActive(const std::string& path) {
    const Ref<SceneObject> object = World::Find(path);
    // A missing object counts as inactive, so a wait for inactive also ends when the object is
    // gone.
    return object && object->IsActive();
}

// A scene's name may have blanks without quotes, so it runs up to the limit.
std::string ReadSceneName(Words& words) {
    // The first word is taken whatever it is; after that a number ends the name. With Main Menu 20
    // the name is Main Menu and 20 is left for the limit.
    std::string name = words.Word();
    while (!words.AtEnd() && !words.NextIsNumber()) name += " " + words.Word();
    return name;
}

void UntilScene(Driver& driver, Words& words) {
    const std::string name = ReadSceneName(words);
    // The name alone is not enough: the wait also lasts until loading has finished and no loading
    // bar is running.
    driver.Until([&] { return Scenes::CurrentName() == name && !Scenes::IsLoading() && !IsLoadingBarUp(); },
                 words.NumberOr(Driver::kDefaultLimit));
}

template <bool active>
void UntilActive(Driver& driver, Words& words) {
    const std::string path = words.Word();
    // The path is looked up anew at each check, so an object that is created or replaced during
    // the wait is noticed.
    driver.Until([&] { return IsActive(path) == active; }, words.NumberOr(Driver::kDefaultLimit));
}

template <bool active>
void ExpectActive(Driver&, Words& words) {
    if (Driver::Find(words.Word())->IsActive() != active) Fail("it is {}", active ? "inactive" : "active");
}

void LoadScene(Driver& driver, Words& words) {
    driver.SkipBoot();
    Scenes::Load(ReadSceneName(words));
    driver.Step();
}

void Place(Driver& driver, Words& words) {
    driver.SkipBoot();
    const std::string path = words.Word();
    const Ref<SceneObject> object = Template::Place(path, words.Take("in") ? Driver::Find(words.Word()) : nullptr);
    if (!object) Fail("there is no template {}", path);
    // Without coordinates the object stays where its template put it.
    if (words.AtEnd()) return;
    const auto x = static_cast<float>(words.Number());
    const auto y = static_cast<float>(words.Number());
    // A script gives two coordinates, so the depth is carried over from the placed object.
    object->SetLocalPosition({x, y, object->LocalPosition().z});
}

void Call(Driver&, Words& words) {
    const Ref<SceneObject> object = Driver::Find(words.Word());
    const std::string call = words.Rest();
    // Without a bracket, find gives npos, which is cut to the length here so that the whole text
    // becomes the action and the list stays empty.
    const size_t open = std::min(call.find('('), call.size());
    if (open < call.size() && !call.ends_with(')')) Fail("a bracket is not closed");
    const std::string action = call.substr(0, open);
    // Drops both brackets: Open(1, 2) has 10 characters with the bracket at 4, so 10 - 4 - 2 = 4
    // characters are left, 1, 2.
    const std::string list = open < call.size() ? call.substr(open + 1, call.size() - open - 2) : "";
    // Wrapped in square brackets, the arguments parse as one YAML list, which lets plain words
    // stand without quotes and turns no arguments into an empty list.
    const Json arguments = Json::ParseYaml("[" + list + "]", "the arguments");

    // Handled on the object itself, before its behaviours are asked.
    if (action == "SetActive") return object->SetActive(arguments[0].ToBool());
    // The first behaviour that accepts the action ends the search, so later ones with the same
    // action are not called.
    for (const Ref<Behaviour>& behaviour : object->GetAll<Behaviour>()) {
        if (behaviour->Invoke(action, arguments.Values())) return;
    }
    Fail("no behaviour of {} has the action {}", object->Path(), action);
}

// Goes down the tree depth first. To keep the print short, active appears just when the object's
// own flag is off, and components and children just when there are some.
Json TreeOf(const Ref<SceneObject>& object) {
    const Json node = Json::Object({{"name", object->Name()}});
    if (!object->IsActiveSelf()) node.Set("active", false);
    const Vec3 position = object->Position();
    node.Set("position", Json::Array({position.x, position.y, position.z}));

    const Json components = Json::Array();
    for (const Ref<Behaviour>& behaviour : object->GetAll<Behaviour>()) components.Add(behaviour->ClassName());
    if (components.Count() > 0) node.Set("components", components);

    const Json children = Json::Array();
    for (const Ref<SceneObject>& child : object->Children()) children.Add(TreeOf(child));
    if (children.Count() > 0) node.Set("children", children);
    return node;
}

void PrintTree(Driver& driver, Words& words) {
    if (!words.AtEnd()) return driver.Print(TreeOf(Driver::Find(words.Word())));
    const Json roots = Json::Array();
    for (const Ref<SceneObject>& root : World::Roots()) roots.Add(TreeOf(root));
    driver.Print(roots);
}

const DriveCommand kUntilScene("until scene", "NAME [LIMIT]", UntilScene);
const DriveCommand kUntilActive("until active", "PATH [LIMIT]", UntilActive<true>);
const DriveCommand kUntilInactive("until inactive", "PATH [LIMIT]", UntilActive<false>);
const DriveCommand kExpectActive("expect active", "PATH", ExpectActive<true>);
const DriveCommand kExpectInactive("expect inactive", "PATH", ExpectActive<false>);
const DriveCommand kScene("scene", "NAME", LoadScene);
const DriveCommand kPlace("place", "TEMPLATE [in PATH] [X Y]", Place);
const DriveCommand kCall("call", "PATH Action(arguments)", Call);
const DriveCommand kPrintTree("print tree", "[PATH]", PrintTree);
const DriveCommand kPrintScene("print scene", "", [](Driver& driver, Words&) { driver.Print(Scenes::CurrentName()); });

}  // namespace
