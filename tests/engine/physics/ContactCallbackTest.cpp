#include "engine/core/Assets.h"
#include "engine/core/TypeTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using testing_support::BodyKind;

namespace {

// Writes every contact callback it receives as "<step>:<callback>:<other>", and keeps the last collision.
class ContactLog final : public Behaviour {
public:
    std::vector<std::string> lines;
    Collision lastEnter;
    std::function<void(ContactLog&, Collider&)> onTriggerEnter;
    std::function<void(ContactLog&, const Collision&)> onCollisionEnter;
    int* step = nullptr;

    void OnTriggerEnter(Collider& other) override {
        Write("TriggerEnter", other);
        if (onTriggerEnter) {
            onTriggerEnter(*this, other);
        }
    }
    void OnTriggerStay(Collider& other) override { Write("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Write("TriggerExit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        lastEnter = collision;
        Write("CollisionEnter", *collision.collider);
        if (onCollisionEnter) {
            onCollisionEnter(*this, collision);
        }
    }
    void OnCollisionStay(const Collision& collision) override { Write("CollisionStay", *collision.collider); }
    void OnCollisionExit(const Collision& collision) override { Write("CollisionExit", *collision.collider); }

    [[nodiscard]] int Count(const std::string& callback) const {
        int count = 0;
        for (const std::string& line : lines) {
            count += line.find(":" + callback + ":") != std::string::npos ? 1 : 0;
        }
        return count;
    }

private:
    void Write(const char* callback, Collider& other) {
        lines.push_back(std::to_string(step != nullptr ? *step : 0) + ":" + callback + ":" + other.GetName());
    }
};

class ContactCallbackTest : public testing_support::PhysicsFixture {
protected:
    ContactLog& Listen(GameObject& object) {
        ContactLog& log = object.AddComponent<ContactLog>();
        log.step = &steps_;
        return log;
    }

    void StepCounted(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            ++steps_;
            Step();
        }
    }

    GameObject& MakeTrigger(const std::string& name, Vector3 position, Vector3 size) {
        GameObject& object = MakeBox(name, position, size);
        object.GetComponent<BoxCollider>()->SetIsTrigger(true);
        return object;
    }

    int steps_ = 0;
};

// Checks the shape of a trigger history: one enter, a stay at every step after it until one exit.
void ExpectEnterStaysExit(const std::vector<std::string>& lines, const std::string& other) {
    ASSERT_GE(lines.size(), 3u);
    int enterStep = std::stoi(lines.front());
    EXPECT_EQ(lines.front(), std::to_string(enterStep) + ":TriggerEnter:" + other);
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i], std::to_string(enterStep + static_cast<int>(i)) + ":TriggerStay:" + other);
    }
    EXPECT_EQ(lines.back(), std::to_string(enterStep + static_cast<int>(lines.size()) - 1) + ":TriggerExit:" + other);
}

TEST_F(ContactCallbackTest, ATriggerRaisesEnterOnceStayEachStepAndExitOnce) {
    GameObject& zone = MakeTrigger("Zone", Vector3::zero, Vector3(2, 2, 2));
    GameObject& visitor = MakeSphere("Visitor", Vector3(-3, 0, 0), 0.5f, BodyKind::Kinematic);
    ContactLog& zoneLog = Listen(zone);
    ContactLog& visitorLog = Listen(visitor);

    for (int i = 1; i <= 24; ++i) {
        BodyOf(visitor).MovePosition(Vector3(-3.0f + 0.25f * static_cast<float>(i), 0, 0));
        StepCounted();
    }

    ExpectEnterStaysExit(zoneLog.lines, "Visitor");
    ExpectEnterStaysExit(visitorLog.lines, "Zone");
    // Touching counts: the centre is within 1.5 of the zone's at 13 steps, one enter and twelve stays.
    EXPECT_EQ(zoneLog.Count("TriggerStay"), 12);
}

struct LeaveCase {
    const char* name;
    std::function<void(GameObject&)> leave;
    bool leaverHearsExit;
};

