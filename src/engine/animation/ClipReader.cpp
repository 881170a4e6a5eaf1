#include "engine/animation/ClipReader.h"

#include <algorithm>

#include "engine/animation/GraphSyntax.h"
#include "engine/core/Lists.h"
#include "engine/scene/FieldValue.h"

namespace {

constexpr int kDeepestExtension = 32;

const std::map<std::string, std::vector<BoneChannel>> kNumberChannels = {
    {"rot", {BoneChannel::Rotation}}, {"x", {BoneChannel::X}},
    {"y", {BoneChannel::Y}},          {"sx", {BoneChannel::ScaleX}},
    {"sy", {BoneChannel::ScaleY}},    {"scale", {BoneChannel::ScaleX, BoneChannel::ScaleY}},
    {"alpha", {BoneChannel::Alpha}}};

Ease ReadEase(const Json& name) {
    const std::optional<Ease> ease = EaseNamed(name.ToString());
    if (!ease) name.Reject("unknown ease: " + name.ToString());
    return *ease;
}

float ReadTime(const Json& entry, float earliest) {
    if (!entry.IsArray() || entry.Count() == 0 || !entry[0].IsNumber()) entry.Reject("a key is [time, ...]");
    if (entry[0].ToFloat() < earliest) entry.Reject("keys must be in time order, from 0 on");
    return entry[0].ToFloat();
}

bool IsEvent(const Json& item) { return item.IsString() && Contains(item.ToString(), "("); }

ClipEvent ReadEvent(const Json& item, float time) {
    const std::string text = item.ToString();
    if (!text.ends_with(')')) item.Reject("an event is Name(argument), in quotes if it has a comma");
    const size_t open = text.find('(');
    const std::string argument = text.substr(open + 1, text.size() - open - 2);
    ClipEvent event{time, text.substr(0, open), nullptr};
    if (const std::optional<int> number = TryParseInt(argument)) {
        event.argument = *number;
    } else if (!argument.empty()) {
        event.argument = argument;
    }
    return event;
}

float LastTime(const AnimationClip& clip) {
    float last = clip.events.empty() ? 0 : clip.events.back().time;
    for (const ClipTrack& track : clip.tracks) last = std::max(last, track.keys.back().time);
    return last;
}

void CloseLoop(AnimationClip& clip) {
    for (ClipTrack& track : clip.tracks) {
        const ClipKey first = track.keys.front();
        if (track.keys.back().time < clip.length) track.keys.push_back({clip.length, first.value, first.ease});
    }
}

}  // namespace

ClipReader::ClipReader(const Json& source, AnimationGraph& graph)
    : limbs_(source.Get("limbs")), poses_(source.Get("poses")), clips_(source.Get("clips")), graph_(graph) {}

void ClipReader::ReadAll() {
    for (const auto& [goal, bones] : AsEntries(limbs_)) {
        if (!bones.IsArray() || bones.Count() != 3) bones.Reject("a limb is [upper, lower, end]");
        graph_.limbs.push_back({BoneIndex(goal), bones[0].ToString(), bones[1].ToString(), bones[2].ToString()});
    }
    for (const auto& [name, written] : AsEntries(clips_)) graph_.clips[name] = ReadClip(name, written);
}

AnimationClip ClipReader::ReadClip(const std::string& name, const Json& written) {
    const Json source = WithInherited(written, 0);
    const Ease ease = ReadEase(source.Get("ease", "smooth"));
    AnimationClip clip;
    clip.name = name;
    clip.loop = source.Get("loop", false).ToBool();

    Tracks tracks = ReadKeys(source.Get("keys"), ease, clip.events);
    for (const auto& [bone, keys] : AsEntries(source.Get("tracks"))) {
        for (auto& [slot, own] : ReadBoneTrack(bone, keys, ease)) tracks[slot] = std::move(own);
    }
    for (auto& [slot, keys] : tracks) clip.tracks.push_back({slot, std::move(keys)});

    clip.length = source.ContainsKey("length") ? source["length"].ToFloat() : LastTime(clip);
    if (!clip.events.empty() && clip.events.back().time > clip.length) written.Reject("an event lies past the end");
    if (clip.loop) CloseLoop(clip);
    return clip;
}

Json ClipReader::WithInherited(const Json& clip, int depth) const {
    CheckKeys(clip, {"extends", "length", "loop", "ease", "keys", "tracks"});
    Json merged = Json::Object();
    if (const Json base = clip.Get("extends"); !base.IsNull()) {
        if (!clips_.ContainsKey(base.ToString())) base.Reject("unknown clip: " + base.ToString());
        if (depth >= kDeepestExtension) base.Reject("the clip extends itself");
        merged = WithInherited(clips_[base.ToString()], depth + 1);
    }
    for (const auto& [key, value] : AsEntries(clip)) merged.Set(key, value);
    return merged;
}

