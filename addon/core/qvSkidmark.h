#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <vector>

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

// Skid marks of one kind of ground: a ring of mark sections, each joined to the one before it in its trail,
// drawn as one mesh of quads in world space. Lives on its own object (made by a qvSkidmarkManager) with a
// MeshFilter and a MeshRenderer whose material shows the vertex colour's alpha. The mesh is rebuilt in the late
// step of a frame in which marks were added.
class qvSkidmark : public qvBehaviour {
public:
    struct SkidmarkSection {
        engine::Vector3 pos;
        engine::Vector3 normal;
        engine::Vector4 tangent;
        engine::Vector3 posl;  // left edge
        engine::Vector3 posr;  // right edge
        float intensity = 0.0f;
        int lastIndex = -1;  // the previous section of the same trail; -1 starts a trail
    };

    int maxMarks = 1024;                     // ring size
    float markWidth = 0.325f;                // meters
    float groundOffset = 0.02f;              // lift above the ground along its normal
    float minDistance = 0.05f;               // squared meters between two sections of one trail
    std::vector<SkidmarkSection> skidmarks;  // the ring, made in the creation step
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::Mesh> mesh;
    int numMarks = 0;      // sections added so far; the ring slot is numMarks modulo maxMarks
    bool updated = false;  // the mesh is rebuilt in the late step

    // Adds a section after `lastIndex` (-1 starts a trail) and returns its index, to pass as `lastIndex` next
    // time; a section too close to the previous one is not added and `lastIndex` comes back; a negative
    // intensity adds nothing and returns -1.
    virtual int AddSkidMark(engine::Vector3 pos, engine::Vector3 normal, float intensity, int lastIndex);

    static void Describe(engine::TypeTable<qvSkidmark>& table);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    [[nodiscard]] SkidmarkSection& At(int index);
    void RebuildMesh();
};