TEST_F(ContactCallbackTest, ExitIsRaisedOnceWhenTheOtherSideIsDestroyedOrSwitchedOff) {
    const LeaveCase cases[] = {
        {"destroyed at the end of the frame", [](GameObject& o) { Object::Destroy(&o); }, false},
        {"destroyed at once", [](GameObject& o) { Object::DestroyImmediate(&o); }, false},
        {"deactivated", [](GameObject& o) { o.SetActive(false); }, false},
        {"collider disabled", [](GameObject& o) { o.GetComponent<SphereCollider>()->SetEnabled(false); }, true},
        {"collider removed", [](GameObject& o) { Object::Destroy(o.GetComponent<SphereCollider>()); }, true},
        {"body removed from a trigger-only contact",
         [](GameObject& o) { Object::Destroy(o.GetComponent<Rigidbody>()); }, true},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& zone = MakeTrigger("Zone", Vector3::zero, Vector3(2, 2, 2));
        GameObject& visitor = MakeSphere("Visitor", Vector3::zero, 0.5f, BodyKind::Kinematic);
        ContactLog& zoneLog = Listen(zone);
        ContactLog& visitorLog = Listen(visitor);
        StepCounted(3);
        ASSERT_EQ(zoneLog.Count("TriggerEnter"), 1);

        c.leave(visitor);
        StepCounted(3);

        EXPECT_EQ(zoneLog.Count("TriggerExit"), 1);
        EXPECT_EQ(zoneLog.lines.back().substr(zoneLog.lines.back().find(':') + 1), "TriggerExit:Visitor");
        if (c.leaverHearsExit) {
            EXPECT_EQ(visitorLog.Count("TriggerExit"), 1);
        }
        Object::DestroyImmediate(&zone);
        if (GameObject* left = GameObject::Find("Visitor")) {
            Object::DestroyImmediate(left);
        }
    }
}

TEST_F(ContactCallbackTest, CollisionEnterCarriesTheImpactVelocityAndContacts) {
    GameObject& ground = MakeGround();
    // Dropped 1.25 m (its bottom from the ground): it lands at sqrt(2 g h) = 4.95 m/s.
    GameObject& ball = MakeSphere("Ball", Vector3(0, 1.75f, 0), 0.5f, BodyKind::Dynamic);
    ContactLog& ballLog = Listen(ball);
    ContactLog& groundLog = Listen(ground);

    StepCounted(40);

    ASSERT_EQ(ballLog.Count("CollisionEnter"), 1);
    const Collision& hit = ballLog.lastEnter;
    float impactSpeed = std::sqrt(2.0f * 9.81f * 1.25f);
    EXPECT_NEAR(hit.relativeVelocity.y, impactSpeed, 0.25f);
    EXPECT_NEAR(hit.relativeVelocity.x, 0.0f, 1e-4f);
    EXPECT_EQ(hit.collider.Resolve(), ground.GetComponent<BoxCollider>());
    EXPECT_EQ(hit.gameObject.Resolve(), &ground);
    EXPECT_FALSE(hit.rigidbody.IsValid());
    EXPECT_EQ(hit.transform.Resolve(), &ground.GetTransform());
    ASSERT_GE(hit.GetContactCount(), 1);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.02f);
    EXPECT_EQ(hit.GetContact(0).thisCollider.Resolve(), ball.GetComponent<SphereCollider>());
    EXPECT_GT(hit.impulse.y, 0.0f);

    // The ground hears the same contact from its side.
    ASSERT_EQ(groundLog.Count("CollisionEnter"), 1);
    EXPECT_NEAR(groundLog.lastEnter.relativeVelocity.y, -impactSpeed, 0.25f);
    EXPECT_EQ(groundLog.lastEnter.rigidbody.Resolve(), &BodyOf(ball));
    EXPECT_NEAR(groundLog.lastEnter.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_GT(ballLog.Count("CollisionStay"), 10);
    EXPECT_EQ(ballLog.Count("CollisionExit"), 0);
}

TEST_F(ContactCallbackTest, ABodyBouncingOffTheGroundExitsAndEntersAgain) {
    GameObject& ground = MakeGround();
    auto& bouncy = Assets::Add<PhysicMaterial>("Bouncy", std::make_unique<PhysicMaterial>());
    bouncy.bounciness = 0.9f;
    bouncy.bounceCombine = PhysicMaterialCombine::Maximum;
    GameObject& ball = MakeSphere("Ball", Vector3(0, 3, 0), 0.5f, BodyKind::Dynamic);
    ball.GetComponent<SphereCollider>()->SetSharedMaterial(Ref<PhysicMaterial>(&bouncy));
    ContactLog& log = Listen(ball);
    (void)ground;

    // Falls for 0.71 s, comes back after 1.3 s more.
    StepCounted(120);

    EXPECT_GE(log.Count("CollisionEnter"), 2);
    EXPECT_GE(log.Count("CollisionExit"), 1);
    EXPECT_GT(ball.GetTransform().GetPosition().y, 0.6f);
}

