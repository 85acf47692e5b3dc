/*
 * Holds water-disturbance settings in idle and swim pairs and lists them in ForEachField, the hook
 * through which the add-on's JSON loader fills a new asset. RegisterAssetLoader has to run before
 * such an asset can be loaded by name.
 */
#pragma once

#include "addon/core/qvScriptableObject.h"
#include "engine/core/RecordCodec.h"

// How a hero disturbs a water surface, idle and swimming. An asset ("<assets>/WaveInteractionData/<name>.json");
// kept for water surfaces that ripple around a swimmer: nothing reads it yet.
class qvWaveInteractionData final : public qvScriptableObject {
public:
    float idleRadius = 0.0f;
    float swimRadius = 0.0f;
    float idleWeight = 0.0f;
    float swimWeight = 0.0f;
    float idleVerticalWeight = 0.0f;
    float swimVerticalWeight = 0.0f;
    float idleShapeMultiplier = 0.0f;
    float swimShapeMultiplier = 0.0f;
    float idleShapeOffset = 0.0f;
    float swimShapeOffset = 0.0f;
    float idleVelocityOffset = 0.0f;
    float swimVelocityOffset = 0.0f;
    bool idleBoostLargeWaves = false;
    bool swimBoostLargeWaves = false;

    static void RegisterAssetLoader();

    // Self is deduced, so one list serves const and non-const objects alike. The strings are the
    // field names in the JSON files: renaming one breaks existing assets, and a new member has to
    // be added here to be loaded.
    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        // Inherited from qvScriptableObject; no base list is called here, so the field is named
        // directly.
        fn("toolbarIndex", self.toolbarIndex);
        fn("idleRadius", self.idleRadius);
        fn("swimRadius", self.swimRadius);
        fn("idleWeight", self.idleWeight);
        fn("swimWeight", self.swimWeight);
        fn("idleVerticalWeight", self.idleVerticalWeight);
        fn("swimVerticalWeight", self.swimVerticalWeight);
        fn("idleShapeMultiplier", self.idleShapeMultiplier);
        fn("swimShapeMultiplier", self.swimShapeMultiplier);
        fn("idleShapeOffset", self.idleShapeOffset);
        fn("swimShapeOffset", self.swimShapeOffset);
        fn("idleVelocityOffset", self.idleVelocityOffset);
        fn("swimVelocityOffset", self.swimVelocityOffset);
        fn("idleBoostLargeWaves", self.idleBoostLargeWaves);
        fn("swimBoostLargeWaves", self.swimBoostLargeWaves);
    }
};
