// The physics layer against the same work written directly on Bullet, with the same Bullet settings on both
// sides (solver passes, sleep thresholds, friction, damping, bounce threshold), so the difference is what our
// layer adds: transforms, contact tracking, layers. The queries run the same algorithm on both sides: Bullet's
// broadphase gathers the candidates and the same exact shape tests pick the answer.
//
//   Step*     1,000 boxes dropped on a ground plane, 600 fixed steps (12 s: falling, landing, falling asleep).
//   Raycast*  10,000 rays of 100 m through a city of 2,000 static boxes.
//   Overlap*  10,000 sphere overlaps in the same city.
//
// The *SideBySide benchmarks run both sides in turn, round after round, and report "ratio" (ours over Bullet,
// a ratio of medians) against "goal".
#include "BenchSides.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldShape.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using engine::Vector3;

constexpr int kBodies = 1000;
constexpr int kSteps = 600;
// Both sides advance by this same step, and kAngularDamping is derived from it, so changing it
// changes the damping handed to Bullet as well.
constexpr float kStep = 0.02f;
constexpr int kCityBoxes = 2000;
constexpr int kQueries = 10000;
constexpr float kRayLength = 100.0f;

// ---- Shared layouts ----

struct BoxPlacement {
    Vector3 center;
    // Full edge lengths, not half extents. Bullet's box shapes and WorldShape::MakeBox get half of
    // this, while BoxCollider::SetSize gets it whole.
    Vector3 size;
};

// 1,000 unit boxes over a 32 x 32 grid, 1.5 m apart, dropped from 2 to 4 m.
std::vector<BoxPlacement> DroppedBoxes() {
    std::vector<BoxPlacement> boxes;
    for (int i = 0; i < kBodies; ++i) {
        // Box 33 lands in column 1 of row 1, at x = -22.5 and z = -22.5. Unit boxes at 1.5 m
        // spacing leave 0.5 m gaps, so none touch at the start. The last row holds only 8 boxes,
        // since 31 full rows use 992.
        float x = static_cast<float>(i % 32) * 1.5f - 24.0f;
        float z = static_cast<float>(i / 32) * 1.5f - 24.0f;
        float y = 2.0f + static_cast<float>(i % 3);
        boxes.push_back({{x, y, z}, Vector3::one});
    }
    return boxes;
}

// 2,000 buildings on a 50 x 40 grid of 12 m blocks, 6 to 10 m wide and 5 to 60 m tall, on a ground slab.
std::vector<BoxPlacement> CityBoxes() {
    // The fixed seed matters because this function runs once for the bare city and once for ours.
    // Both calls must draw the same numbers in the same order, or the two sides would query
    // different cities.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> width(6.0f, 10.0f);
    std::uniform_real_distribution<float> height(5.0f, 60.0f);
    std::vector<BoxPlacement> boxes;
    for (int i = 0; i < kCityBoxes; ++i) {
        // Box 51 is column 1 of row 1, at x = -288 and z = -228. Widths stay within 10 m on a 12 m
        // pitch, so neighbouring buildings keep a gap of about 2 m or more.
        float x = static_cast<float>(i % 50) * 12.0f - 300.0f;
        float z = static_cast<float>(i / 50) * 12.0f - 240.0f;
        float h = height(random);
        // Half the height as the centre puts the base at y = 0, where the top of kGround lies. The
        // height is drawn once beforehand because both the centre and the size need the same
        // value.
        boxes.push_back({{x, h * 0.5f, z}, {width(random), h, width(random)}});
    }
    return boxes;
}

const BoxPlacement kGround{{0.0f, -0.5f, 0.0f}, {800.0f, 1.0f, 800.0f}};

// One probe serves both query kinds: the origin is a ray's start or a sphere's centre. Raycasts
// ignore the radius, and overlaps ignore the direction.
struct Probe {
    Vector3 origin;
    Vector3 direction;  // unit
    float radius;
};

