/*
 * Tests how Instantiate copies an object tree, using Linker components whose refs point inside and
 * outside that tree. Linker's type table names the fields to carry over, and values set by Awake
 * show when the creation steps ran relative to that copying. The later tests start from template
 * objects, which hold components and field values but do not wake, start or show up in Find
 * themselves; their copies do.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/TypeTable.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Linker final : public Behaviour {
public:
    int Count = 0;
    Ref<GameObject> Target;
    Ref<Linker> Peer;
    std::vector<Ref<Transform>> Points;
    int awakeCount = 0;
    // Starts at -1 so that an Awake that never ran differs from one that saw Count at 0.
    int countSeenInAwake = -1;

    void Awake() override {
        ++awakeCount;
        countSeenInAwake = Count;
    }

    // awakeCount is not listed here, so a copy counts from 0: the original in the first test has
    // already woken once, yet its copy must report 1, not 2.
    static void Describe(TypeTable<Linker>& table) {
        table.Field("Count", &Linker::Count);
        table.Field("Target", &Linker::Target);
        table.Field("Peer", &Linker::Peer);
        table.Field("Points", &Linker::Points);
    }
};

class InstantiateTest : public testing_support::EngineFixture {
protected:
    InstantiateTest() { TypeRegistry::Global().Add<Linker>("Linker"); }
};

TEST_F(InstantiateTest, InternalReferencesPointToTheCopyAndExternalOnesStay) {
    GameObject& outside = GameObject::Create("Outside");
    GameObject& root = GameObject::Create("Car");
    GameObject& wheel = GameObject::Create("Wheel");
    wheel.GetTransform().SetParent(&root.GetTransform());
    wheel.GetTransform().SetLocalPosition({1, 0, 2});
    Linker& rootLinker = root.AddComponent<Linker>();
    Linker& wheelLinker = wheel.AddComponent<Linker>();
    // AddComponent has already run Awake by now, so the original saw Count at 0 there, while the
    // copy must see 7.
    rootLinker.Count = 7;
    rootLinker.Target = Ref<GameObject>(&outside);
    rootLinker.Peer = Ref<Linker>(&wheelLinker);
    rootLinker.Points = {Ref<Transform>(&wheel.GetTransform()), Ref<Transform>(&outside.GetTransform())};
    wheelLinker.Peer = Ref<Linker>(&rootLinker);

    GameObject& copy = Instantiate(root, Vector3(10, 0, 0), Quaternion::identity);

    EXPECT_EQ(copy.GetName(), "Car(Clone)");
    ASSERT_EQ(copy.GetTransform().GetChildCount(), 1);
    GameObject& wheelCopy = copy.GetTransform().GetChild(0)->GetGameObject();
    Linker* copyLinker = copy.GetComponent<Linker>();
    Linker* wheelCopyLinker = wheelCopy.GetComponent<Linker>();
    ASSERT_NE(copyLinker, nullptr);
    ASSERT_NE(wheelCopyLinker, nullptr);
    EXPECT_EQ(copyLinker->Count, 7);
    EXPECT_EQ(copyLinker->countSeenInAwake, 7) << "creation steps run after the fields are copied";
    EXPECT_EQ(copyLinker->awakeCount, 1);
    EXPECT_EQ(copyLinker->Target.Resolve(), &outside) << "external reference kept";
    EXPECT_EQ(copyLinker->Peer.Resolve(), wheelCopyLinker) << "internal reference remapped";
    EXPECT_EQ(wheelCopyLinker->Peer.Resolve(), copyLinker);
    ASSERT_EQ(copyLinker->Points.size(), 2u);
    EXPECT_EQ(copyLinker->Points[0].Resolve(), &wheelCopy.GetTransform());
    EXPECT_EQ(copyLinker->Points[1].Resolve(), &outside.GetTransform());
    // The wheel sits at (1, 0, 2) relative to its parent; with the copied root placed at (10, 0,
    // 0) without rotation, its world position is (11, 0, 2).
    EXPECT_TRUE(Vector3::Distance(wheelCopy.GetTransform().GetPosition(), Vector3(11, 0, 2)) < 1e-4f);
    EXPECT_EQ(rootLinker.Peer.Resolve(), &wheelLinker) << "the original is untouched";
}

TEST_F(InstantiateTest, TemplatesAreCopiedButNeverRun) {
    GameObject& prefab = GetWorld().CreateTemplateObject("Bullet");
    Linker& linker = prefab.AddComponent<Linker>();
    linker.Count = 3;
    EXPECT_EQ(linker.awakeCount, 0);
    Tick();
    EXPECT_FALSE(linker.HasStarted());
    EXPECT_EQ(GameObject::Find("Bullet"), nullptr);

    GameObject& copy = Instantiate(prefab);
    Tick();
    EXPECT_FALSE(copy.IsTemplate());
    EXPECT_EQ(copy.GetComponent<Linker>()->Count, 3);
    EXPECT_TRUE(copy.GetComponent<Linker>()->HasStarted());
    EXPECT_EQ(GameObject::Find("Bullet(Clone)"), &copy);
}

TEST_F(InstantiateTest, ADisabledBehaviourStaysDisabledInTheCopy) {
    GameObject& prefab = GetWorld().CreateTemplateObject("Turret");
    // Only the component is switched off, not its object, which is why the copy runs Awake but not
    // Start.
    prefab.AddComponent<Linker>().SetEnabled(false);

    GameObject& copy = Instantiate(prefab);
    Tick();

    Linker* linker = copy.GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    EXPECT_FALSE(linker->IsEnabled());
    EXPECT_EQ(linker->awakeCount, 1) << "a disabled behaviour still wakes";
    EXPECT_FALSE(linker->HasStarted()) << "but does not start";
}

}  // namespace
