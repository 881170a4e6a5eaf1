/*
 * Turns template values into typed fields through ReadField overloads chosen by the field's type.
 * A text that begins with `$` is a reference: Follow hands it to the value's TemplateBuilder, and
 * Object, Elements and BehaviourOf build on the objects that come back. A value that does not fit
 * is rejected through its own Json. Remap and CopyField serve the other task, carrying fields over
 * from an original to its copy.
 */
#include "engine/scene/FieldValue.h"

#include "engine/scene/Template.h"
#include "engine/scene/TemplateBuilder.h"

namespace {

bool IsReference(const Json& value) { return value.IsString() && value.ToString().starts_with('$'); }

// The part from `#` on picks a behaviour, not an object, so it is cut off here: "$Hero#2" is
// followed as "$Hero".
std::vector<SceneObject*> Follow(const FieldValue& value) {
    const std::string text = value.json.ToString();
    if (!value.builder) value.json.Reject(Format("the reference {} cannot be used here", text));
    return value.builder->Follow(text.substr(0, text.find('#')), *value.owner, value.json);
}

/// Fills the front of `numbers` from a list of at least `fewest`; one plain number fills them all.
void ReadNumbers(std::span<float> numbers, int fewest, const Json& value) {
    if (!value.IsArray()) return std::fill(numbers.begin(), numbers.end(), value.ToFloat());
    const int most = static_cast<int>(numbers.size());
    if (value.Count() < fewest || value.Count() > most) value.Reject(Format("expected {} numbers", most));
    // A shorter list leaves the remaining numbers as the caller preset them, which is how a
    // missing z or alpha keeps its value.
    for (int i = 0; i < value.Count(); ++i) numbers[i] = value[i].ToFloat();
}

}  // namespace

std::vector<FieldValue> FieldValue::Elements() const {
    std::vector<FieldValue> elements;
    for (const Json& element : json.IsArray() ? json.Values() : std::vector{json}) {
        if (IsReference(element) && Contains(element.ToString(), "/*")) {
            for (SceneObject* object : Follow(With(element))) elements.push_back({element, builder, owner, object});
        } else {
            elements.push_back(With(element));
        }
    }
    return elements;
}

Ref<SceneObject> FieldValue::Object() const {
    if (resolved) return resolved;
    if (IsReference(json)) {
        const std::vector<SceneObject*> found = Follow(*this);
        // The field holds a single object, so a reference that finds none or several is rejected.
        if (found.size() != 1) json.Reject(json.ToString() + " must name one object");
        return found.front();
    }
    const Ref<SceneObject> loaded = Template::Load(json.ToString());
    if (!loaded) json.Reject(Format("there is no template \"{}\"", json.ToString()));
    return loaded;
}

Behaviour* FieldValue::BehaviourOf(bool (*matches)(const Behaviour&)) const {
    const std::string text = json.ToString();
    const size_t mark = text.find('#');
    // Without a `#` the first match is wanted. For "$Hero#2" `left` starts at 2 and drops only on
    // a match, so the second one is returned.
    int left = mark == std::string::npos ? 1 : ParseInt(text.substr(mark + 1));
    for (const auto& behaviour : Object()->RawBehaviours()) {
        if (matches(*behaviour) && --left == 0) return behaviour.get();
    }
    json.Reject(Format("{} lacks the component that this field needs", text));
}

Tracked* Remap::CopyOf(const Tracked* original) const {
    const auto found = copies_.find(original);
    // Null tells Remap's call operator to keep the original, so references that lead outside the
    // copied objects still point there.
    return found == copies_.end() ? nullptr : found->second;
}

void ReadField(bool& field, const FieldValue& value) { field = value.json.ToBool(); }

void ReadField(int& field, const FieldValue& value) { field = value.json.ToInt(); }

void ReadField(int64_t& field, const FieldValue& value) { field = value.json.ToLong(); }

void ReadField(float& field, const FieldValue& value) { field = value.json.ToFloat(); }

void ReadField(double& field, const FieldValue& value) { field = value.json.ToDouble(); }

