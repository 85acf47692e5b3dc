// A city stand-in: a hero, cars driven by scripts and walkers moved by scripts, among buildings, each frame one
// fixed step. Measured against the same on bare Bullet with plain loops (same shapes, masses, forces, moves and
// Bullet settings), and at four times the population against itself.
//
//   CitySideBySide    ours / bare Bullet, 240 cars and 200 walkers                    (goal 1.2)
//   CityScaling       ours with 960 cars and 800 walkers / ours with 240 and 200       (goal 4.5)
//   CityScalingBare   the same growth on bare Bullet                                   (for comparison)
#include "BenchSides.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::Vector3;

constexpr int kCars = 240;
constexpr int kWalkers = 200;
constexpr int kBuildings = 400;
// Timed frames in one run: 200 steps of 0.02 s are 4 simulated seconds. The per-frame counters
// divide by this number.
constexpr int kFrames = 200;
// Being odd, it makes the median of each side a run that was really measured and not the mean of
// two.
constexpr int kRounds = 5;
constexpr float kStep = 0.02f;
constexpr float kCarMass = 1200.0f;
constexpr float kThrust = 6000.0f;  // newtons along the car's road
constexpr float kTopSpeed = 12.0f;  // m/s: above it the script stops pushing
const Vector3 kCarSize{2.0f, 1.4f, 4.2f};
constexpr float kWalkerRadius = 0.3f;
constexpr float kWalkerHeight = 1.8f;

// Where everything goes, for `scale` times the base population on a city grown to match.
struct CityPlan {
    // Buildings, cars and walkers are centre positions; cars and carDirections run in parallel, so
    // the entry at one index in both describes the same car.
    std::vector<Vector3> buildings;
    std::vector<Vector3> cars;
    std::vector<Vector3> carDirections;
    std::vector<Vector3> walkerCentres;
    float extent = 0.0f;
};

// Lays everything on a square grid of 30 m blocks centred near the origin. Scale 1 has 400
// buildings, so 20 cells a side and an extent of 600 m; scale 4 has 1600, so 40 cells and 1200 m.
// The area grows with the population, which keeps the density the same and leaves the count as
// what the scaling runs compare.
CityPlan PlanCity(int scale) {
    CityPlan plan;
    int cells = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(kBuildings * scale))));
    float block = 30.0f;
    plan.extent = static_cast<float>(cells) * block;
    for (int i = 0; i < kBuildings * scale; ++i) {
        float x = static_cast<float>(i % cells) * block - plan.extent * 0.5f;
        float z = static_cast<float>(i / cells) * block - plan.extent * 0.5f;
        // Half of the 20 m building height, so its base stands at y = 0, the top face of the
        // ground box.
        plan.buildings.push_back({x, 10.0f, z});
    }
    for (int i = 0; i < kCars * scale; ++i) {
        // Cars drive along the streets between blocks, half along x, half along z.
        float lane = static_cast<float>(i % cells) * block - plan.extent * 0.5f + block * 0.5f;
        // The second remainder wraps back to the first row if there were more cars than cells. At
        // scale 1 the last car, 239, lands in row 11 of 20, so the wrap is not reached.
        float along = static_cast<float>((i / cells) % cells) * block - plan.extent * 0.5f;
        bool alongX = i % 2 == 0;
        // The car box is 1.4 m high, so a centre at 0.75 starts it 0.05 m above the ground.
        plan.cars.push_back(alongX ? Vector3{along, 0.75f, lane} : Vector3{lane, 0.75f, along});
        plan.carDirections.push_back(alongX ? Vector3{1.0f, 0.0f, 0.0f} : Vector3{0.0f, 0.0f, 1.0f});
    }
    for (int i = 0; i < kWalkers * scale; ++i) {
        float x = static_cast<float>(i % cells) * block - plan.extent * 0.5f + 8.0f;
        float z = static_cast<float>((i / cells) % cells) * block - plan.extent * 0.5f + 8.0f;
        // Half the 1.8 m walker height, which puts the capsule's lowest point on the ground.
        plan.walkerCentres.push_back({x, 0.9f, z});
    }
    return plan;
}

// A circle of 3 m radius at half a radian per second, which is 1.5 m/s and about 12.6 s a lap. The
// index shifts the start by one radian per walker, so they do not all move in step. The result
// depends on time alone, so no error builds up from step to step.
Vector3 WalkerPosition(Vector3 centre, float time, int index) {
    float angle = time * 0.5f + static_cast<float>(index);
    return centre + Vector3(std::cos(angle), 0.0f, std::sin(angle)) * 3.0f;
}

