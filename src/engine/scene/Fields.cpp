/*
 * Runs a description callback against different listeners: one gathers pointers to the described
 * fields, the other picks out a single action by name. Reading and copying first gather the
 * members, then work through the two functions in each member's type record, so no concrete field
 * type is known here. Since the gathered pointers lead into the described object, it must outlive
 * the call.
 */
#include "engine/scene/Fields.h"

#include "engine/core/Lists.h"

namespace {

struct Member {
    std::string_view name;
    void* field;
    const Fields::Type* type;
    bool required;
};

class MemberList final : public Fields {
public:
    explicit MemberList(const Description& describe) { describe(*this); }

    std::vector<Member> members;

private:
    void OnField(std::string_view name, void* field, const Type& type, bool required) override {
        // This shortens the view, not the text behind it: `speed_` is listed as `speed`.
        if (name.ends_with('_')) name.remove_suffix(1);
        members.push_back({name, field, &type, required});
    }
};

class ActionFinder final : public Fields {
public:
    explicit ActionFinder(std::string_view name) : name_(name) {}

    Caller found;

private:
    // `Fields::Action` builds a caller only when this holds, so the other actions cost one
    // comparison. If a name is described twice, the later action replaces the earlier in `found`.
    bool Wants(std::string_view action) const override { return action == name_; }
    void OnAction(Caller caller) override { found = std::move(caller); }

    std::string_view name_;
};

}  // namespace

void Fields::Read(const Description& describe, const FieldValue& map) {
    if (!map.json.IsObject()) map.json.Reject("expected a map of fields");
    const std::vector<Member> members = MemberList(describe).members;
    // Keys are checked before the first field is written, so a misspelt key leaves the object as
    // it was.
    for (const auto& [key, value] : map.json.Members()) {
        if (std::ranges::find(members, key, &Member::name) == members.end()) {
            (value.IsNull() ? map.json : value).Reject(Format("unknown field \"{}\"", key));
        }
    }
    for (const Member& member : members) {
        const Json value = map.json.Get(member.name);
        // An explicit null counts as unset: an optional field keeps the value it has, a required
        // one is refused.
        if (!value.IsNull()) {
            member.type->read(member.field, map.With(value));
        } else if (member.required) {
            map.json.Reject(Format("the field \"{}\" must be set", member.name));
        }
    }
}

void Fields::Copy(const Description& describeTo, const Description& describeFrom, const Remap& remap) {
    const std::vector<Member> to = MemberList(describeTo).members;
    const std::vector<Member> from = MemberList(describeFrom).members;
    // Fields are paired by position and `copy` casts both pointers to one type, so the types must
    // agree at each index. Comparing addresses is enough, as a field type has a single `kTypeOf`
    // record.
    if (!std::ranges::equal(to, from, {}, &Member::type, &Member::type)) ThrowError("a description is not constant");
    for (size_t i = 0; i < to.size(); ++i) to[i].type->copy(to[i].field, from[i].field, remap);
}

Fields::Caller Fields::FindAction(Behaviour& behaviour, std::string_view name) {
    ActionFinder finder(name);
    behaviour.Describe(finder);
    return std::move(finder.found);
}

const FieldValue& Fields::ArgumentAt(const Arguments& arguments, size_t index) {
    // Indexes start at 0: with two arguments given, asking for the third means index 2, which
    // fails.
    if (index >= arguments.size()) Fail("the action needs more than {} arguments", arguments.size());
    return arguments[index];
}
