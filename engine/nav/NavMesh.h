#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where a navigation-mesh query met the mesh.
struct NavMeshHit {
    Vector3 position;       // on the mesh
    float distance = 0.0f;  // meters from the queried point
    int mask = 0;           // area bit of the polygon found (1 << area)
};

// How the mesh is cut from the scene's geometry. Meters and degrees; the defaults fit a human-sized character.
struct NavMeshBuildSettings {
    float cellSize = 0.5f;        // horizontal voxel size
    float cellHeight = 0.2f;      // vertical voxel size
    float agentHeight = 2.0f;     // clearance a walkable spot needs
    float agentRadius = 0.5f;     // walls and drops are kept this far away
    float agentMaxClimb = 0.4f;   // steps up to this height are walked
    float agentMaxSlope = 45.0f;  // steeper surfaces are not walkable
    LayerMask layers{~0};         // layers whose static colliders are walkable geometry
};

// The navigation mesh of the active scene: built with Recast from the static geometry (enabled, solid colliders
// without a rigid body on active objects) and queried through Detour. The scene's mesh is built the first time
// it is asked for after the scene loaded, so scenes that never ask pay nothing; a build of the same scene with
// the same geometry and settings is reused from a cache that lasts for the process. Every walkable polygon is in
// area 0 (mask bit 1).
//
// One per engine, added to the running engine when first used; game code calls the static functions.
class NavMesh final : public EngineSystem {
public:
    static constexpr int AllAreas = -1;
    static constexpr int kWalkableArea = 0;

    NavMesh();
    ~NavMesh() override;
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    [[nodiscard]] static NavMesh& Get();

    // The nearest point on the mesh within maxDistance (meters, straight line) of `position`, on the areas of
    // areaMask (bit i for area i; AllAreas for every one). Empty when there is none, or no mesh at all.
    [[nodiscard]] static std::optional<NavMeshHit> SamplePosition(Vector3 position, float maxDistance, int areaMask);
    // The corners of a walkable path from `from` to `to` (both snapped to the mesh within 2 m up and down and
    // 1 m sideways), first corner at the start, last at the end. Empty when either end is off the mesh or no path
    // joins them; a partial path ends where the mesh stops short of `to`.
    [[nodiscard]] static std::vector<Vector3> CalculatePath(Vector3 from, Vector3 to, int areaMask);

    // Builds the active scene's mesh now, or takes it from the cache. Called by the queries when the active
    // scene changed since the last build; call it after making geometry in code.
    void BuildForActiveScene();
    // Forgets the mesh; the next query builds again.
    void Clear();

    [[nodiscard]] bool HasMesh() const;
    [[nodiscard]] int GetPolygonCount() const;
    // Whether the last build was taken from the cache.
    [[nodiscard]] bool WasLastBuildCached() const { return lastBuildCached_; }

    NavMeshBuildSettings settings;

private:
    struct Detour;

    void EnsureBuiltForActiveScene();

    std::unique_ptr<Detour> detour_;
    std::optional<int> builtSceneHandle_;
    bool lastBuildCached_ = false;
};

}  // namespace engine
