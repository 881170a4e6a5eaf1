#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/ForEach.h"
#include "engine/scene/FieldValue.h"
#include "engine/scene/Registry.h"

/// What a behaviour's `Describe` is shown. One description serves reading a template, copying and calling actions:
///
///     REGISTER_BEHAVIOUR(PopUpYesNo);
///
///     void PopUpYesNo::Describe(Fields& fields) {
///         PopUpBase2::Describe(fields);
///         REQUIRED_FIELDS(txtTitle, txtContent);
///         OPTIONAL_FIELDS(blockTime);
///         ACTIONS(OnClickYes, OnClickNo);
///     }
///
/// A template names a member as the code does, less a trailing underscore. `Describe` must name the same fields in
/// the same order every time, and do nothing else. Only .cpp files need this header.
class Fields {
public:
    /// How to read and copy one type of field.
    struct Type {
        void (*read)(void* field, const FieldValue& value);
        void (*copy)(void* to, const void* from, const Remap& remap);
    };
    using Arguments = std::vector<FieldValue>;
    /// Reads the arguments, then makes the call unless it is only being checked.
    using Caller = std::function<void(const Arguments&, bool checkOnly)>;

    template <class T>
    void Required(std::string_view name, T& field) {
        OnField(name, &field, kTypeOf<T>, true);
    }
    template <class T>
    void Optional(std::string_view name, T& field) {
        OnField(name, &field, kTypeOf<T>, false);
    }

    /// Parameters may be of any type that a field can have.
    template <class Self, class Class, class Result, class... Params>
    void Action(std::string_view name, Self* self, Result (Class::*method)(Params...)) {
        if (Wants(name)) Offer<Params...>([=](Params... values) { (self->*method)(values...); });
    }
    template <class Self, class Class, class Result, class... Params>
    void Action(std::string_view name, Self* self, Result (Class::*method)(Params...) const) {
        if (Wants(name)) Offer<Params...>([=](Params... values) { (self->*method)(values...); });
    }
    template <class Self, class Result, class... Params>
    void Action(std::string_view name, Self*, Result (*function)(Params...)) {
        if (Wants(name)) Offer<Params...>([=](Params... values) { function(values...); });
    }
    /// For an overloaded method, or one with default arguments: `fields.Action("Open", [this] { Open(); });`.
    template <class Lambda>
    void Action(std::string_view name, Lambda lambda) {
        if (Wants(name)) OfferLambda(std::move(lambda), &Lambda::operator());
    }

    using Description = std::function<void(Fields&)>;
    /// Sets the described fields from a YAML map. An unknown key, or a required field left unset, throws.
    static void Read(const Description& describe, const FieldValue& map);
    static void Copy(const Description& describeTo, const Description& describeFrom, const Remap& remap);
    /// The caller of a behaviour's action; empty when it has none of that name.
    static Caller FindAction(Behaviour& behaviour, std::string_view name);

protected:
    ~Fields() = default;
    virtual void OnField(std::string_view /*name*/, void* /*field*/, const Type&, bool /*required*/) {}
    virtual bool Wants(std::string_view /*action*/) const { return false; }
    virtual void OnAction(Caller) {}

private:
    template <class T>
    static constexpr Type kTypeOf{
        [](void* field, const FieldValue& value) { ReadField(*static_cast<T*>(field), value); },
        [](void* to, const void* from, const Remap& remap) {
            CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
        }};

    static const FieldValue& ArgumentAt(const Arguments& arguments, size_t index);

    template <class... Params>
    void Offer(std::type_identity_t<std::function<void(Params...)>> call) {
        OnAction([call = std::move(call)]([[maybe_unused]] const Arguments& arguments, bool checkOnly) {
            std::tuple<std::decay_t<Params>...> values;
            [[maybe_unused]] size_t next = 0;
            std::apply([&](auto&... value) { (ReadField(value, ArgumentAt(arguments, next++)), ...); }, values);
            if (!checkOnly) std::apply(call, values);
        });
    }
    template <class Lambda, class Result, class... Params>
    void OfferLambda(Lambda lambda, Result (Lambda::*)(Params...) const) {
        Offer<Params...>(std::move(lambda));
    }
};

template <DescribedRecord T>
void ReadField(T& field, const FieldValue& value) {
    Fields::Read([&](Fields& fields) { field.Describe(fields); }, value);
}

template <DescribedRecord T>
void CopyField(T& to, const T& from, const Remap& remap) {
    Fields::Copy([&](Fields& fields) { to.Describe(fields); },
                 [&](Fields& fields) { const_cast<T&>(from).Describe(fields); }, remap);
}

#define REQUIRED_FIELDS(...) FOR_EACH(DESCRIBE_REQUIRED, __VA_ARGS__) static_assert(true)
#define OPTIONAL_FIELDS(...) FOR_EACH(DESCRIBE_OPTIONAL, __VA_ARGS__) static_assert(true)
#define ACTIONS(...) FOR_EACH(DESCRIBE_ACTION, __VA_ARGS__) static_assert(true)
#define DESCRIBE_REQUIRED(member) fields.Required(#member, member);
#define DESCRIBE_OPTIONAL(member) fields.Optional(#member, member);
#define DESCRIBE_ACTION(method) fields.Action(#method, this, &std::remove_pointer_t<decltype(this)>::method);