std::vector<Probe> CityProbes() {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(-310.0f, 300.0f);
    std::uniform_real_distribution<float> y(1.5f, 30.0f);
    std::uniform_real_distribution<float> z(-250.0f, 230.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> radius(1.0f, 5.0f);
    std::vector<Probe> probes;
    // Counts accepted probes rather than attempts, because a rejected direction adds nothing and
    // must be drawn again.
    while (static_cast<int>(probes.size()) < kQueries) {
        Vector3 direction(unit(random), unit(random) * 0.3f, unit(random));
        // Rejects vectors shorter than about 0.01, whose direction would be poorly defined once
        // normalized. The ray code depends on unit length, since it measures its reach along the
        // direction in metres.
        if (direction.sqrMagnitude() < 1e-4f) {
            continue;
        }
        probes.push_back({{x(random), y(random), z(random)}, direction.normalized(), radius(random)});
    }
    return probes;
}

// ---- Bare Bullet ----

// The settings our layer uses, applied by hand.
constexpr float kSleepSpeed = 0.1f;
constexpr float kBounceThreshold = 2.0f;
constexpr int kSolverIterations = 6;
// Bullet multiplies the friction of the two touching objects, so giving each the square root of
// 0.6 yields 0.6 for the pair.
const float kFriction = std::sqrt(0.6f);
// Angular drag 0.05 per second as Bullet damping for a 0.02 s step.
const float kAngularDamping = 1.0f - std::pow(1.0f - 0.05f * kStep, 1.0f / kStep);

// A minimal owner of a Bullet world. It keeps the shapes and objects alive for Bullet's raw
// pointers, and holds a parallel list of exact shapes for the queries. Bodies added with AddBody
// take part in stepping only and have no query shape.
class BareWorld {
public:
    BareWorld() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        // Sleeping objects then skip the bounding box refresh in each step. Static objects are put
        // to sleep in AddStatic, so they cost nothing there.
        world_.setForceUpdateAllAabbs(false);
        world_.getSolverInfo().m_numIterations = kSolverIterations;
        world_.getSolverInfo().m_restitutionVelocityThreshold = kBounceThreshold;
    }

    // The object vectors are declared after world_ and so are destroyed before it. Bullet must let
    // go of each object here, or its own destructor would walk pointers to freed memory.
    ~BareWorld() {
        for (auto& body : bodies_) {
            world_.removeRigidBody(body.get());
        }
        for (auto& object : statics_) {
            world_.removeCollisionObject(object.get());
        }
    }

    void AddStatic(const BoxPlacement& box) {
        auto shape = std::make_unique<btBoxShape>(btVector3(box.size.x, box.size.y, box.size.z) * 0.5f);
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        // The pose has to be set before the object is added, because adding it computes the
        // bounding box that the broadphase stores. The object sleeps afterwards, so a later step
        // would not refresh a stale box.
        object->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(box.center.x, box.center.y, box.center.z)));
        object->setFriction(kFriction);
        // Taken before the push_back below, so the index equals the position this box's exact
        // shape is about to get. With the ground added first, it gets 0 and the first building
        // gets 1. The gather callbacks hand these indices back.
        object->setUserIndex(static_cast<int>(queryShapes_.size()));
        queryShapes_.push_back(engine::WorldShape::MakeBox(box.center, engine::Quaternion::identity, box.size * 0.5f));
        // Clearing the static bit from the mask keeps static objects from pairing with each other.
        // Otherwise each building resting on the ground slab would form a pair that no step needs.
        world_.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        object->forceActivationState(ISLAND_SLEEPING);
        // Moving the owners into the vectors leaves the heap addresses unchanged, so the raw
        // pointers Bullet already holds stay valid even when the vectors grow.
        shapes_.push_back(std::move(shape));
        statics_.push_back(std::move(object));
    }

    void AddBody(const BoxPlacement& box) {
        auto shape = std::make_unique<btBoxShape>(btVector3(box.size.x, box.size.y, box.size.z) * 0.5f);
        btVector3 inertia;
        // Bullet does not derive inertia from the shape by itself. With the zero vector left in
        // place, a body could not be turned by contacts.
        shape->calculateLocalInertia(1.0f, inertia);
        // Mass is 1, and there is no motion state, so the pose is written directly to the body
        // below and read directly from it in Step.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape.get(), inertia);
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(box.center.x, box.center.y, box.center.z)));
        body->setFriction(kFriction);
        // Bullet scales velocity by (1 - damping) raised to the step time. The constant works out
        // near 0.0488, which gives a factor of 0.999 per 0.02 s step, the same as 1 - 0.05 * 0.02.
        // Linear motion is left undamped.
        body->setDamping(0.0f, kAngularDamping);
        body->setSleepingThresholds(kSleepSpeed, kSleepSpeed);
        world_.addRigidBody(body.get());
        shapes_.push_back(std::move(shape));
        bodies_.push_back(std::move(body));
    }

    // One fixed step, then read every pose back, as a game would to draw it.
    void Step(std::vector<btTransform>& poses) {
        // Zero substeps switches off Bullet's time accumulator, so each call performs exactly one
        // step of kStep with no leftover time and no interpolation.
        world_.stepSimulation(kStep, 0, kStep);
        // The caller must size poses to at least GetBodyCount() entries. There is no resize here,
        // which keeps allocation out of the timed loop.
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            poses[i] = bodies_[i]->getWorldTransform();
        }
    }

    [[nodiscard]] btDiscreteDynamicsWorld& GetWorld() { return world_; }
    // The exact shape of each static, by the user index of its collision object.
    [[nodiscard]] const std::vector<engine::WorldShape>& GetQueryShapes() const { return queryShapes_; }
    [[nodiscard]] std::size_t GetBodyCount() const { return bodies_.size(); }
    [[nodiscard]] int CountAsleep() const {
        int asleep = 0;
        for (const auto& body : bodies_) {
            asleep += body->getActivationState() == ISLAND_SLEEPING ? 1 : 0;
        }
        return asleep;
    }

