/*
 * Follows a wheel contact through the ground code: the collider's material selects an index in the
 * ground table, and that index selects both the friction entry and the skidmark drawer. The middle
 * tests check the friction curves computed for a wheel and the ring of marks a drawer turns into a
 * mesh. The manager test then joins table and drawers, and the last one loads ground tables from
 * damaged files. Most tests share a fixture table with two entries, whose order fixes the expected
 * indexes.
 */
#include "addon/core/qvGroundData.h"
#include "addon/core/qvSkidmark.h"
#include "addon/core/qvSkidmarkManager.h"
#include "addon/core/qvWheelExtension.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace engine;

namespace {

class qvWheelGroundTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        asphalt = &Assets::Add<PhysicMaterial>("Asphalt", std::make_unique<PhysicMaterial>("Asphalt"));
        mud = &Assets::Add<PhysicMaterial>("Mud", std::make_unique<PhysicMaterial>("Mud"));
        ice = &Assets::Add<PhysicMaterial>("Ice", std::make_unique<PhysicMaterial>("Ice"));
        // The list order makes asphalt entry 0 and mud entry 1. Ice is registered as an asset but
        // gets no entry, which gives the lookup a material it cannot match.
        for (PhysicMaterial* material : {asphalt, mud}) {
            qvGroundData::GroundFrictions entry;
            entry.physicsMaterial = Ref<PhysicMaterial>(material);
            table.groundFrictions.push_back(entry);
        }
    }

    // The default point is away from the origin because the ground lookup treats a contact at the
    // zero point as no contact and returns entry 0.
    WheelHit HitOn(PhysicMaterial* material, Vector3 point = Vector3(1, 0, 1)) {
        GameObject& ground = GameObject::Create("Ground");
        BoxCollider& box = ground.AddComponent<BoxCollider>();
        box.SetSharedMaterial(Ref<PhysicMaterial>(material));
        WheelHit hit;
        hit.point = point;
        hit.collider = Ref<Collider>(&box);
        return hit;
    }

    // The object stays inactive until its fields are set, so the drawer is activated with the
    // requested ring size. A minimum distance of zero keeps marks from being dropped for lying
    // close together; a test of the spacing sets its own value.
    qvSkidmark& MakeDrawer(int maxMarks) {
        GameObject& object = GameObject::CreateInactive("Skidmarks");
        object.AddComponent<MeshFilter>();
        qvSkidmark& drawer = object.AddComponent<qvSkidmark>();
        drawer.maxMarks = maxMarks;
        drawer.minDistance = 0.0f;
        object.SetActive(true);
        return drawer;
    }

    PhysicMaterial* asphalt = nullptr;
    PhysicMaterial* mud = nullptr;
    PhysicMaterial* ice = nullptr;
    qvGroundData table;
};