ClipReader::Tracks ClipReader::ReadKeys(const Json& keys, Ease usualEase, std::vector<ClipEvent>& events) {
    std::vector<PoseKey> poseKeys;
    Tracks tracks;
    PoseKey key{0, {}, usualEase};
    for (const Json& entry : AsList(keys)) {
        key.time = ReadTime(entry, key.time);
        key.ease = usualEase;
        if (!ReadKeyItems(entry, key, events)) continue;
        poseKeys.push_back(key);
        for (const auto& [slot, value] : key.values) tracks.try_emplace(slot);
    }
    for (auto& [slot, track] : tracks) {
        for (const PoseKey& pose : poseKeys) {
            const auto found = pose.values.find(slot);
            track.push_back({pose.time, std::nullopt, pose.ease});
            if (found != pose.values.end()) track.back().value = found->second;
        }
    }
    return tracks;
}

bool ClipReader::ReadKeyItems(const Json& entry, PoseKey& key, std::vector<ClipEvent>& events) {
    const size_t eventsBefore = events.size();
    std::optional<Values> posed;
    Values overrides;
    for (int i = 1; i < entry.Count(); ++i) {
        const Json item = entry[i];
        if (item.IsObject()) {
            AddBones(item, overrides, 0);
        } else if (IsEvent(item)) {
            events.push_back(ReadEvent(item, key.time));
        } else if (const std::optional<Ease> ease = EaseNamed(item.ToString())) {
            key.ease = *ease;
        } else {
            AddPose(item, posed ? *posed : posed.emplace(), 0);
        }
    }
    if (posed) key.values = *posed;
    for (const auto& [slot, value] : overrides) key.values[slot] = value;
    const auto eventCount = static_cast<int>(events.size() - eventsBefore);
    return eventCount == 0 || eventCount < entry.Count() - 1;
}

ClipReader::Tracks ClipReader::ReadBoneTrack(const std::string& bone, const Json& keys, Ease usualEase) {
    Tracks tracks;
    float time = 0;
    for (const Json& entry : AsList(keys)) {
        time = ReadTime(entry, time);
        if (entry.Count() < 2 || entry.Count() > 3)
            entry.Reject("a track's key is [time, value] or [time, value, ease]");
        const Ease ease = entry.Count() > 2 ? ReadEase(entry[2]) : usualEase;
        Values values;
        AddBone(bone, entry[1], values);
        for (const auto& [slot, value] : values) tracks[slot].push_back({time, value, ease});
    }
    return tracks;
}

void ClipReader::AddPose(const Json& name, Values& values, int depth) {
    const Json pose = poses_.Get(name.ToString());
    if (pose.IsNull() && name.ToString() != "rest") name.Reject("unknown pose or ease: " + name.ToString());
    if (depth >= kDeepestExtension) name.Reject("the pose extends itself");
    AddBones(pose, values, depth);
}

void ClipReader::AddBones(const Json& pose, Values& values, int depth) {
    for (const Json& base : AsList(pose.Get("extends"))) AddPose(base, values, depth + 1);
    for (const auto& [bone, written] : AsEntries(pose)) {
        if (bone != "extends") AddBone(bone, written, values);
    }
}

void ClipReader::AddBone(const std::string& name, const Json& written, Values& values) {
    const size_t bone = BoneIndex(name);
    const auto set = [&](BoneChannel channel, float value) { values[SlotOf(bone, channel)] = value; };
    if (!written.IsObject()) {
        constexpr BoneChannel kInOrder[] = {BoneChannel::Rotation, BoneChannel::X, BoneChannel::Y};
        const std::vector<Json> numbers = AsList(written);
        if (Count(numbers) > Count(kInOrder)) written.Reject("expected [rotation, x, y]");
        for (int i = 0; i < Count(numbers); ++i) set(At(kInOrder, i), At(numbers, i).ToFloat());
        return;
    }
    for (const auto& [key, value] : written.Members()) {
        if (const auto found = kNumberChannels.find(key); found != kNumberChannels.end()) {
            for (const BoneChannel channel : found->second) set(channel, value.ToFloat());
        } else if (key == "shown") {
            set(BoneChannel::Shown, value.ToBool() ? 1.0f : 0.0f);
        } else if (key == "color") {
            Color color;
            ReadField(color, FieldValue{value});
            set(BoneChannel::Red, color.r);
            set(BoneChannel::Green, color.g);
            set(BoneChannel::Blue, color.b);
        } else {
            value.Reject("unknown channel: " + key);
        }
    }
}

size_t ClipReader::BoneIndex(const std::string& name) {
    if (IndexOf(graph_.bones, name) < 0) graph_.bones.push_back(name);
    return static_cast<size_t>(IndexOf(graph_.bones, name));
}