private:
    // Declaration order is part of the design. world_ is built from pointers to the four members
    // above it, so they must be constructed first and destroyed last. The shapes come before the
    // objects that point at them, so they outlive those objects.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> statics_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<engine::WorldShape> queryShapes_;
};

// ---- Our layer ----

void MakeStaticBox(const BoxPlacement& box) {
    engine::GameObject& object = engine::GameObject::Create("Static");
    object.GetTransform().SetPosition(box.center);
    object.AddComponent<engine::BoxCollider>().SetSize(box.size);
}

// Built like a static box, with a Rigidbody added on top of the collider. Mass, friction and
// damping are left at the engine's defaults here.
engine::Rigidbody& MakeBodyBox(const BoxPlacement& box) {
    engine::GameObject& object = engine::GameObject::Create("Body");
    object.GetTransform().SetPosition(box.center);
    object.AddComponent<engine::BoxCollider>().SetSize(box.size);
    return object.AddComponent<engine::Rigidbody>();
}

int CountAsleep(const std::vector<engine::Rigidbody*>& bodies) {
    int asleep = 0;
    for (const engine::Rigidbody* body : bodies) {
        asleep += body->IsSleeping() ? 1 : 0;
    }
    return asleep;
}

void MakeCity() {
    MakeStaticBox(kGround);
    for (const BoxPlacement& box : CityBoxes()) {
        MakeStaticBox(box);
    }
    // Syncing as part of the setup keeps its cost out of the timed query passes.
    engine::Physics::SyncTransforms();
}

// ---- Stepping ----

constexpr int kStepRounds = 5;
constexpr int kQueryRounds = 21;

// Builds a fresh world on each call, because the boxes end up landed and settling. Stepping the
// same world again would time a resting pile instead of the fall.
double StepBullet() {
    BareWorld world;
    world.AddStatic(kGround);
    for (const BoxPlacement& box : DroppedBoxes()) {
        world.AddBody(box);
    }
    std::vector<btTransform> poses(world.GetBodyCount());
    double seconds = bench::TimeOnce([&] {
        for (int i = 0; i < kSteps; ++i) {
            world.Step(poses);
        }
    });
    // Makes the copied poses count as used, so the compiler cannot drop the read-back from the
    // timed work.
    benchmark::DoNotOptimize(poses.data());
    return seconds;
}

// The physics world's own step alone (sync, step, write-back, contacts), as the frame driver calls it.
double StepOurs() {
    // The engine must exist before the boxes are created and before PhysicsWorld::Get() is called.
    // It is destroyed on return, so each round starts from an unsimulated scene.
    engine::Engine engine;
    MakeStaticBox(kGround);
    for (const BoxPlacement& box : DroppedBoxes()) {
        MakeBodyBox(box);
    }
    engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
    world.SyncTransforms();
    return bench::TimeOnce([&] {
        for (int i = 0; i < kSteps; ++i) {
            // Calls the physics step directly instead of Engine::Tick, which leaves out the rest
            // of the frame. BM_StepOursEngineFrames covers that.
            world.OnFixedStep(kStep);
        }
    });
}

