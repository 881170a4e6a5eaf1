/*
 * Reads texts such as `Target.Action(arguments)` into bindings that hold a resolved object,
 * behaviour and arguments, and later calls them with a signal's values. ReadField hands each text
 * to ReadBinding, which finds the target by `$` reference or by class name and refuses an action
 * that it lacks. Call then searches no tree: it only looks the action up by name on the behaviour
 * found. Copies go through CopyBindings, as their pointers would otherwise still lead to the
 * original's objects.
 */
#include "engine/scene/Fields.h"
#include "engine/scene/Stage.h"

namespace {

constexpr std::string_view kSetActive = "SetActive";
constexpr std::string_view kSetEnabled = "SetEnabled";

Fields::Arguments ValuesOf(const std::vector<ActionArgument>& arguments) {
    Fields::Arguments values;
    for (const ActionArgument& argument : arguments)
        values.push_back({.json = argument.value, .resolved = argument.object});
    return values;
}

/// A piece of a binding's text, as a value that still knows where it was written.
FieldValue PieceOf(const FieldValue& binding, std::string_view piece) {
    piece = Trim(piece);
    // Quotes come off only as a matching pair: `'on'` gives on, while `'on"` stays whole. The size
    // test keeps a lone quote from counting as both ends.
    const bool isQuoted = piece.size() >= 2 && (piece[0] == '"' || piece[0] == '\'') && piece.back() == piece[0];
    const Json value = isQuoted ? piece.substr(1, piece.size() - 2) : piece;
    value.SetOrigin(binding.json.GetOrigin());
    return binding.With(value);
}

/// `searched` is a child whose whole tree is known to hold no such behaviour.
Behaviour* FirstOfClass(const SceneObject& object, const BehaviourClass& type, bool deep,
                        const SceneObject* searched = nullptr) {
    for (const auto& behaviour : object.RawBehaviours()) {
        if (type.matches(*behaviour)) return behaviour.get();
    }
    for (size_t i = 0; deep && i < object.RawChildren().size(); ++i) {
        const SceneObject& child = *object.RawChildren()[i];
        if (&child == searched) continue;
        if (Behaviour* found = FirstOfClass(child, type, true)) return found;
    }
    return nullptr;
}

/// The object's own behaviours, then its ancestors', then the trees below each of them in turn.
Behaviour* NearestOfClass(const FieldValue& value, const std::string& className) {
    const BehaviourClass* const type = Registry::Find(className);
    if (!type) value.json.Reject(Format("unknown component \"{}\"", className));
    for (const SceneObject* level = value.owner; level; level = level->RawParent()) {
        if (Behaviour* found = FirstOfClass(*level, *type, false)) return found;
    }
    // A tree already searched from below is not searched again from its parent.
    const SceneObject* searched = nullptr;
    // With C under B under A and C the owner, this searches C's tree, then B's without C, then A's
    // without B. It runs only once no ancestor has matched, so one far above wins over a child.
    for (const SceneObject* level = value.owner; level; searched = level, level = level->RawParent()) {
        if (Behaviour* found = FirstOfClass(*level, *type, true, searched)) return found;
    }
    value.json.Reject(Format("there is no {} to call", className));
}

/// `$Name#2` skips to the second behaviour that has the action.
Behaviour* WithAction(const SceneObject& object, const std::string& target, std::string_view action) {
    const size_t mark = target.find('#');
    int left = mark == std::string::npos ? 1 : ParseInt(target.substr(mark + 1));
    for (const auto& behaviour : object.RawBehaviours()) {
        // The count falls only for behaviours with the action: `#2` starts at 2, is 1 after the
        // first and 0 at the second, which is returned.
        if (Fields::FindAction(*behaviour, action) && --left == 0) return behaviour.get();
    }
    return nullptr;
}

std::vector<ActionArgument> ReadArguments(const FieldValue& binding, std::string_view list) {
    std::vector<ActionArgument> arguments;
    if (Trim(list).empty()) return arguments;
    for (const std::string& piece : Split(list, ',')) {
        const FieldValue argument = PieceOf(binding, piece);
        // A `$` piece is resolved now, at reading; a quoted `'$Door'` begins with its quote and
        // stays text.
        arguments.push_back({argument.json, Trim(piece).starts_with('$') ? argument.Object() : nullptr});
    }
    return arguments;
}

ActionBinding ReadBinding(const FieldValue& value) {
    const std::string text = value.json.ToString();
    const size_t bracket = std::min(text.find('('), text.size());
    // The search goes back from the bracket, so a dot in an argument is not taken:
    // `Door.Open(0.5)` has its bracket at 9 and its dot at 4, which gives the action `Open` and
    // the list `0.5`.
    const size_t dot = text.rfind('.', bracket);
    const bool hasArguments = bracket < text.size();
    if (dot == std::string::npos || (hasArguments && !text.ends_with(')'))) {
        value.json.Reject(Format("\"{}\" should read Target.Action or Target.Action(arguments)", text));
    }

    ActionBinding binding;
    binding.action = text.substr(dot + 1, bracket - dot - 1);
    if (hasArguments) binding.arguments = ReadArguments(value, text.substr(bracket + 1, text.size() - bracket - 2));
    const std::string target = text.substr(0, dot);
    if (target.starts_with('$')) {
        binding.object = PieceOf(value, target).Object();
        binding.behaviour = WithAction(*binding.object, target, binding.action);
    } else {
        binding.behaviour = NearestOfClass(value, target);
        binding.object = binding.behaviour->Object();
    }

    // These two are not looked up as actions. SetActive acts on the object, so it needs no
    // behaviour, which WithAction may have left null.
    if (binding.action == kSetActive || (binding.behaviour && binding.action == kSetEnabled)) return binding;
    const Fields::Caller call = binding.behaviour ? Fields::FindAction(*binding.behaviour, binding.action) : nullptr;
    if (!call) value.json.Reject(Format("{} has no action \"{}\"", target, binding.action));
    // Without written arguments the values come from the signal, so there is nothing to pass yet.
    if (!binding.arguments.empty()) call(ValuesOf(binding.arguments), true);
    return binding;
}

}  // namespace