Vector3 CarPush(Vector3 direction, Vector3 velocity) {
    float speed = Vector3::Dot(velocity, direction);
    return speed < kTopSpeed ? direction * kThrust : Vector3::zero;
}

// ---- Ours ----

class CarScript final : public engine::Behaviour {
public:
    void FixedUpdate() override { body->AddForce(CarPush(direction, body->GetVelocity())); }
    // Dereferenced unchecked in FixedUpdate, so BuildOurs has to set it before the first tick. The
    // script does not own the body.
    engine::Rigidbody* body = nullptr;
    Vector3 direction;
};

class WalkerScript final : public engine::Behaviour {
public:
    void FixedUpdate() override { body->MovePosition(WalkerPosition(centre, engine::Time::fixedTime(), index)); }
    engine::Rigidbody* body = nullptr;
    Vector3 centre;
    int index = 0;
};

// Stands for a cheap per-frame script; the bare side matches it by adding the step to heading_.
class HeroScript final : public engine::Behaviour {
public:
    void Update() override { heading += engine::Time::deltaTime(); }
    float heading = 0.0f;
};

// Must build the same scene as the BareCity constructor: a size, mass or position changed in one
// has to change in the other, or the ratio compares different work.
void BuildOurs(const CityPlan& plan) {
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    // The ground box is 1 m thick, so a centre at -0.5 puts its top at y = 0, the level the other
    // heights are worked out from.
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<engine::BoxCollider>().SetSize({plan.extent * 2.0f, 1.0f, plan.extent * 2.0f});
    for (Vector3 position : plan.buildings) {
        engine::GameObject& building = engine::GameObject::Create("Building");
        building.GetTransform().SetPosition(position);
        building.AddComponent<engine::BoxCollider>().SetSize({12.0f, 20.0f, 12.0f});
    }
    for (std::size_t i = 0; i < plan.cars.size(); ++i) {
        engine::GameObject& car = engine::GameObject::Create("Car");
        car.GetTransform().SetPosition(plan.cars[i]);
        car.AddComponent<engine::BoxCollider>().SetSize(kCarSize);
        engine::Rigidbody& body = car.AddComponent<engine::Rigidbody>();
        body.SetMass(kCarMass);
        CarScript& script = car.AddComponent<CarScript>();
        script.body = &body;
        script.direction = plan.carDirections[i];
    }
    for (std::size_t i = 0; i < plan.walkerCentres.size(); ++i) {
        engine::GameObject& walker = engine::GameObject::Create("Walker");
        // Starts on the circle at time 0 and not at its centre, so the first scripted move is a
        // small step and not a 3 m jump.
        walker.GetTransform().SetPosition(WalkerPosition(plan.walkerCentres[i], 0.0f, static_cast<int>(i)));
        engine::CapsuleCollider& capsule = walker.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(kWalkerRadius);
        capsule.SetHeight(kWalkerHeight);
        engine::Rigidbody& body = walker.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        WalkerScript& script = walker.AddComponent<WalkerScript>();
        script.body = &body;
        script.centre = plan.walkerCentres[i];
        script.index = static_cast<int>(i);
    }
    engine::GameObject& hero = engine::GameObject::Create("Hero");
    hero.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    hero.AddComponent<engine::CapsuleCollider>();
    hero.AddComponent<engine::Rigidbody>().SetMass(80.0f);
    hero.AddComponent<HeroScript>();
}

// Planning, building and the first two ticks happen before the clock starts, so setup is not
// counted. The engine is destroyed after the timed value has been taken, which keeps teardown out
// as well.
double RunOurs(int scale) {
    CityPlan plan = PlanCity(scale);
    engine::Engine engine;
    BuildOurs(plan);
    engine.Tick(0.0);
    engine.Tick(kStep);
    return bench::TimeOnce([&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            engine.Tick(kStep);
        }
    });
}

// ---- Bare Bullet ----

constexpr float kSleepSpeed = 0.1f;
constexpr float kBounceThreshold = 2.0f;
constexpr int kSolverIterations = 6;
// Bullet multiplies the friction of the two touching bodies, so the square root on each side gives
// a combined 0.6.
const float kFriction = std::sqrt(0.6f);
// Bullet keeps (1 - damping) to the power of the step of the spin each step. Solving that for a
// loss of 0.05 * 0.02 = 0.001 per step gives 1 - 0.999^50, about 0.049.
const float kAngularDamping = 1.0f - std::pow(1.0f - 0.05f * kStep, 1.0f / kStep);