void BM_StepSideBySide(benchmark::State& state) {
    bench::SideBySide sides;
    for (auto _ : state) {
        sides = bench::MeasureSideBySide(kStepRounds, StepBullet, StepOurs);
        state.SetIterationTime(sides.first + sides.second);
    }
    // Milliseconds for the whole run of 600 steps: a reading of 60 means 0.1 ms per step.
    state.counters["bullet_ms"] = sides.first * 1e3;
    state.counters["ours_ms"] = sides.second * 1e3;
    state.counters["ratio"] = sides.Ratio();
    state.counters["goal"] = 1.15;
}

// The whole engine frame: one fixed step per 0.02 s frame, with every component's lifecycle around it.
void BM_StepOursEngineFrames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that teardown can happen at a chosen moment, inside the paused
        // section at the end of the iteration.
        auto engine = std::make_unique<engine::Engine>();
        MakeStaticBox(kGround);
        std::vector<engine::Rigidbody*> bodies;
        for (const BoxPlacement& box : DroppedBoxes()) {
            bodies.push_back(&MakeBodyBox(box));
        }
        engine->Tick(0.0);  // creation steps; no fixed step yet
        engine::PhysicsWorld::Get().SyncTransforms();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) {
            engine->Tick(kStep);
        }
        state.PauseTiming();
        // Must come before the reset below, since the pointers in bodies do not outlive the
        // engine. Each iteration overwrites the counter, so the last one is reported.
        state.counters["asleep"] = CountAsleep(bodies);
        engine.reset();
        state.ResumeTiming();
    }
}

// ---- Queries: the broadphase gathers, the exact shape tests decide ----

struct GatherRay final : btBroadphaseRayCallback {
    explicit GatherRay(std::vector<int>& out) : found(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        // m_clientObject is the collision object given to Bullet in AddStatic, and its user index
        // leads back to the exact shape. Returning true lets the search go on, since candidates do
        // not arrive sorted by distance.
        found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex());
        return true;
    }
    std::vector<int>& found;
};

// The box counterpart of GatherRay: the same index lookup, driven by an aabbTest instead of a ray.
struct GatherBox final : btBroadphaseAabbCallback {
    explicit GatherBox(std::vector<int>& out) : found(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex());
        return true;
    }
    std::vector<int>& found;
};

bool RaycastBullet(BareWorld& world, const Probe& probe, std::vector<int>& candidates) {
    candidates.clear();
    GatherRay gather(candidates);
    btVector3 from(probe.origin.x, probe.origin.y, probe.origin.z);
    btVector3 direction(probe.direction.x, probe.direction.y, probe.direction.z);
    for (int i = 0; i < 3; ++i) {
        // Bullet's tree walk reads these fields, so they must be filled before rayTest. A
        // component of -0.5 gives an inverse of -2 and a sign of 1, which selects the box side the
        // ray meets first. A zero component gets a huge value in place of a division by zero.
        gather.m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
        gather.m_signs[i] = gather.m_rayDirectionInverse[i] < 0.0f;
    }
    gather.m_lambda_max = kRayLength;
    world.GetWorld().getBroadphase()->rayTest(from, from + direction * kRayLength, gather);
    const std::vector<engine::WorldShape>& shapes = world.GetQueryShapes();
    // The reach shrinks to the nearest hit so far, so the order of candidates does not matter.
    // After a hit at 40 m, the remaining shapes are tested only up to 40 m.
    float reach = kRayLength;
    bool hit = false;
    for (int index : candidates) {
        if (auto found = shapes[static_cast<std::size_t>(index)].Raycast(probe.origin, probe.direction, reach)) {
            reach = found->distance;
            hit = true;
        }
    }
    return hit;
}

int OverlapBullet(BareWorld& world, const Probe& probe, std::vector<int>& candidates) {
    candidates.clear();
    GatherBox gather(candidates);
    btVector3 center(probe.origin.x, probe.origin.y, probe.origin.z);
    btVector3 reach(probe.radius, probe.radius, probe.radius);
    // The cube around the sphere has corners the sphere does not fill, so it can bring in shapes
    // the sphere misses. The exact test below drops them.
    world.GetWorld().getBroadphase()->aabbTest(center - reach, center + reach, gather);
    const std::vector<engine::WorldShape>& shapes = world.GetQueryShapes();
    int found = 0;
    for (int index : candidates) {
        found += shapes[static_cast<std::size_t>(index)].OverlapsSphere(probe.origin, probe.radius) ? 1 : 0;
    }
    return found;
}