void ActionBinding::Call(const std::vector<Json>& signalValues) const {
    if (!object) return;
    Fields::Arguments values = ValuesOf(arguments);
    // Written arguments win: a signal carrying 5 calls `Door.Open(2)` with 2 and plain `Door.Open`
    // with 5.
    for (size_t i = 0; arguments.empty() && i < signalValues.size(); ++i) values.push_back({signalValues[i]});

    if (action == kSetActive) {
        Shielded(action, [&] { object->SetActive(values.at(0).json.ToBool()); });
    } else if (behaviour && action == kSetEnabled) {
        Shielded(action, [&] { behaviour->SetEnabled(values.at(0).json.ToBool()); });
    } else if (behaviour) {
        Stage::Call(*behaviour, [&] { Fields::FindAction(*behaviour, action)(values, false); });
    }
}

void ReadField(SignalBindings& field, const FieldValue& value) {
    field.bindings.clear();
    for (const Json& binding : value.json.IsArray() ? value.json.Values() : std::vector{value.json}) {
        if (binding.IsArray()) {
            // The recursion clears the field it is given, so a nested list is read into one of its
            // own and appended in order; nulls add nothing.
            SignalBindings inner;
            ReadField(inner, value.With(binding));
            field.bindings.insert(field.bindings.end(), inner.bindings.begin(), inner.bindings.end());
        } else if (!binding.IsNull()) {
            field.bindings.push_back(ReadBinding(value.With(binding)));
        }
    }
}

void CopyBindings(SignalBindings& to, const SignalBindings& from, const Remap& remap) {
    to.bindings = from.bindings;
    for (ActionBinding& binding : to.bindings) {
        binding.object = remap(binding.object);
        binding.behaviour = remap(binding.behaviour);
        for (ActionArgument& argument : binding.arguments) argument.object = remap(argument.object);
    }
}