btTransform At(Vector3 position) {
    return btTransform(btQuaternion::getIdentity(), btVector3(position.x, position.y, position.z));
}

class BareCity {
public:
    explicit BareCity(const CityPlan& plan)
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        // Bullet then refreshes the bounding boxes of active objects only, so the sleeping ground
        // and buildings cost nothing here in each step. It also means that anything moved by hand
        // has to be kept active.
        world_.setForceUpdateAllAabbs(false);
        world_.getSolverInfo().m_numIterations = kSolverIterations;
        world_.getSolverInfo().m_restitutionVelocityThreshold = kBounceThreshold;
        AddStatic({0.0f, -0.5f, 0.0f}, {plan.extent * 2.0f, 1.0f, plan.extent * 2.0f});
        for (Vector3 position : plan.buildings) {
            AddStatic(position, {12.0f, 20.0f, 12.0f});
        }
        // One shape serves all the cars. Bullet boxes take half extents, hence the 0.5.
        btCollisionShape* carShape =
            Own(std::make_unique<btBoxShape>(btVector3(kCarSize.x, kCarSize.y, kCarSize.z) * 0.5f));
        for (std::size_t i = 0; i < plan.cars.size(); ++i) {
            cars_.push_back(AddBody(carShape, kCarMass, plan.cars[i]));
            carDirections_.push_back(plan.carDirections[i]);
        }
        // Bullet's capsule height is the distance between the centres of the two end spheres, so
        // 1.8 m overall with a 0.3 m radius becomes 1.2.
        btCollisionShape* walkerShape =
            Own(std::make_unique<btCapsuleShape>(kWalkerRadius, kWalkerHeight - 2.0f * kWalkerRadius));
        for (std::size_t i = 0; i < plan.walkerCentres.size(); ++i) {
            btRigidBody* walker =
                AddBody(walkerShape, 0.0f, WalkerPosition(plan.walkerCentres[i], 0.0f, static_cast<int>(i)));
            // Zero mass makes the body static when it is added, so it does not collide with the
            // buildings or with other walkers; the flag then marks it as one that is moved by
            // hand.
            walker->setCollisionFlags(walker->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Without this the walker would stay asleep, and its bounding box would not follow the
            // positions that Frame writes.
            walker->setActivationState(DISABLE_DEACTIVATION);
            walkers_.push_back(walker);
            walkerCentres_.push_back(plan.walkerCentres[i]);
        }
        // A radius of 0.5 and 1 m between the sphere centres make a capsule 2 m tall, so a centre
        // at y = 1 stands on the ground.
        btCollisionShape* heroShape = Own(std::make_unique<btCapsuleShape>(0.5f, 1.0f));
        AddBody(heroShape, 80.0f, {0.0f, 1.0f, 0.0f});
        // Sized after the last body is added, because Frame writes one pose per body by index: 441
        // at scale 1 (240 cars, 200 walkers and the hero).
        poses_.resize(bodies_.size());
    }

    // The body and object lists are declared after the world and so are destroyed before it;
    // taking them out first keeps the world from holding pointers to freed objects.
    ~BareCity() {
        for (auto& body : bodies_) {
            world_.removeRigidBody(body.get());
        }
        for (auto& object : statics_) {
            world_.removeCollisionObject(object.get());
        }
    }

    // One frame: the scripts' plain loops, one step, every pose read back.
    void Frame() {
        time_ += kStep;
        for (std::size_t i = 0; i < cars_.size(); ++i) {
            const btVector3& v = cars_[i]->getLinearVelocity();
            Vector3 push = CarPush(carDirections_[i], {v.x(), v.y(), v.z()});
            if (push != Vector3::zero) {
                // A force does not wake a sleeping body in Bullet, so the car is activated first.
                // A car at top speed gets no push and is not woken.
                cars_[i]->activate();
                cars_[i]->applyCentralForce(btVector3(push.x, push.y, push.z));
            }
        }
        for (std::size_t i = 0; i < walkers_.size(); ++i) {
            walkers_[i]->setWorldTransform(At(WalkerPosition(walkerCentres_[i], time_, static_cast<int>(i))));
        }
        heading_ += kStep;
        // Zero substeps makes Bullet advance by exactly the time given, in one step, with no
        // accumulator or interpolation.
        world_.stepSimulation(kStep, 0, kStep);
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            poses_[i] = bodies_[i]->getWorldTransform();
        }
        // Nothing else reads the poses or the heading, so this keeps the compiler from dropping
        // the work that produces them.
        benchmark::DoNotOptimize(poses_.data());
        benchmark::DoNotOptimize(heading_);
    }

