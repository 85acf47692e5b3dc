#pragma once

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

class Collider;

// Whether a query reports trigger colliders. UseGlobal follows Physics::GetQueriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// Settings of the running engine's physics world and the queries against it.
//
// Every query takes a layer mask (bit n for layer n), a maximum distance (infinity allowed) and the trigger
// handling. Queries see colliders that are enabled on active objects, with the transforms as game code left
// them (unless automatic syncing is switched off). Rays that start inside a collider do not report it. Swept
// shapes that start out overlapping a collider skip it in the single-hit forms and report it at distance 0 in
// the -All and -NonAlloc forms. The -All and -NonAlloc forms list nearest first; the -NonAlloc forms fill the
// caller's buffer, drop what does not fit and return how many they wrote. Directions need not be unit length;
// a zero direction finds nothing.
class Physics final {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // Meters per second squared; (0, -9.81, 0) to start with.
    [[nodiscard]] static Vector3 GetGravity();
    static void SetGravity(Vector3 gravity);
    // Solver passes per step; 6 to start with. Values below 1 are refused with a warning.
    [[nodiscard]] static int GetDefaultSolverIterations();
    static void SetDefaultSolverIterations(int iterations);
    // What UseGlobal means; true to start with.
    [[nodiscard]] static bool GetQueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hitTriggers);
    // When true (to start with), each query first takes in transform changes made since the last step.
    [[nodiscard]] static bool GetAutoSyncTransforms();
    static void SetAutoSyncTransforms(bool autoSync);
    // Takes in transform changes now.
    static void SyncTransforms();

    // Layers 0..31. Ignored layer pairs neither collide nor fire triggers; existing contacts end.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Two colliders that should pass through each other. Forgotten when either leaves the physics world.
    static void IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreCollision(const Collider& collider1, const Collider& collider2);

    [[nodiscard]] static std::optional<RaycastHit> Raycast(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::optional<RaycastHit> Raycast(
        const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                               int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first collider on the segment from start to end.
    [[nodiscard]] static std::optional<RaycastHit> Linecast(
        Vector3 start, Vector3 end, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    [[nodiscard]] static std::optional<RaycastHit> SphereCast(
        Vector3 origin, float radius, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = DefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::optional<RaycastHit> SphereCast(
        const Ray& ray, float radius, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::vector<RaycastHit> SphereCastAll(
        Vector3 origin, float radius, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = DefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                  float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // A box of `halfExtents` turned by `orientation`, swept from `center` along `direction`.
    [[nodiscard]] static std::optional<RaycastHit> BoxCast(
        Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation = Quaternion::identity,
        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::vector<RaycastHit> BoxCastAll(
        Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation = Quaternion::identity,
        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                               Quaternion orientation = Quaternion::identity, float maxDistance = Mathf::Infinity,
                               int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // A capsule between the end-sphere centres point1 and point2, swept along `direction`.
    [[nodiscard]] static std::optional<RaycastHit> CapsuleCast(
        Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = DefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::vector<RaycastHit> CapsuleCastAll(
        Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = DefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int CapsuleCastNonAlloc(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                   std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                                   int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders touching or inside the shape, in no promised order.
    [[nodiscard]] static std::vector<Ref<Collider>> OverlapSphere(
        Vector3 position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Ref<Collider>> results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::vector<Ref<Collider>> OverlapBox(
        Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                                  Quaternion orientation = Quaternion::identity, int layerMask = AllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::vector<Ref<Collider>> OverlapCapsule(
        Vector3 point0, Vector3 point1, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapCapsuleNonAlloc(Vector3 point0, Vector3 point1, float radius, std::span<Ref<Collider>> results,
                                      int layerMask = AllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static bool CheckSphere(Vector3 position, float radius, int layerMask = DefaultRaycastLayers,
                                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static bool CheckBox(Vector3 center, Vector3 halfExtents,
                                       Quaternion orientation = Quaternion::identity,
                                       int layerMask = DefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static bool CheckCapsule(Vector3 start, Vector3 end, float radius,
                                           int layerMask = DefaultRaycastLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
