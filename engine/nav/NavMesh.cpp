/*
 * Turns the active scene's walkable colliders into one list of world-space triangles, has Recast
 * cut it into polygons, and answers nearest-point and path queries on the single Detour tile made
 * from them. Each query first compares the active scene's handle with the one last built and
 * builds on a difference. A build always gathers the geometry, because its hash is the cache key,
 * but runs Recast only on a miss. The cache holds plain tile bytes for the whole process, while
 * the live mesh and its query object belong to one NavMesh and are replaced together. An empty
 * tile is a valid cached result and means there is no mesh.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>

namespace engine {

namespace {

// Size of the node pool of a path search; a search that runs out of nodes still yields a path to
// the best polygon it reached.
constexpr int kMaxQueryNodes = 4096;
// A longer corridor is cut at this count, and CalculatePath then treats it like any other partial
// path.
constexpr int kMaxPathPolygons = 512;
// Upper limit on the corners one path can return; findStraightPath stops when its buffer is full.
constexpr int kMaxPathCorners = 128;
// Detour's own limit per polygon (DT_VERTS_PER_POLYGON); tile creation refuses a larger value.
constexpr int kVertsPerPolygon = 6;
constexpr float kPathSnapHorizontal = 1.0f;  // meters around a path end that it may be moved onto the mesh
constexpr float kPathSnapVertical = 2.0f;

// The triangles of the scene's walkable geometry, in world space.
struct Geometry {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indices per triangle

    // Returns the new vertex's index: with two vertices stored, a third makes nine floats, and 9 /
    // 3 - 1 gives 2. Equal vertices are not merged.
    int AddVertex(Vector3 v) {
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
        return static_cast<int>(vertices.size() / 3) - 1;
    }
    void AddTriangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
    [[nodiscard]] int GetVertexCount() const { return static_cast<int>(vertices.size() / 3); }
    [[nodiscard]] int GetTriangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

Vector3 VertexAt(const Geometry& geometry, int index) {
    const std::size_t i = static_cast<std::size_t>(index) * 3;
    return {geometry.vertices[i], geometry.vertices[i + 1], geometry.vertices[i + 2]};
}

// Recast takes a triangle's normal as (b - a) x (c - a); it has to point away from the solid's centre.
void AddOutwardTriangle(Geometry& geometry, Vector3 solidCenter, int a, int b, int c) {
    const Vector3 pa = VertexAt(geometry, a);
    const Vector3 normal = Vector3::Cross(VertexAt(geometry, b) - pa, VertexAt(geometry, c) - pa);
    // From the solid's centre to the triangle's centroid, which for a convex solid such as a box
    // points out through the face.
    const Vector3 outward = (pa + VertexAt(geometry, b) + VertexAt(geometry, c)) / 3.0f - solidCenter;
    // A negative dot product means the normal points inwards, and swapping two corners reverses
    // it. For a box at the origin with half extents 1, corners 0, 2, 6 give the normal (4, 0, 0)
    // on the -x face; the dot product is -4, so they are stored as 0, 6, 2.
    if (Vector3::Dot(normal, outward) < 0.0f) {
        std::swap(b, c);
    }
    geometry.AddTriangle(a, b, c);
}

// A box (or the box around a sphere or capsule) as twelve triangles wound so their normals point outwards:
// Recast only walks on faces whose normal points up.
void AddBox(Geometry& geometry, Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    std::array<int, 8> corner{};
    for (int i = 0; i < 8; ++i) {
        // Bit 0 of the index picks the side in x, bit 1 in y and bit 2 in z, so corner 5 (binary
        // 101) lies at +x, -y, +z.
        const Vector3 local{(i & 1) != 0 ? halfExtents.x : -halfExtents.x,
                            (i & 2) != 0 ? halfExtents.y : -halfExtents.y,
                            (i & 4) != 0 ? halfExtents.z : -halfExtents.z};
        corner[static_cast<std::size_t>(i)] = geometry.AddVertex(center + rotation * local);
    }
    // Each face as four corner indices (by bit pattern) around it.
    constexpr std::array<std::array<int, 4>, 6> kFaces{{
        {0, 2, 6, 4},
        {1, 5, 7, 3},  // -x, +x
        {0, 4, 5, 1},
        {2, 3, 7, 6},  // -y, +y
        {0, 1, 3, 2},
        {4, 6, 7, 5},  // -z, +z
    }};
    // Neighbours in a face's list differ in one bit and so share an edge, which lets the diagonal
    // from entry 0 to entry 2 split the face into two triangles. The direction around the face
    // does not matter, as AddOutwardTriangle corrects it.
    for (const std::array<int, 4>& face : kFaces) {
        const auto at = [&](int k) { return corner[static_cast<std::size_t>(face[static_cast<std::size_t>(k)])]; };
        AddOutwardTriangle(geometry, center, at(0), at(1), at(2));
        AddOutwardTriangle(geometry, center, at(0), at(2), at(3));
    }
}

// Mesh triangles keep the winding they come with: unlike a box, a mesh need not have a centre that
// its faces point away from.
void AddMesh(Geometry& geometry, const MeshCollider& mesh) {
    if (!mesh.HasValidMesh()) {
        return;
    }
    const Transform& transform = mesh.GetTransform();
    // Has to be read before the vertices are added: the mesh counts its indices from 0, the shared
    // list does not. With 8 vertices already stored, triangle 0, 1, 2 becomes 8, 9, 10.
    const int first = geometry.GetVertexCount();
    for (const Vector3 v : mesh.GetVertices()) {
        geometry.AddVertex(transform.TransformPoint(v));
    }
    const std::vector<int>& triangles = mesh.GetTriangles();
    // The bound i + 2 skips an incomplete triple at the end and also copes with an empty list.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        geometry.AddTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
    }
}

// Colliders with a rigid body are left out because they can move after the build while the mesh
// stays as it was. The layer test needs the collider's bit in the mask: layer 3 needs the bit of
// value 8.
bool IsWalkableGeometry(const Collider& collider, LayerMask layers) {
    return collider.IsActiveAndEnabled() && !collider.IsTrigger() && collider.GetAttachedRigidbody() == nullptr &&
           (layers.value & (1 << collider.GetGameObject().GetLayer())) != 0;
}

// The order in which colliders are found decides the order of vertices and triangles, and so the
// cache key too.
Geometry GatherGeometry(LayerMask layers) {
    Geometry geometry;
    for (const Collider* collider : FindObjectsOfType<Collider>()) {
        if (!IsWalkableGeometry(*collider, layers)) {
            continue;
        }
        // Meshes go in triangle by triangle, so they are taken out before the shape code below,
        // which reduces everything to a box.
        if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
            AddMesh(geometry, *mesh);
            continue;
        }
        const WorldShape shape = collider->GetWorldShape();
        if (shape.kind == ShapeKind::Box) {
            AddBox(geometry, shape.center, shape.rotation, shape.halfExtents);
        } else {
            // These bounds are aligned to the world axes, hence the identity rotation. A sphere of
            // radius 1 becomes a cube with 2 m sides, and a tilted capsule blocks more room than
            // it fills.
            const Bounds bounds = shape.GetBounds();
            AddBox(geometry, bounds.center, Quaternion::identity, bounds.extents);
        }
    }
    return geometry;
}

// FNV-1a over the bytes: the cache key of a build.
std::uint64_t HashBytes(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        // The unsigned product wraps modulo 2^64, as FNV expects. The running hash comes in as a
        // parameter, so several blocks can be chained into one key.
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    return hash;
}

// The key is built from the raw bytes of the floats, so the smallest change in a position or
// setting leads to a new build.
std::string MakeCacheKey(const std::string& sceneName, const Geometry& geometry, const NavMeshBuildSettings& s) {
    std::uint64_t hash = 14695981039346656037ull;
    hash = HashBytes(hash, geometry.vertices.data(), geometry.vertices.size() * sizeof(float));
    hash = HashBytes(hash, geometry.triangles.data(), geometry.triangles.size() * sizeof(int));
    // Every setting that shapes the tile has to be hashed, here or with the layers below; one left
    // out would let a changed value return the old tile.
    const std::array<float, 6> numbers{s.cellSize,    s.cellHeight,    s.agentHeight,
                                       s.agentRadius, s.agentMaxClimb, s.agentMaxSlope};
    hash = HashBytes(hash, numbers.data(), sizeof(numbers));
    const int layerBits = s.layers.value;
    hash = HashBytes(hash, &layerBits, sizeof(layerBits));
    return sceneName + "#" + std::to_string(hash);
}

// Finished Detour tile data by cache key. It outlives engines on purpose: tests make an engine per test and load
// the same scenes again and again, and a scene's build costs far more than a copy of its data.
std::map<std::string, std::vector<unsigned char>>& GetBuildCache() {
    // Entries are never removed, so each distinct combination of geometry and settings keeps its
    // tile until the process ends.
    static std::map<std::string, std::vector<unsigned char>> cache;
    return cache;
}

// The Recast intermediate results of one build, freed together.
struct RecastBuild {
    // False turns off Recast's logging and timers.
    rcContext context{false};
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polygons = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();

    RecastBuild() = default;
    // The raw pointers are freed in the destructor, so a copy would free them twice.
    RecastBuild(const RecastBuild&) = delete;
    RecastBuild& operator=(const RecastBuild&) = delete;
    ~RecastBuild() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }
};

// Converts the settings from meters to the voxel counts Recast works in. Height and radius round
// up and climb rounds down, so rounding never grants the agent more than it can do: a height of
// 2.1 with 0.2 m cells becomes 11 cells, not 10.
rcConfig MakeConfig(const NavMeshBuildSettings& s, const Geometry& geometry) {
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentMaxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    // In cells: how far a simplified outline may stray from the voxel edge, 0.65 m with 0.5 m
    // cells.
    config.maxSimplificationError = 1.3f;
    // Region sizes count cells, so with 0.5 m cells an isolated patch under 64 cells, or 16 square
    // meters, is dropped.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = kVertsPerPolygon;
    config.detailSampleDist = s.cellSize * 6.0f;
    config.detailSampleMaxError = s.cellHeight;
    // The grid size is derived from these bounds, so they come first; 100 m at 0.5 m per cell
    // gives 200 cells.
    rcCalcBounds(geometry.vertices.data(), geometry.GetVertexCount(), config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// Regions are cut by monotone partitioning rather than the watershed: the levels are wide open ground with boxes
// on it, where the watershed's rounder polygons buy nothing and its distance field doubles the build time.
bool BuildPolygons(RecastBuild& build, const rcConfig& config, const Geometry& geometry) {
    rcContext* ctx = &build.context;
    if (!rcCreateHeightfield(ctx, *build.solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch)) {
        return false;
    }
    // Marking only sets the triangles that are flat enough, so all must start as not walkable.
    // Steep ones are still rasterized and act as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.GetTriangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(ctx, config.walkableSlopeAngle, geometry.vertices.data(), geometry.GetVertexCount(),
                            geometry.triangles.data(), geometry.GetTriangleCount(), areas.data());
    if (!rcRasterizeTriangles(ctx, geometry.vertices.data(), geometry.GetVertexCount(), geometry.triangles.data(),
                              areas.data(), geometry.GetTriangleCount(), *build.solid, config.walkableClimb)) {
        return false;
    }
    // This filter can make spans walkable again, such as low steps, while the next two only take
    // walkability away. Run after them, it could bring back spans they had ruled out.
    rcFilterLowHangingWalkableObstacles(ctx, config.walkableClimb, *build.solid);
    rcFilterLedgeSpans(ctx, config.walkableHeight, config.walkableClimb, *build.solid);
    rcFilterWalkableLowHeightSpans(ctx, config.walkableHeight, *build.solid);
    // Each stage reads what the one before it wrote, and the chain stops at the first failure.
    // Eroding by the agent's radius comes before the regions are cut, so that later queries can
    // treat the agent as a point.
    return rcBuildCompactHeightfield(ctx, config.walkableHeight, config.walkableClimb, *build.solid, *build.compact) &&
           rcErodeWalkableArea(ctx, config.walkableRadius, *build.compact) &&
           rcBuildRegionsMonotone(ctx, *build.compact, 0, config.minRegionArea, config.mergeRegionArea) &&
           rcBuildContours(ctx, *build.compact, config.maxSimplificationError, config.maxEdgeLen, *build.contours) &&
           rcBuildPolyMesh(ctx, *build.contours, config.maxVertsPerPoly, *build.polygons) &&
           rcBuildPolyMeshDetail(ctx, *build.polygons, *build.compact, config.detailSampleDist,
                                 config.detailSampleMaxError, *build.detail);
}

// Recast marks walkable polygons with its own area id; the mesh keeps them in area 0 with the matching flag bit.
void AssignAreas(rcPolyMesh& polygons) {
    for (int i = 0; i < polygons.npolys; ++i) {
        // Read before the area is overwritten, because the flag below depends on it too.
        const bool walkable = polygons.areas[i] == RC_WALKABLE_AREA;
        polygons.areas[i] = walkable ? static_cast<unsigned char>(NavMesh::kWalkableArea) : RC_NULL_AREA;
        // The flag is what query filters test, and bit 0 for area 0 lets an area mask serve
        // directly as a filter. Recast's own id, 63, would not fit in 16 flag bits. RC_NULL_AREA
        // is 0 as well, so only the flag tells the two kinds apart.
        polygons.flags[i] = walkable ? static_cast<unsigned short>(1u << NavMesh::kWalkableArea) : 0;
    }
}

// The Detour tile data of the geometry; empty when nothing walkable came out.
std::vector<unsigned char> BuildTileData(const Geometry& geometry, const NavMeshBuildSettings& s) {
    // Without vertices there would be nothing to compute bounds from.
    if (geometry.GetTriangleCount() == 0) {
        return {};
    }
    const rcConfig config = MakeConfig(s, geometry);
    RecastBuild build;
    if (!BuildPolygons(build, config, geometry) || build.polygons->npolys == 0) {
        return {};
    }
    AssignAreas(*build.polygons);

    // Zeroing leaves out off-mesh connections and puts the tile at grid position 0, 0.
    dtNavMeshCreateParams params{};
    params.verts = build.polygons->verts;
    params.vertCount = build.polygons->nverts;
    params.polys = build.polygons->polys;
    params.polyAreas = build.polygons->areas;
    params.polyFlags = build.polygons->flags;
    params.polyCount = build.polygons->npolys;
    params.nvp = build.polygons->nvp;
    params.detailMeshes = build.detail->meshes;
    params.detailVerts = build.detail->verts;
    params.detailVertsCount = build.detail->nverts;
    params.detailTris = build.detail->tris;
    params.detailTriCount = build.detail->ntris;
    // Detour takes these three in meters, not in the voxel counts held by config.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, build.polygons->bmin);
    rcVcopy(params.bmax, build.polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // The bounding-volume tree lets box searches such as findNearestPoly skip most polygons.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Debug::LogError("NavMesh: the walkable geometry gave {} polygons and {} vertices, more than one mesh holds",
                        build.polygons->npolys, build.polygons->nverts);
        return {};
    }
    // Copied into a vector the cache can own; the original came from Detour's allocator and has to
    // go back through dtFree.
    std::vector<unsigned char> tile(data, data + size);
    dtFree(data);
    return tile;
}

// A polygon passes if it shares at least one flag bit with the mask. AllAreas (-1) becomes 0xffff,
// mask 1 admits area 0 alone, and mask 0 admits nothing.
dtQueryFilter MakeFilter(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

// Owns the live mesh and the query object that searches it. It may be destroyed after a failed
// Init, since both pointers start as null and Detour's free functions accept that.
struct NavMesh::Detour {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    int polygonCount = 0;

    Detour() = default;
    Detour(const Detour&) = delete;
    Detour& operator=(const Detour&) = delete;
    ~Detour() {
        // The query refers to the mesh, so it goes first.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    // Detour frees the data it is handed, so it gets its own copy of the cached tile.
    [[nodiscard]] bool Init(const std::vector<unsigned char>& tile) {
        const int size = static_cast<int>(tile.size());
        auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
        std::memcpy(data, tile.data(), tile.size());
        mesh = dtAllocNavMesh();
        // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds; after a failure it is
        // still ours to free.
        if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
            dtFree(data);
            return false;
        }
        query = dtAllocNavMeshQuery();
        if (dtStatusFailed(query->init(mesh, kMaxQueryNodes))) {
            return false;
        }
        // The cast selects the const overload of getTile, the one Detour makes public. The mesh
        // has a single tile, so its polygon count is the total.
        const dtMeshTile* first = static_cast<const dtNavMesh*>(mesh)->getTile(0);
        polygonCount = first != nullptr && first->header != nullptr ? first->header->polyCount : 0;
        return true;
    }
};

// Defined here, where Detour is a complete type, because the unique_ptr member needs that to
// destroy it.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

NavMesh& NavMesh::Get() {
    return Engine::Current().GetOrAddSystem<NavMesh>();
}

void NavMesh::BuildForActiveScene() {
    // Dropped first, so a build that ends early leaves no mesh rather than the previous scene's.
    detour_.reset();
    World& world = World::Current();
    // Recorded before the outcome is known, so a scene without walkable ground is not built again
    // on each query.
    builtSceneHandle_ = world.GetActiveScene().handle;
    const Geometry geometry = GatherGeometry(settings.layers);
    const std::string key = MakeCacheKey(world.GetActiveScene().name, geometry, settings);

    std::map<std::string, std::vector<unsigned char>>& cache = GetBuildCache();
    auto cached = cache.find(key);
    lastBuildCached_ = cached != cache.end();
    if (!lastBuildCached_) {
        cached = cache.emplace(key, BuildTileData(geometry, settings)).first;
    }
    if (cached->second.empty()) {
        return;
    }
    // Kept local until Init succeeds, so a non-null detour_ always has a working mesh and query.
    auto detour = std::make_unique<Detour>();
    if (!detour->Init(cached->second)) {
        Debug::LogError("NavMesh: Detour refused the mesh built for scene '{}'", world.GetActiveScene().name);
        return;
    }
    detour_ = std::move(detour);
}

// Resetting the handle is what makes the next query build; without it, queries would keep finding
// no mesh. Cached tiles stay, so unchanged geometry is not run through Recast again.
void NavMesh::Clear() {
    detour_.reset();
    builtSceneHandle_.reset();
}

// Does not start a build, so it is false until a query or an explicit build has run.
bool NavMesh::HasMesh() const {
    return detour_ != nullptr;
}

int NavMesh::GetPolygonCount() const {
    return detour_ != nullptr ? detour_->polygonCount : 0;
}

void NavMesh::EnsureBuiltForActiveScene() {
    // An empty handle differs from every scene's, so the first query builds. Geometry changed
    // within the same scene is not noticed here.
    if (builtSceneHandle_ != World::Current().GetActiveScene().handle) {
        BuildForActiveScene();
    }
}

std::optional<NavMeshHit> NavMesh::SamplePosition(Vector3 position, float maxDistance, int areaMask) {
    NavMesh& self = Get();
    self.EnsureBuiltForActiveScene();
    // Written as a negated comparison so that a NaN distance is rejected along with negative ones.
    // The finite check covers NaN, infinite coordinates and those too large to square.
    if (self.detour_ == nullptr || !(maxDistance >= 0.0f) || !std::isfinite(position.sqrMagnitude())) {
        return std::nullopt;
    }
    const dtQueryFilter filter = MakeFilter(areaMask);
    const std::array<float, 3> center{position.x, position.y, position.z};
    const std::array<float, 3> extents{maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    std::array<float, 3> nearest{};
    // Finding nothing in the box is not a failure to Detour, which then leaves the reference at 0,
    // so both are checked.
    if (dtStatusFailed(
            self.detour_->query->findNearestPoly(center.data(), extents.data(), &filter, &ref, nearest.data())) ||
        ref == 0) {
        return std::nullopt;
    }
    const Vector3 point = ToVector(nearest.data());
    const float distance = Vector3::Distance(point, position);
    // The search covers a box, whose corners lie farther away than maxDistance: with 1 m, a point
    // offset by 0.9 on each axis is in the box but about 1.56 m away.
    if (distance > maxDistance) {
        return std::nullopt;
    }
    unsigned char area = 0;
    self.detour_->mesh->getPolyArea(ref, &area);
    return NavMeshHit{point, distance, 1 << area};
}

std::vector<Vector3> NavMesh::CalculatePath(Vector3 from, Vector3 to, int areaMask) {
    NavMesh& self = Get();
    self.EnsureBuiltForActiveScene();
    if (self.detour_ == nullptr) {
        return {};
    }
    dtNavMeshQuery& query = *self.detour_->query;
    const dtQueryFilter filter = MakeFilter(areaMask);
    const std::array<float, 3> extents{kPathSnapHorizontal, kPathSnapVertical, kPathSnapHorizontal};
    const std::array<float, 3> start{from.x, from.y, from.z};
    const std::array<float, 3> end{to.x, to.y, to.z};
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    std::array<float, 3> startPoint{};
    std::array<float, 3> endPoint{};
    query.findNearestPoly(start.data(), extents.data(), &filter, &startRef, startPoint.data());
    query.findNearestPoly(end.data(), extents.data(), &filter, &endRef, endPoint.data());
    // Both references start at 0 and stay 0 when nothing is found, which also covers a failed
    // search.
    if (startRef == 0 || endRef == 0) {
        return {};
    }

    std::array<dtPolyRef, kMaxPathPolygons> polygons{};
    int polygonCount = 0;
    // Yields the corridor, the chain of adjoining polygons from start to goal, not yet the points
    // to walk.
    if (dtStatusFailed(query.findPath(startRef, endRef, startPoint.data(), endPoint.data(), &filter, polygons.data(),
                                      &polygonCount, kMaxPathPolygons)) ||
        polygonCount == 0) {
        return {};
    }
    // A partial path stops on the polygon nearest the goal; walk to its point nearest the goal.
    const dtPolyRef last = polygons[static_cast<std::size_t>(polygonCount - 1)];
    if (last != endRef) {
        // Measured from the requested goal, and it replaces endPoint, which lies on a polygon the
        // corridor never reaches.
        query.closestPointOnPoly(last, end.data(), endPoint.data(), nullptr);
    }
    std::array<float, kMaxPathCorners * 3> corners{};
    int cornerCount = 0;
    // Pulls the path tight through the corridor, so corners appear only where it has to bend, plus
    // the two ends.
    query.findStraightPath(startPoint.data(), endPoint.data(), polygons.data(), polygonCount, corners.data(), nullptr,
                           nullptr, &cornerCount, kMaxPathCorners);
    std::vector<Vector3> path;
    path.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        // Corners are packed as three floats each, so corner 2 starts at float 6.
        path.push_back(ToVector(&corners[static_cast<std::size_t>(i) * 3]));
    }
    return path;
}

}  // namespace engine
