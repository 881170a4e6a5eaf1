#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/AnimationGraph.h"

/// Turns the `poses` and `clips` of a graph's text into tracks, and lists the bones that they name.
class ClipReader {
public:
    ClipReader(const Json& source, AnimationGraph& graph);

    void ReadAll();

private:
    /// Only the slots that were written.
    using Values = std::map<size_t, float>;
    struct PoseKey {
        float time;
        Values values;
        Ease ease;
    };
    using Tracks = std::map<size_t, std::vector<ClipKey>>;

    AnimationClip ReadClip(const std::string& name, const Json& written);
    Json WithInherited(const Json& clip, int depth) const;
    Tracks ReadKeys(const Json& keys, Ease usualEase, std::vector<ClipEvent>& events);
    /// Applies the items of an entry to `key`, and tells whether the entry is a key and not just events.
    bool ReadKeyItems(const Json& entry, PoseKey& key, std::vector<ClipEvent>& events);
    Tracks ReadBoneTrack(const std::string& bone, const Json& keys, Ease usualEase);
    void AddPose(const Json& name, Values& values, int depth);
    void AddBones(const Json& pose, Values& values, int depth);
    void AddBone(const std::string& name, const Json& written, Values& values);
    size_t BoneIndex(const std::string& name);

    Json limbs_;
    Json poses_;
    Json clips_;
    AnimationGraph& graph_;
};