TEST_F(ContactCallbackTest, ScriptsMayDestroyOrSwitchOffObjectsInsideACallback) {
    struct Case {
        const char* name;
        std::function<void(ContactLog&, Collider&)> act;
    };
    const Case cases[] = {
        {"destroy the other now",
         [](ContactLog&, Collider& other) { Object::DestroyImmediate(&other.GetGameObject()); }},
        {"destroy the other later", [](ContactLog&, Collider& other) { Object::Destroy(&other.GetGameObject()); }},
        {"deactivate the other", [](ContactLog&, Collider& other) { other.GetGameObject().SetActive(false); }},
        {"disable its own collider",
         [](ContactLog& self, Collider&) { self.GetGameObject().GetComponent<BoxCollider>()->SetEnabled(false); }},
        {"destroy itself now", [](ContactLog& self, Collider&) { Object::DestroyImmediate(&self.GetGameObject()); }},
        {"add a collider",
         [](ContactLog&, Collider& other) { other.GetGameObject().AddComponent<BoxCollider>().SetIsTrigger(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& zone = MakeTrigger("Zone", Vector3::zero, Vector3(4, 4, 4));
        ContactLog& zoneLog = Listen(zone);
        zoneLog.onTriggerEnter = c.act;
        std::vector<Ref<GameObject>> visitors;
        for (int i = 0; i < 3; ++i) {
            GameObject& visitor =
                MakeSphere("Visitor", Vector3(static_cast<float>(i) - 1.0f, 0, 0), 0.4f, BodyKind::Kinematic);
            Listen(visitor);
            visitors.emplace_back(&visitor);
        }

        StepCounted(3);

        // Whatever the scripts did, what the world reports is alive and in it.
        for (const Ref<Collider>& found : Physics::OverlapSphere(Vector3::zero, 3.0f)) {
            ASSERT_TRUE(found.IsValid());
            EXPECT_TRUE(found->IsInPhysicsWorld());
            EXPECT_TRUE(found->GetGameObject().IsActiveInHierarchy());
        }

        Object::Destroy(GameObject::Find("Zone"));
        for (const Ref<GameObject>& visitor : visitors) {
            if (GameObject* object = visitor.Resolve()) {
                Object::Destroy(object);
            }
        }
        Step();
    }
}

struct PairCase {
    const char* name;
    BodyKind firstKind;
    bool firstTrigger;
    BodyKind secondKind;
    bool secondTrigger;
    const char* expected;  // the callback the first object hears, or "" for none
};

TEST_F(ContactCallbackTest, WhichPairsRaiseCallbacksDependsOnTheirBodies) {
    const PairCase cases[] = {
        {"dynamic against static", BodyKind::Dynamic, false, BodyKind::Static, false, "CollisionEnter"},
        {"dynamic against kinematic", BodyKind::Dynamic, false, BodyKind::Kinematic, false, "CollisionEnter"},
        {"kinematic against static: nothing", BodyKind::Kinematic, false, BodyKind::Static, false, ""},
        {"kinematic against kinematic: nothing", BodyKind::Kinematic, false, BodyKind::Kinematic, false, ""},
        {"static trigger and a kinematic body", BodyKind::Static, true, BodyKind::Kinematic, false, "TriggerEnter"},
        {"kinematic trigger and a static collider", BodyKind::Kinematic, true, BodyKind::Static, false, "TriggerEnter"},
        {"two triggers, one with a body", BodyKind::Static, true, BodyKind::Kinematic, true, "TriggerEnter"},
        {"static trigger and a static collider: nothing", BodyKind::Static, true, BodyKind::Static, false, ""},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& first = MakeBox("First", Vector3(0, 20, 0), Vector3::one, c.firstKind);
        GameObject& second = MakeBox("Second", Vector3(0.5f, 20.5f, 0), Vector3::one, c.secondKind);
        first.GetComponent<BoxCollider>()->SetIsTrigger(c.firstTrigger);
        second.GetComponent<BoxCollider>()->SetIsTrigger(c.secondTrigger);
        for (GameObject* object : {&first, &second}) {
            if (Rigidbody* body = object->GetComponent<Rigidbody>()) {
                body->SetUseGravity(false);
            }
        }
        ContactLog& log = Listen(first);

        StepCounted(2);

        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        } else {
            EXPECT_EQ(log.Count(c.expected), 1);
        }
        Object::DestroyImmediate(&first);
        Object::DestroyImmediate(&second);
    }
}

TEST_F(ContactCallbackTest, CallbacksReachTheBodysObjectForCollidersOnChildren) {
    GameObject& zone = MakeTrigger("Zone", Vector3(0, 20, 0), Vector3(2, 2, 2));
    GameObject& car = GameObject::Create("Car");
    car.GetTransform().SetPosition(Vector3(0, 20, 0));
    car.AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& bumper = GameObject::Create("Bumper");
    bumper.GetTransform().SetParent(&car.GetTransform(), false);
    bumper.AddComponent<BoxCollider>();
    ContactLog& carLog = Listen(car);
    ContactLog& bumperLog = Listen(bumper);
    (void)zone;

    StepCounted();

    EXPECT_EQ(carLog.Count("TriggerEnter"), 1);
    EXPECT_EQ(bumperLog.Count("TriggerEnter"), 1);
}

TEST_F(ContactCallbackTest, DisabledScriptsStillHearContacts) {
    GameObject& zone = MakeTrigger("Zone", Vector3::zero, Vector3(2, 2, 2));
    MakeSphere("Visitor", Vector3::zero, 0.5f, BodyKind::Kinematic);
    ContactLog& log = Listen(zone);
    log.SetEnabled(false);

    StepCounted();

    EXPECT_EQ(log.Count("TriggerEnter"), 1);
}

}  // namespace
