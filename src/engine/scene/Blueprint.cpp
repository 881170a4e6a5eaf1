/*
 * Expands YAML templates into trees of Blueprint objects, with every `use`, parameter, condition
 * and repetition worked out. FromFile and FromText start an Expander, which settles a document's
 * parameters first. ExpandObject then expands the template that the node uses, and Apply lays the
 * node's own keys over the result, so the user wins over the used. Apply recurses into edits and
 * children, and a child with a `use` leads back to ExpandFile. Parsed documents are cached between
 * calls.
 */
#include "engine/scene/Blueprint.h"

#include <deque>
#include <map>

#include "engine/core/Error.h"
#include "engine/core/Lists.h"
#include "engine/scene/Parameters.h"
#include "engine/scene/Resources.h"

namespace {

constexpr std::string_view kProperties[] = {"active", "tag", "layer", "position", "rotation", "scale"};
constexpr std::string_view kDirectives[] = {"name", "children", "into",   "use",    "with", "edit",  "params",
                                            "slot", "if",       "unless", "repeat", "each", "useAll"};
constexpr int kMostRepeats = 10'000;
constexpr int kDeepestUse = 32;

std::set<std::string> usedFiles;

std::map<std::string, Json>& Documents() {
    static std::map<std::string, Json> documents;
    return documents;
}
[[maybe_unused]] const bool kDocumentsCached = Resources::AddCache(
    [] { Documents().clear(); },
    [](std::string_view file) {
        std::erase_if(Documents(), [&](const auto& entry) { return entry.first + ".yaml" == file; });
    });

/// Null when there is no such file.
Json DocumentOf(const std::string& path) {
    std::map<std::string, Json>& documents = Documents();
    if (const auto found = documents.find(path); found != documents.end()) return found->second;
    const std::string file = path + ".yaml";
    const std::optional<std::string> text = Resources::ReadText(file);
    // A missing file is not remembered, so one that appears later is found by the next call.
    if (!text) return nullptr;
    const Json document = Json::ParseYaml(*text, file);
    if (!document.IsObject()) Fail("{}:1: a template must be a map", file);
    return documents[path] = document;
}

// False, null, 0, an empty text and an empty list or map count as unset. The text "false" counts
// as set, because it is not empty.
bool IsSet(const Json& value) {
    if (value.IsBool()) return value.ToBool();
    if (value.IsNumber()) return value.ToDouble() != 0;
    if (value.IsString()) return !value.ToString().empty();
    return !value.IsNull() && value.Count() > 0;
}

/// The nearest descendant of each name of the path in turn.
Blueprint& Descendant(Blueprint& top, const std::string& path, const Json& blame) {
    if (path == "self") return top;
    Blueprint* found = &top;
    for (const std::string& name : Split(path, '/')) {
        // Breadth first, so a shallow match beats a deeper one. "Panel/Label" finds the nearest
        // Panel, then the nearest Label below that.
        std::deque<Blueprint*> queue{found};
        for (found = nullptr; !found && !queue.empty(); queue.pop_front()) {
            for (Blueprint& child : queue.front()->children) {
                if (!found && child.name == name) found = &child;
                queue.push_back(&child);
            }
        }
        if (!found) blame.Reject(Format("there is no \"{}\" below {}", path, top.name));
    }
    return *found;
}

// Null removes the component, while a null field leaves the earlier value alone. The merge is one
// level deep: {size: 10, bold: true} followed by {size: 12} gives {size: 12, bold: true}, but a
// nested map or list is replaced whole.
void MergeComponent(Blueprint& object, const std::string& key, const Json& fields) {
    if (fields.IsNull()) {
        if (object.components.ContainsKey(key)) object.components.Remove(key);
        return;
    }
    if (!fields.IsObject()) fields.Reject(Format("the fields of {} must be a map", key));
    if (!object.components.ContainsKey(key)) object.components.Set(key, Json::Object());
    // This copy shares its contents with the entry in `components`, so the writes below land in
    // the object.
    const Json merged = object.components[key];
    merged.SetOrigin(fields.GetOrigin());
    for (const auto& [field, value] : fields.Members()) {
        if (!value.IsNull()) merged.Set(field, value);
    }
}

class Expander {
public:
    Blueprint ExpandFile(const std::string& path, const Json& arguments, const Json& blame) {
        const Json document = DocumentOf(path);
        if (document.IsNull()) blame.Reject(Format("there is no template \"{}\"", path));
        // Counts nested uses, so a template that uses itself ends here at the 33rd level instead
        // of recursing without end.
        if (++useDepth_ > kDeepestUse) blame.Reject(Format("\"{}\" uses itself", path));
        Blueprint object = ExpandDocument(document, arguments);
        --useDepth_;
        // The file's name replaces even a name inherited from a template that this one uses:
        // "ui/Button" gives "Button".
        if (!document.ContainsKey("name")) object.name = Split(path, '/').back();
        return object;
    }

    Blueprint ExpandDocument(const Json& document, const Json& arguments) {
        const Json declared = document.Get("params", Json::Object());
        for (const std::string& name : arguments.Keys()) {
            if (!declared.ContainsKey(name)) {
                arguments.Reject(Format("{} has no parameter \"{}\"", *document.GetOrigin().file, name));
            }
        }
        Parameters parameters;
        for (const auto& [name, fallback] : declared.Members()) {
            const Json given = arguments.Get(name);
            // An argument that is null counts as not given. A default is filled from the
            // parameters set so far, so it may refer to one set before it.
            parameters.Set(name, given.IsNull() ? parameters.Fill(fallback) : given);
        }

        Blueprint object = ExpandObject(document, parameters);
        object.rootOf.push_back(document.GetOrigin().file);
        // Set after the expansion, so this document's own children still went to the slot of the
        // template it uses; only a later user meets the new slot.
        if (document.ContainsKey("slot")) object.slot = document["slot"].ToString();
        return object;
    }

private:
    Blueprint Use(const std::string& path, const Json& node, const Parameters& parameters) {
        usedFiles.insert(path);
        Blueprint object = ExpandFile(path, parameters.Fill(node.Get("with", Json::Object())), node);
        object.namedIn = node.GetOrigin().file;
        return object;
    }