void MakeBareCity(BareWorld& world) {
    // Added in the same order as in MakeCity, ground first and then the buildings from the same
    // generator.
    world.AddStatic(kGround);
    for (const BoxPlacement& box : CityBoxes()) {
        world.AddStatic(box);
    }
    world.GetWorld().updateAabbs();
}

void BM_RaycastSideBySide(benchmark::State& state) {
    BareWorld bare;
    MakeBareCity(bare);
    engine::Engine engine;
    MakeCity();
    std::vector<Probe> probes = CityProbes();
    // Shared by all rays and cleared for each one. Clearing keeps the capacity, so allocations
    // fade out once the longest candidate list has been seen.
    std::vector<int> candidates;
    int bareHits = 0;
    int ourHits = 0;
    auto bareSide = [&] {
        return bench::TimeOnce([&] {
            // Restarting at zero makes the count cover one pass of 10,000 rays rather than the sum
            // over all rounds.
            bareHits = 0;
            for (const Probe& probe : probes) {
                bareHits += RaycastBullet(bare, probe, candidates) ? 1 : 0;
            }
        });
    };
    auto ourSide = [&] {
        return bench::TimeOnce([&] {
            ourHits = 0;
            for (const Probe& probe : probes) {
                ourHits += engine::Physics::Raycast(probe.origin, probe.direction, kRayLength) ? 1 : 0;
            }
        });
    };
    bench::SideBySide sides;
    for (auto _ : state) {
        sides = bench::MeasureSideBySide(kQueryRounds, bareSide, ourSide);
        state.SetIterationTime(sides.first + sides.second);
    }
    state.counters["bullet_ms"] = sides.first * 1e3;
    state.counters["ours_ms"] = sides.second * 1e3;
    state.counters["ratio"] = sides.Ratio();
    state.counters["goal"] = 1.2;
    // The two hit counts are reported so that a reader can check that both sides found the same.
    // If they differ, the ratio compares unequal work.
    state.counters["hits_bullet"] = bareHits;
    state.counters["hits_ours"] = ourHits;
}

void BM_OverlapSphereSideBySide(benchmark::State& state) {
    BareWorld bare;
    MakeBareCity(bare);
    engine::Engine engine;
    MakeCity();
    std::vector<Probe> probes = CityProbes();
    std::vector<int> candidates;
    // Room for 64 results is ample here. A sphere of at most 5 m radius spans 10 m, so on the 12 m
    // grid it can reach two buildings along each axis, four in all, plus the ground.
    std::array<engine::Ref<engine::Collider>, 64> results;
    int bareFound = 0;
    int ourFound = 0;
    auto bareSide = [&] {
        return bench::TimeOnce([&] {
            bareFound = 0;
            for (const Probe& probe : probes) {
                bareFound += OverlapBullet(bare, probe, candidates);
            }
        });
    };
    auto ourSide = [&] {
        return bench::TimeOnce([&] {
            ourFound = 0;
            for (const Probe& probe : probes) {
                ourFound += engine::Physics::OverlapSphereNonAlloc(probe.origin, probe.radius, results);
            }
        });
    };
    bench::SideBySide sides;
    for (auto _ : state) {
        sides = bench::MeasureSideBySide(kQueryRounds, bareSide, ourSide);
        state.SetIterationTime(sides.first + sides.second);
    }
    state.counters["bullet_ms"] = sides.first * 1e3;
    state.counters["ours_ms"] = sides.second * 1e3;
    state.counters["ratio"] = sides.Ratio();
    state.counters["goal"] = 1.2;
    state.counters["found_bullet"] = bareFound;
    state.counters["found_ours"] = ourFound;
}

}  // namespace

// One iteration is enough, because the repeated rounds run inside MeasureSideBySide. Manual time
// makes the library report the value given to SetIterationTime instead of the setup and all rounds
// together.
BENCHMARK(BM_StepSideBySide)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaycastSideBySide)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlapSphereSideBySide)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
// Uses the library's own clock, with setup and teardown paused. The count is fixed at three, as
// each iteration simulates all 600 frames.
BENCHMARK(BM_StepOursEngineFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
