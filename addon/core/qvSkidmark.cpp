/*
 * Keeps skid sections in a fixed ring and turns them into one mesh of quads. Awake sizes the ring
 * and finds or adds the mesh filter, and until then AddSkidMark refuses marks. A caller chains a
 * trail by passing each returned index back as lastIndex, with -1 starting a new trail. Adding
 * only stores a section and sets a flag; the late step then rebuilds the mesh once, however many
 * marks the frame brought.
 */
#include "addon/core/qvSkidmark.h"

#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>

using namespace engine;

void qvSkidmark::Awake() {
    // At takes indices modulo maxMarks, so zero would divide by zero.
    if (maxMarks < 1) {
        Debug::LogWarning("qvSkidmark: '{}' asks for {} marks; it keeps 1", GetGameObject().GetName(), maxMarks);
        maxMarks = 1;
    }
    skidmarks.assign(static_cast<std::size_t>(maxMarks), SkidmarkSection{});
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr) {
        filter = &GetGameObject().AddComponent<MeshFilter>();
    }
    meshFilter = Ref<MeshFilter>(filter);
    mesh = Ref<Mesh>(&filter->GetMesh());
}

void qvSkidmark::Start() {
    // The vertices are world positions.
    GetTransform().SetPositionAndRotation(Vector3::zero, Quaternion::identity);
}

// Maps a running mark number to its slot: with maxMarks 4, mark 10 lies in slot 2, where mark 6
// was.
qvSkidmark::SkidmarkSection& qvSkidmark::At(int index) {
    return skidmarks[static_cast<std::size_t>(index % maxMarks)];
}

int qvSkidmark::AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex) {
    if (skidmarks.empty()) {
        return -1;
    }
    intensity = std::min(intensity, 1.0f);
    // A negative intensity stores nothing, and the -1 returned makes the caller's next mark start
    // a new trail.
    if (intensity < 0.0f) {
        return -1;
    }
    // minDistance is compared with the squared distance, so 0.25 stands for 0.5 units. Too short a
    // move returns the old index, and the trail continues from the same section.
    if (lastIndex > 0 && (pos - At(lastIndex).pos).sqrMagnitude() < minDistance) {
        return lastIndex;
    }
    // Once the ring is full this overwrites the oldest section.
    SkidmarkSection& current = At(numMarks);
    current.pos = pos + normal * groundOffset;
    current.normal = normal;
    current.intensity = intensity;
    current.lastIndex = lastIndex;
    if (lastIndex != -1) {
        SkidmarkSection& last = At(lastIndex);
        // The cross product points sideways across the trail: moving along +z on ground facing +y
        // gives -x, so a markWidth of 0.2 puts posl 0.1 towards -x. A near-zero result collapses
        // both edges onto the centre.
        Vector3 dir = Vector3::Cross(current.pos - last.pos, normal);
        dir = dir.magnitude() > 1e-5f ? dir.normalized() : Vector3::zero;
        Vector3 halfWidth = dir * (markWidth * 0.5f);
        current.posl = current.pos + halfWidth;
        current.posr = current.pos - halfWidth;
        current.tangent = Vector4(dir.x, dir.y, dir.z, 1.0f);
        if (last.lastIndex == -1) {
            // A trail's first section gets its edges from the direction to the second; they lie across its own
            // position, so the first quad has an area.
            last.tangent = current.tangent;
            last.posl = last.pos + halfWidth;
            last.posr = last.pos - halfWidth;
        }
    }
    updated = true;
    // Returns the running number, not the slot, so RebuildMesh can tell how old a predecessor is.
    return numMarks++;
}

void qvSkidmark::LateUpdate() {
    if (!updated) {
        return;
    }
    updated = false;
    RebuildMesh();
}

void qvSkidmark::RebuildMesh() {
    Mesh* target = mesh.Resolve();
    if (target == nullptr) {
        return;
    }
    target->Clear();
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    // Until the ring has filled, only the first numMarks slots hold sections.
    const int count = std::min(numMarks, maxMarks);
    for (int i = 0; i < count; ++i) {
        const SkidmarkSection& current = skidmarks[static_cast<std::size_t>(i)];
        // A quad needs its predecessor still in the ring.
        if (current.lastIndex == -1 || current.lastIndex <= numMarks - maxMarks) {
            continue;
        }
        const SkidmarkSection& last = At(current.lastIndex);
        // Skipped sections add no vertices, so the base comes from the vertex count and not from i
        // * 4.
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {last.posl, last.posr, current.posl, current.posr});
        normals.insert(normals.end(), {last.normal, last.normal, current.normal, current.normal});
        tangents.insert(tangents.end(), {last.tangent, last.tangent, current.tangent, current.tangent});
        // Intensity travels in the alpha, so a quad blends from the older section's strength to
        // the newer one's.
        const Color lastColor(0.0f, 0.0f, 0.0f, last.intensity);
        const Color currentColor(0.0f, 0.0f, 0.0f, current.intensity);
        colors.insert(colors.end(), {lastColor, lastColor, currentColor, currentColor});
        uv.insert(uv.end(), {Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f)});
        // The two triangles share the edge between the older right and newer left corners: base 4
        // gives 4, 6, 5 and 6, 7, 5.
        triangles.insert(triangles.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
    }
    target->SetVertices(std::move(vertices));
    target->SetNormals(std::move(normals));
    target->SetTangents(std::move(tangents));
    target->SetColors(std::move(colors));
    target->SetUV(std::move(uv));
    target->SetTriangles(std::move(triangles));
}

void qvSkidmark::Describe(TypeTable<qvSkidmark>& table) {
    table.Base<qvBehaviour>();
    table.Field("maxMarks", &qvSkidmark::maxMarks);
    table.Field("markWidth", &qvSkidmark::markWidth);
    table.Field("groundOffset", &qvSkidmark::groundOffset);
    table.Field("minDistance", &qvSkidmark::minDistance);
    table.Field("meshFilter", &qvSkidmark::meshFilter);
    table.Field("numMarks", &qvSkidmark::numMarks);
    table.Field("updated", &qvSkidmark::updated);
}