private:
    // Bullet does not take ownership of shapes, so they are kept here for the life of the city;
    // the returned pointer stays valid while the vector grows, because only the unique_ptr moves.
    btCollisionShape* Own(std::unique_ptr<btCollisionShape> shape) {
        shapes_.push_back(std::move(shape));
        return shapes_.back().get();
    }

    void AddStatic(Vector3 position, Vector3 size) {
        btCollisionShape* shape = Own(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape);
        // Set before the object is added, since adding works out its bounding box from the
        // transform and a sleeping object does not get it refreshed later.
        object->setWorldTransform(At(position));
        object->setFriction(kFriction);
        // Static objects skip pairs with one another, so the 400 buildings and the ground produce
        // no pairs among themselves.
        world_.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        object->forceActivationState(ISLAND_SLEEPING);
        statics_.push_back(std::move(object));
    }

    btRigidBody* AddBody(btCollisionShape* shape, float mass, Vector3 position) {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        // A zero mass keeps zero inertia, which is how Bullet recognises a body that forces do not
        // move.
        if (mass > 0.0f) {
            shape->calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(At(position));
        body->setFriction(kFriction);
        body->setDamping(0.0f, kAngularDamping);
        body->setSleepingThresholds(kSleepSpeed, kSleepSpeed);
        world_.addRigidBody(body.get());
        bodies_.push_back(std::move(body));
        return bodies_.back().get();
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    // Declared after the four objects it points to, so it is built after them and destroyed before
    // them.
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> statics_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<btRigidBody*> cars_;
    std::vector<Vector3> carDirections_;
    std::vector<btRigidBody*> walkers_;
    std::vector<Vector3> walkerCentres_;
    std::vector<btTransform> poses_;
    float time_ = 0.0f;
    float heading_ = 0.0f;
};

// Matches RunOurs: the city is built and warmed up by one frame outside the clock, then the same
// number of frames is timed.
double RunBare(int scale) {
    CityPlan plan = PlanCity(scale);
    BareCity city(plan);
    city.Frame();
    return bench::TimeOnce([&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            city.Frame();
        }
    });
}

// Bare Bullet is passed as the first side, so the ratio reads as our cost over Bullet's. The goal
// is only reported next to it; a missed goal does not fail the run.
void BM_CitySideBySide(benchmark::State& state) {
    bench::SideBySide sides;
    for (auto _ : state) {
        sides = bench::MeasureSideBySide(
            kRounds, [] { return RunBare(1); }, [] { return RunOurs(1); });
        state.SetIterationTime(sides.first + sides.second);
    }
    // Seconds for the whole run turned into milliseconds per frame: 0.4 s over 200 frames is 2 ms.
    state.counters["bare_ms_per_frame"] = sides.first * 1e3 / kFrames;
    state.counters["ours_ms_per_frame"] = sides.second * 1e3 / kFrames;
    state.counters["ratio"] = sides.Ratio();
    state.counters["goal"] = 1.2;
}

// Growth in exact proportion to the population would give a ratio of 4, so the goal of 4.5 leaves
// one eighth for costs that rise faster.
void BM_CityScaling(benchmark::State& state) {
    bench::SideBySide sides;
    for (auto _ : state) {
        sides = bench::MeasureSideBySide(
            kRounds, [] { return RunOurs(1); }, [] { return RunOurs(4); });
        state.SetIterationTime(sides.first + sides.second);
    }
    state.counters["ms_per_frame_1x"] = sides.first * 1e3 / kFrames;
    state.counters["ms_per_frame_4x"] = sides.second * 1e3 / kFrames;
    state.counters["ratio"] = sides.Ratio();
    state.counters["goal"] = 4.5;
}

// The same growth on bare Bullet, for telling our layer's share of it from Bullet's own.
void BM_CityScalingBare(benchmark::State& state) {
    bench::SideBySide sides;
    for (auto _ : state) {
        sides = bench::MeasureSideBySide(
            kRounds, [] { return RunBare(1); }, [] { return RunBare(4); });
        state.SetIterationTime(sides.first + sides.second);
    }
    state.counters["ms_per_frame_1x"] = sides.first * 1e3 / kFrames;
    state.counters["ms_per_frame_4x"] = sides.second * 1e3 / kFrames;
    state.counters["ratio"] = sides.Ratio();
}

}  // namespace

// One iteration is enough because the measuring function repeats the rounds itself. Manual time
// reports the sum of the two medians and leaves out the building of the cities.
BENCHMARK(BM_CitySideBySide)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CityScaling)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CityScalingBare)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
