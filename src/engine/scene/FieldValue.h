#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Signal.h"

class TemplateBuilder;

/// A value from a template, and the means to follow the references in it.
struct FieldValue {
    Json json;
    /// Both are null for a value that is not read into a template's object.
    TemplateBuilder* builder = nullptr;
    SceneObject* owner = nullptr;
    /// Set when the reference was followed beforehand.
    Ref<SceneObject> resolved = nullptr;

    FieldValue With(const Json& other) const { return {other, builder, owner}; }
    /// The elements of a list. A single value is a list of one, and `$Parent/*` stands for all children.
    std::vector<FieldValue> Elements() const;
    /// The object that `$Name` or a template path names.
    Ref<SceneObject> Object() const;
    /// Its behaviour of this class; `$Name#2` asks for the second.
    Behaviour* BehaviourOf(bool (*matches)(const Behaviour&)) const;
};

/// Says which object of a copy stands for which of the original.
class Remap {
public:
    void Add(const Tracked* original, Tracked* copy) { copies_[original] = copy; }
    template <class T>
    Ref<T> operator()(const Ref<T>& original) const {
        Tracked* copy = CopyOf(original.Pointer());
        return copy ? Ref<T>(static_cast<T*>(copy)) : original;
    }

private:
    Tracked* CopyOf(const Tracked* original) const;
    std::map<const Tracked*, Tracked*> copies_;
};

/// A record with a `Describe(Fields&)` of its own can be a field too.
template <class T>
concept DescribedRecord = !std::derived_from<T, Behaviour> && requires(T & record, Fields& fields) {
    record.Describe(fields);
};

/// Something found by its path, such as a sprite or a sound.
template <class T>
concept LoadableResource = requires(std::string_view path) {
    { T::Load(path) } -> std::convertible_to<Ref<T>>;
};

// How each type is read from a template. A new type of field adds an overload beside its own declaration.
void ReadField(bool& field, const FieldValue& value);
void ReadField(int& field, const FieldValue& value);
void ReadField(int64_t& field, const FieldValue& value);
void ReadField(float& field, const FieldValue& value);
void ReadField(double& field, const FieldValue& value);
void ReadField(std::string& field, const FieldValue& value);
void ReadField(Json& field, const FieldValue& value);
/// `[x, y]`, or one number for both.
void ReadField(Vec2& field, const FieldValue& value);
/// `[x, y, z]`, `[x, y]` (z stays), or one number for all.
void ReadField(Vec3& field, const FieldValue& value);
void ReadField(Vec4& field, const FieldValue& value);
/// Degrees about z, or `[pitch, yaw, roll]`.
void ReadField(Quat& field, const FieldValue& value);
/// `"#rrggbb[aa]"`, a name, `[r, g, b, a]`, or `[colour, alpha]`.
void ReadField(Color& field, const FieldValue& value);
/// A name, a constant, evenly spaced values, `[[time, value], ...]`, or `[[time, value, in, out], ...]`.
void ReadField(Curve& field, const FieldValue& value);
void ReadField(LayerMask& field, const FieldValue& value);
void ReadField(SignalBindings& field, const FieldValue& value);
/// A name or a number; a list of names is a set of bits.
int ReadEnum(std::span<const EnumEntry> entries, const FieldValue& value);

template <NamedEnum E>
void ReadField(E& field, const FieldValue& value) {
    field = static_cast<E>(ReadEnum(EntriesOf(field), value));
}

template <class T>
void ReadField(Ref<T>& field, const FieldValue& value) {
    if (value.json.IsNull()) {
        field = nullptr;
    } else if constexpr (std::same_as<T, SceneObject>) {
        field = value.Object();
    } else if constexpr (std::derived_from<T, Behaviour>) {
        field = static_cast<T*>(value.BehaviourOf([](const Behaviour& b) { return !!dynamic_cast<const T*>(&b); }));
    } else {
        static_assert(LoadableResource<T>, "include the header of this field's class");
        field = T::Load(value.json.ToString());
        if (!field) value.json.Reject("no such resource: " + value.json.ToString());
    }
}

template <DescribedRecord T>
void ReadField(T& field, const FieldValue& value);

template <class T>
void ReadField(std::optional<T>& field, const FieldValue& value) {
    ReadField(field.emplace(), value);
}

template <class T>
void ReadField(std::vector<T>& field, const FieldValue& value) {
    field.clear();
    for (const FieldValue& element : value.Elements()) {
        T item{};
        ReadField(item, element);
        field.push_back(std::move(item));
    }
}

template <class T, size_t N>
void ReadField(std::array<T, N>& field, const FieldValue& value) {
    const std::vector<FieldValue> elements = value.Elements();
    if (elements.size() != N) value.json.Reject(Format("expected {} values", N));
    for (size_t i = 0; i < N; ++i) ReadField(field[i], elements[i]);
}

template <class T>
void ReadField(std::map<std::string, T>& field, const FieldValue& value) {
    for (const auto& [key, member] : value.json.Members()) ReadField(field[key], value.With(member));
}

// How each type goes into a copy. Plain values are assigned; whatever holds references remaps them.
template <class T>
void CopyField(T& to, const T& from, const Remap& remap);
template <DescribedRecord T>
void CopyField(T& to, const T& from, const Remap& remap);
void CopyField(Json& to, const Json& from, const Remap& remap);
void CopyBindings(SignalBindings& to, const SignalBindings& from, const Remap& remap);

template <class T>
void CopyField(T& to, const T& from, const Remap&) {
    to = from;
}

template <class T>
void CopyField(Ref<T>& to, const Ref<T>& from, const Remap& remap) {
    to = LoadableResource<T> ? from : remap(from);
}

template <class... Args>
void CopyField(Signal<Args...>& to, const Signal<Args...>& from, const Remap& remap) {
    CopyBindings(to, from, remap);
}

template <class T>
void CopyField(std::optional<T>& to, const std::optional<T>& from, const Remap& remap) {
    to.reset();
    if (from) CopyField(to.emplace(), *from, remap);
}

template <class T>
requires std::is_class_v<T>
void CopyField(std::vector<T>& to, const std::vector<T>& from, const Remap& remap) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], remap);
}

template <class T, size_t N>
void CopyField(std::array<T, N>& to, const std::array<T, N>& from, const Remap& remap) {
    for (size_t i = 0; i < N; ++i) CopyField(to[i], from[i], remap);
}

template <class T>
void CopyField(std::map<std::string, T>& to, const std::map<std::string, T>& from, const Remap& remap) {
    to.clear();
    for (const auto& [key, member] : from) CopyField(to[key], member, remap);
}
