/*
 * Holds at most one entry per bone, in the order the bones were first set, and converts the map to
 * and from a data object. Both setters go through FindOrAdd and clear the other kind of target, so
 * an entry they fill has a transform or a path, not both. Reading uses the same setters and
 * therefore keeps the same rule.
 */
#include "engine/anim/HumanBoneMap.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

void HumanBoneMap::SetTransform(HumanBodyBones bone, Ref<Transform> transform) {
    Entry& entry = FindOrAdd(bone);
    entry.transform = transform;
    // A path left here would be written out by Write once the transform stopped resolving.
    entry.path.clear();
}

void HumanBoneMap::SetPath(HumanBodyBones bone, std::string path) {
    Entry& entry = FindOrAdd(bone);
    entry.transform = {};
    entry.path = std::move(path);
}

void HumanBoneMap::Remove(HumanBodyBones bone) {
    std::erase_if(entries_, [bone](const Entry& entry) { return entry.bone == bone; });
}

const HumanBoneMap::Entry* HumanBoneMap::FindEntry(HumanBodyBones bone) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [bone](const Entry& entry) { return entry.bone == bone; });
    return it != entries_.end() ? &*it : nullptr;
}

// The reference points into entries_ and is good only until the next add or removal, so callers
// fill the entry at once and do not keep it.
HumanBoneMap::Entry& HumanBoneMap::FindOrAdd(HumanBodyBones bone) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [bone](const Entry& entry) { return entry.bone == bone; });
    if (it != entries_.end()) {
        return *it;
    }
    Entry entry;
    entry.bone = bone;
    entries_.push_back(entry);
    return entries_.back();
}

bool FieldCodec<HumanBoneMap>::Read(const Value& v, HumanBoneMap& out, FieldContext& ctx) {
    if (!v.IsObject()) {
        return codec_detail::Fail(ctx, "an object of bone names", v);
    }
    // Filled apart from the output, so a bad name or target halfway through leaves the caller's
    // map as it was.
    HumanBoneMap map;
    for (const auto& [name, target] : v.AsMembers()) {
        std::optional<HumanBodyBones> bone = ParseHumanBoneName(name);
        if (!bone) {
            ctx.error = "'" + name + "' is not a humanoid bone name";
            return false;
        }
        // A string is stored as a path without being looked up; any other kind of value goes to
        // the Ref codec, which accepts or refuses it.
        if (target.IsString()) {
            map.SetPath(*bone, target.AsString());
            continue;
        }
        Ref<Transform> transform;
        if (!FieldCodec<Ref<Transform>>::Read(target, transform, ctx)) {
            // Puts the bone in front of the inner message, so the error tells which member failed.
            ctx.error = name + ": " + ctx.error;
            return false;
        }
        map.SetTransform(*bone, transform);
    }
    out = std::move(map);
    return true;
}

Value FieldCodec<HumanBoneMap>::Write(const HumanBoneMap& value, FieldContext& ctx) {
    Value members = Value::MakeObject();
    for (const HumanBoneMap::Entry& entry : value.GetEntries()) {
        std::string name(GetHumanBoneName(entry.bone));
        // Mirrors Read: a transform that resolves takes the reference form, anything else the
        // string form.
        if (entry.transform.IsValid()) {
            members.Set(name, FieldCodec<Ref<Transform>>::Write(entry.transform, ctx));
        } else {
            members.Set(name, Value(entry.path));
        }
    }
    return members;
}

}  // namespace engine