TEST_F(qvWheelGroundTest, AContactFindsItsGroundEntryAndAnythingElseFallsBackToTheFirst) {
    const Transform& wheel = GameObject::Create("Wheel").GetTransform();
    struct Case {
        const char* name;
        WheelHit hit;
        int expected;
    };
    // Its point is not zero, so the missing collider is the only reason left for the fallback.
    WheelHit noCollider;
    noCollider.point = Vector3(1, 0, 1);
    // The fallback is also asphalt's index, so only a result of 1 proves a match. The zero point
    // case uses mud for that reason: a lookup that ignored the point would return 1.
    const Case cases[] = {
        {"mud is entry 1", HitOn(mud), 1},
        {"asphalt is entry 0", HitOn(asphalt), 0},
        {"a material no entry names", HitOn(ice), 0},
        {"a contact without a collider", noCollider, 0},
        {"a contact at the zero point", HitOn(mud, Vector3::zero), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(qvWheelExtension::GetGroundIndex(wheel, c.hit, &table), c.expected);
    }
    EXPECT_EQ(qvWheelExtension::GetGroundIndex(wheel, HitOn(mud), nullptr), 0);
    // An index past the end yields the first entry, but an empty table has none to offer and
    // yields null, so a caller has to allow for that.
    EXPECT_EQ(table.GetEntry(7), &table.groundFrictions[0]);
    EXPECT_EQ(qvGroundData().GetEntry(0), nullptr);
}

TEST_F(qvWheelGroundTest, TheHandBrakeHalvesOnlyARearWheelsStiffness) {
    struct Case {
        bool front;
        bool handBrake;
        float expected;
    };
    for (const Case& c : {Case{false, true, 0.5f}, Case{true, true, 1.0f}, Case{false, false, 1.0f}}) {
        // The curves are built anew for each case because the call writes its result into them; a
        // stiffness halved in one case would otherwise carry over into the next.
        WheelFrictionCurve forward{0.4f, 1.0f, 0.8f, 0.5f, 0.0f};
        WheelFrictionCurve sideways{0.2f, 1.0f, 0.5f, 0.75f, 0.0f};
        qvWheelExtension::UpdateFrictionCurve(table.groundFrictions[0], c.front, c.handBrake, 1.0f, 1.0f, forward,
                                              sideways);
        EXPECT_FLOAT_EQ(forward.stiffness, c.expected);
        EXPECT_FLOAT_EQ(sideways.stiffness, c.expected);
        EXPECT_FLOAT_EQ(forward.extremumSlip, 0.4f) << "the shape stays";
    }
}

TEST_F(qvWheelGroundTest, DriftFrictionFallsWithSlipWithinTheWheelsBounds) {
    // Front forward: extremum 1 - r within [0.5, 1]; asymptote 0.75 - 0.5 r within [0.5, 0.75].
    auto front = qvWheelExtension::GetDriftForwardFriction(true, 0.2f, 0.75f, 1.0f);
    EXPECT_FLOAT_EQ(front.extremumValue, 0.8f);
    EXPECT_FLOAT_EQ(front.asymptoteValue, 0.65f);
    // A rear wheel's forward asymptote is at least 1.2 even above its upper bound.
    auto rear = qvWheelExtension::GetDriftForwardFriction(false, 0.2f, 0.75f, 1.0f);
    EXPECT_FLOAT_EQ(rear.extremumValue, 1.0f);
    EXPECT_FLOAT_EQ(rear.asymptoteValue, 1.2f);
    // A slip of 3 is far past the falling part of the curve, so both values rest on their lower
    // bound of 0.375, half of the 0.75 passed in.
    auto sliding = qvWheelExtension::GetDriftSidewaysFriction(false, 3.0f, 0.75f, 1.0f);
    EXPECT_FLOAT_EQ(sliding.extremumValue, 0.375f);
    EXPECT_FLOAT_EQ(sliding.asymptoteValue, 0.375f);
    const Transform& wheel = GameObject::Create("Wheel").GetTransform();
    WheelHit hit;
    hit.forwardSlip = -0.5f;
    // With an unrotated wheel the sideways speed is 2 and enters squared, as does the slip: 0.1 *
    // 4 + 0.25 = 0.65. The forward speed of 5 adds nothing, and the slip's sign drops out.
    EXPECT_FLOAT_EQ(qvWheelExtension::GetRelativeSlipVelocity(wheel, Vector3(2, 0, 5), hit), 0.1f * 4.0f + 0.25f);
}

TEST_F(qvWheelGroundTest, TheRingOverwritesItsOldestMarksAndDrawsOnlyQuadsWhosePredecessorIsStillThere) {
    qvSkidmark& drawer = MakeDrawer(4);
    int last = -1;
    for (int i = 0; i < 6; ++i) {
        // Each returned index goes back in as the predecessor of the next mark, and -1 starts a
        // trail. Indexes keep counting past the ring size of 4, so mark 4 takes slot 0 and mark 5
        // takes slot 1.
        last = drawer.AddSkidMark(Vector3(0.0f, 0.0f, static_cast<float>(i)), Vector3::up, 0.5f, last);
        EXPECT_EQ(last, i);
    }
    EXPECT_EQ(drawer.numMarks, 6);
    RunFrames(1);
    const Mesh& mesh = *drawer.mesh.Resolve();
    // The slots hold marks 4, 5, 2 and 3; only 3->4 and 4->5 have a predecessor above 6 - 4 = 2, still in the ring.
    EXPECT_EQ(mesh.GetVertexCount(), 8);
    // Two quads with 4 vertices and 6 triangle indices each give 8 and 12. The bound is strict:
    // mark 3 has predecessor 2, which is not above 2, so it gets no quad.
    EXPECT_EQ(mesh.GetTriangles().size(), 12u);
    EXPECT_FALSE(drawer.updated);
    EXPECT_FLOAT_EQ(mesh.GetColors()[0].a, 0.5f);
}

TEST_F(qvWheelGroundTest, MarksAreLiftedClampedAndSpacedAndATrailsFirstQuadHasAnArea) {
    qvSkidmark& drawer = MakeDrawer(16);
    drawer.minDistance = 0.05f;
    EXPECT_EQ(drawer.AddSkidMark(Vector3::zero, Vector3::up, -0.1f, -1), -1) << "negative intensity adds nothing";
    int first = drawer.AddSkidMark(Vector3(0, 0, 0), Vector3::up, 3.0f, -1);
    EXPECT_FLOAT_EQ(drawer.skidmarks[0].intensity, 1.0f);
    EXPECT_FLOAT_EQ(drawer.skidmarks[0].pos.y, 0.02f) << "lifted along the normal";
    int second = drawer.AddSkidMark(Vector3(0, 0, 1), Vector3::up, 0.5f, first);
    // A dropped mark hands back the index of the last one, so the caller can go on with the same
    // trail.
    int third = drawer.AddSkidMark(Vector3(0, 0.02f, 1.1f), Vector3::up, 0.5f, second);
    EXPECT_EQ(third, second) << "closer than the minimum to the last mark";
    RunFrames(1);
    const Mesh& mesh = *drawer.mesh.Resolve();
    // The first mark has no predecessor and draws nothing by itself; the second makes one quad,
    // with vertices 0 and 1 at the first mark and 2 and 3 at the second.
    ASSERT_EQ(mesh.GetVertexCount(), 4);
    // The first section's edges lie across its own position, half the mark width to each side.
    EXPECT_NEAR((mesh.GetVertices()[0] - mesh.GetVertices()[1]).magnitude(), drawer.markWidth, 1e-5f);
    EXPECT_NEAR(mesh.GetVertices()[0].z, 0.0f, 1e-5f);
    EXPECT_NEAR(mesh.GetVertices()[2].z, 1.0f, 1e-5f);
}

TEST_F(qvWheelGroundTest, TheManagerBreaksTheTrailOnAChangeOfGroundAndKeepsOneDrawerPerGround) {
    GameObject& drawerTemplate = GetWorld().CreateTemplateObject("Skidmarks");
    drawerTemplate.AddComponent<MeshFilter>();
    drawerTemplate.AddComponent<qvSkidmark>();
    // Both entries name the same template, yet the manager has to create a separate drawer for
    // each, named after its own object and the ground's material.
    for (auto& entry : table.groundFrictions) {
        entry.skidmark = Ref<qvSkidmark>(drawerTemplate.GetComponent<qvSkidmark>());
    }
    GameObject& managerObject = GameObject::Create("RearMarks");
    qvSkidmarkManager& manager = managerObject.AddComponent<qvSkidmarkManager>();
    manager.Initialize(&table);
    ASSERT_EQ(manager.skidmarks.size(), 2u);
    EXPECT_EQ(manager.skidmarks[1]->GetGameObject().GetName(), "RearMarks_Mud");
    EXPECT_EQ(manager.skidmarks[1]->GetTransform().GetParent(), &managerObject.GetTransform());

    EXPECT_EQ(manager.AddSkidMark(Vector3(0, 0, 0), Vector3::up, 0.5f, -1, 0, 0.4f), 0);
    EXPECT_FLOAT_EQ(manager.skidmarks[0]->markWidth, 0.4f);
    // The index 0 passed in belongs to the asphalt drawer and means nothing in mud's. The manager
    // therefore adds no mark and returns -1, and the next call, given that -1, starts a new trail
    // at mark 0.
    EXPECT_EQ(manager.AddSkidMark(Vector3(0, 0, 1), Vector3::up, 0.5f, 0, 1), -1) << "the first call on mud";
    EXPECT_EQ(manager.skidmarks[1]->numMarks, 0);
    EXPECT_EQ(manager.AddSkidMark(Vector3(0, 0, 2), Vector3::up, 0.5f, -1, 1), 0);
    EXPECT_EQ(manager.skidmarksIndexes[1], 0);
}

}  // namespace

namespace {

class qvGroundDataFileTest : public testing_support::EngineFixture {};

TEST_F(qvGroundDataFileTest, ABrokenGroundTableFileIsReportedAndFindsNothing) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "GroundData");
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the lookup. The first file is valid JSON with an unknown field; the second breaks off
    // inside the array.
    std::ofstream(folder.Path() / "GroundData" / "Misspelt.json") << R"({"groundFrictions": [{"slipp": 0.3}]})";
    std::ofstream(folder.Path() / "GroundData" / "Truncated.json") << R"({"groundFrictions": [)";
    // The root is global to the asset system, so a copy is kept and put back at the end for the
    // tests that follow.
    const std::filesystem::path root = Assets::GetRoot();
    Assets::SetRoot(folder.Path());
    EXPECT_FALSE(Assets::Find<qvGroundData>("Misspelt").IsValid());
    ExpectError("unknown field 'slipp'");
    EXPECT_FALSE(Assets::Find<qvGroundData>("Truncated").IsValid());
    ExpectError("Truncated.json");
    EXPECT_FALSE(Assets::Find<qvGroundData>("Missing").IsValid());
    ExpectError("Missing");
    Assets::SetRoot(root);
}

}  // namespace