    Blueprint ExpandObject(const Json& node, const Parameters& parameters) {
        if (node.ContainsKey("with") && !node.ContainsKey("use")) node.Reject("\"with\" needs a \"use\"");
        const Json used = parameters.Fill(node.Get("use"));
        Blueprint object = used.IsNull() ? Blueprint() : Use(used.ToString(), node, parameters);
        Apply(object, node, parameters);
        return object;
    }

    void Apply(Blueprint& object, const Json& node, const Parameters& parameters) {
        for (const auto& [key, written] : node.Members()) {
            if (!key.empty() && std::isupper(static_cast<unsigned char>(key[0]))) {
                MergeComponent(object, key, parameters.Fill(written));
            } else if (key.starts_with("$(")) {
                MergeComponent(object, parameters.Fill(Json(key)).ToString(), parameters.Fill(written));
            } else if (Contains(kProperties, key)) {
                // A null property keeps the value from the used template.
                if (const Json value = parameters.Fill(written); !value.IsNull()) object.properties.Set(key, value);
            } else if (!Contains(kDirectives, key)) {
                (written.IsNull() ? node : written).Reject(Format("unknown key \"{}\"", key));
            }
        }
        if (const Json name = parameters.Fill(node.Get("name")); !name.IsNull()) {
            object.name = name.ToString();
            object.namedIn = name.GetOrigin().file;
        }
        // Edits come before children, so they reach what the used template or an earlier edit
        // brought, not the children written in this same node. An edit that its condition switches
        // off may name a path that does not exist.
        for (const auto& [path, edit] : node.Get("edit", Json::Object()).Members()) {
            if (IsWanted(edit, parameters)) Apply(Descendant(object, path, edit), edit, parameters);
        }
        if (node.ContainsKey("children")) AddChildren(object, node, parameters);
    }

    void AddChildren(Blueprint& object, const Json& node, const Parameters& parameters) {
        const std::string slot = node.Get("into", object.slot).ToString();
        // `into: self` adds to the object itself even when it has a slot.
        Blueprint& parent = slot.empty() ? object : Descendant(object, slot, node);
        // A text stands for a parameter that holds the list. A written list is left unfilled here,
        // because its children may refer to `index` and `item`, which are set only when their
        // round is made.
        const Json children = node["children"].IsString() ? parameters.Fill(node["children"]) : node["children"];
        if (children.IsNull()) return;
        for (const Json& child : children.Values()) {
            if (!child.IsObject()) (child.IsNull() ? children : child).Reject("a child must be a map");
            for (const Parameters& round : RoundsOf(child, parameters)) {
                if (IsWanted(child, round)) AddChild(parent, child, round);
            }
        }
    }

    void AddChild(Blueprint& parent, const Json& node, const Parameters& parameters) {
        if (!node.ContainsKey("useAll")) return parent.children.push_back(ExpandObject(node, parameters));
        for (const std::string& path : Resources::List(parameters.Fill(node["useAll"]).ToString(), ".yaml")) {
            // Apply changes only the new child's own subtree, so the reference into `children`
            // stays valid throughout the call.
            if (!Contains(path, "."))
                Apply(parent.children.emplace_back(Use(path, node, parameters)), node, parameters);
        }
    }

    static bool IsWanted(const Json& node, const Parameters& parameters) {
        return IsSet(parameters.Fill(node.Get("if", true))) && !IsSet(parameters.Fill(node.Get("unless")));
    }

    /// The parameters of each copy that `repeat` or `each` asks for; one round without them.
    static std::vector<Parameters> RoundsOf(const Json& node, const Parameters& outer) {
        if (!node.ContainsKey("repeat") && !node.ContainsKey("each")) return {Parameters(&outer)};
        const Json items = outer.Fill(node.Get("each"));
        // `each` goes before `repeat`, which counts only where `each` is absent or null. A count
        // of zero or less gives no rounds.
        const int count = items.IsNull() ? outer.Fill(node.Get("repeat", 0)).ToInt() : items.Count();
        if (count > kMostRepeats) node.Reject("too many repeats");

        std::vector<Parameters> rounds;
        for (int index = 0; index < count; ++index) {
            Parameters& round = rounds.emplace_back(&outer);
            round.Set("index", index);
            if (items.IsNull()) continue;
            round.Set("item", items[index]);
            if (!items[index].IsObject()) continue;
            // A map's members become parameters too: for `each: [{hp: 5}, {hp: 9}]` the second
            // round has index 1, the whole map as item, and hp 9.
            for (const auto& [name, value] : items[index].Members()) round.Set(name, value);
        }
        return rounds;
    }

    // Nested ExpandFile calls now under way; templates used side by side do not add up.
    int useDepth_ = 0;
};

}  // namespace

Blueprint Blueprint::FromFile(std::string_view path) {
    return Expander().ExpandFile(std::string(path), Json::Object(), nullptr);
}

// No arguments are given, so each declared parameter takes its default. The name stays empty
// unless a `name` or a used template supplies one.
Blueprint Blueprint::FromText(std::string_view yaml) {
    const Json document = Json::ParseYaml(yaml);
    if (!document.IsObject()) ThrowError("a template must be a map");
    return Expander().ExpandDocument(document, Json::Object());
}

const std::set<std::string>& Blueprint::UsedFiles() { return usedFiles; }
