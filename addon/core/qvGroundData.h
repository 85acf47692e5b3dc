#pragma once

#include "addon/core/qvScriptableObject.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class PhysicMaterial;
}  // namespace engine
class qvSkidmark;

// The ground table of the add-on's wheels: per physics material, the friction, skid threshold, skid sound,
// smoke and skid marks of a wheel rolling on it. An asset ("<assets>/GroundData/<name>.json"); entry 0 is
// what any other ground counts as.
class qvGroundData final : public qvScriptableObject {
public:
    struct GroundFrictions {
        engine::Ref<engine::PhysicMaterial> physicsMaterial;
        float forwardStiffness = 1.0f;
        float sidewaysStiffness = 1.0f;
        float slip = 0.25f;  // smoothed slip above which the wheel skids
        float wheelDampingRate = 1.0f;
        float volume = 0.5f;  // skid sound volume
        engine::Ref<engine::GameObject> slipSmokePrefab;
        engine::Ref<engine::AudioClip> acSkid;
        engine::Ref<qvSkidmark> skidmark;  // the skid-mark drawer template of this ground

        template <typename Self, typename Fn>
        static void ForEachField(Self& self, Fn&& fn) {
            fn("physicsMaterial", self.physicsMaterial);
            fn("forwardStiffness", self.forwardStiffness);
            fn("sidewaysStiffness", self.sidewaysStiffness);
            fn("slip", self.slip);
            fn("wheelDampingRate", self.wheelDampingRate);
            fn("volume", self.volume);
            fn("slipSmokePrefab", self.slipSmokePrefab);
            fn("acSkid", self.acSkid);
            fn("skidmark", self.skidmark);
        }
    };

    std::vector<GroundFrictions> groundFrictions;

    // Entry `index`, or entry 0 for an index outside the table; nullptr for an empty table.
    [[nodiscard]] const GroundFrictions* GetEntry(int index) const;

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("toolbarIndex", self.toolbarIndex);
        fn("groundFrictions", self.groundFrictions);
    }

    // Lets scene data name ground tables. Start-up only.
    static void RegisterAssetLoader();
};

template <>
struct engine::FieldCodec<qvGroundData::GroundFrictions> {
    static bool Read(const Value& data, qvGroundData::GroundFrictions& out, FieldContext& ctx);
    static Value Write(const qvGroundData::GroundFrictions& value, FieldContext& ctx);
};