void ReadField(std::string& field, const FieldValue& value) {
    if (value.json.IsArray() || value.json.IsObject()) value.json.Reject("expected a text");
    field = value.json.ToString();
}

// A clone, so that later changes to the field do not reach the template's own data.
void ReadField(Json& field, const FieldValue& value) { field = value.json.Clone(); }

void ReadField(Vec2& field, const FieldValue& value) {
    float numbers[2] = {};
    ReadNumbers(numbers, 2, value.json);
    field = {numbers[0], numbers[1]};
}

void ReadField(Vec3& field, const FieldValue& value) {
    // z starts at its present value, so `[1, 2]` leaves it alone, while a plain 5 sets all three
    // to 5.
    float numbers[3] = {0, 0, field.z};
    ReadNumbers(numbers, 2, value.json);
    field = {numbers[0], numbers[1], numbers[2]};
}

void ReadField(Vec4& field, const FieldValue& value) {
    float numbers[4] = {};
    ReadNumbers(numbers, 4, value.json);
    field = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadField(Quat& field, const FieldValue& value) {
    Vec3 degrees{0};
    value.json.IsArray() ? ReadField(degrees, value) : ReadField(degrees.z, value);
    field = FromEuler(degrees);
}

void ReadField(Color& field, const FieldValue& value) {
    const Json& json = value.json;
    if (!json.IsArray()) {
        const std::optional<Color> colour = Color::Parse(json.ToString());
        if (!colour) json.Reject(json.ToString() + " is no colour");
        field = *colour;
    } else if (json.Count() == 2) {
        // For `["#ff0000", 0.5]` the colour is read first, then its alpha is replaced with 0.5.
        ReadField(field, value.With(json[0]));
        field.a = json[1].ToFloat();
    } else {
        float channels[4] = {1, 1, 1, 1};
        ReadNumbers(channels, 3, json);
        field = {channels[0], channels[1], channels[2], channels[3]};
    }
}

void ReadField(Curve& field, const FieldValue& value) {
    const Json& json = value.json;
    if (!json.IsArray()) {
        const std::optional<Curve> curve =
            json.IsNumber() ? Curve::Constant(json.ToFloat()) : Curve::Named(json.ToString());
        if (!curve) json.Reject(json.ToString() + " is no curve");
        field = *curve;
        return;
    }
    std::vector<Curve::Key> keys;
    bool hasTangents = false;
    for (const Json& key : json.Values()) {
        float numbers[4] = {};
        if (key.IsArray()) {
            ReadNumbers(numbers, 2, key);
            hasTangents |= key.Count() > 2;
        } else {
            // A plain value gets its time from its place: [0, 5, 1] puts keys at 0, 0.5 and 1. A
            // single value lands at 0, since the divisor is at least 1.
            numbers[0] = static_cast<float>(keys.size()) / static_cast<float>(std::max(json.Count() - 1, 1));
            numbers[1] = key.ToFloat();
        }
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::time)) json.Reject("a curve's keys must be in time order");
    // One key with tangents makes the whole curve use the written ones, and keys without them
    // count as 0.
    field = hasTangents ? Curve{keys} : Curve::Through(keys);
}

void ReadField(LayerMask& field, const FieldValue& value) {
    field = {};
    for (const FieldValue& element : value.Elements()) {
        const std::string name = element.json.ToString();
        field = field | (name == "all" ? LayerMask::All() : LayerMask::Of({name}));
    }
}

// Names are tried before numbers, and the values are joined bitwise: entries worth 1 and 4 give 5.
// An empty list gives 0.
int ReadEnum(std::span<const EnumEntry> entries, const FieldValue& value) {
    int bits = 0;
    for (const FieldValue& element : value.Elements()) {
        const std::string name = element.json.ToString();
        const auto entry = std::ranges::find(entries, name, &EnumEntry::name);
        const std::optional<int> number = entry != entries.end() ? entry->value : TryParseInt(name);
        if (!number) element.json.Reject(Format("\"{}\" is not one of this field's values", name));
        bits |= *number;
    }
    return bits;
}

void CopyField(Json& to, const Json& from, const Remap&) { to = from.Clone(); }
