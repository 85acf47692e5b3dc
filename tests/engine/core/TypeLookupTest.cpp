/*
 * Looks up components, live objects and engine systems by class and compares the answers with the
 * instances created just before. The small class family gives lookups a shared base, a second base
 * outside the component tree and a class left out of the registry. The fixture registers the other
 * three before a test body runs. Later tests destroy objects or a nested engine and check that
 * lookups and refs stop answering for what is gone.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeTable.h"
#include "engine/core/World.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class Tagged {
public:
    virtual ~Tagged() = default;
};

class Shape : public Behaviour {};
// Its Tagged part lies at another address than its Shape part, so a lookup by Tagged has to adjust
// the pointer, not just reinterpret it.
class Round final : public Shape, public Tagged {};
class Square final : public Shape {};
class Loose final : public Behaviour {};  // never registered

class TypeLookupTest : public testing_support::EngineFixture {
protected:
    TypeLookupTest() {
        TypeRegistry::Global().Add<Shape>("LookupShape");
        TypeRegistry::Global().Add<Round>("LookupRound");
        TypeRegistry::Global().Add<Square>("LookupSquare");
    }
};

TEST_F(TypeLookupTest, GetComponentAnswersBasesInterfacesAndUnregisteredClassesAlike) {
    // Asked twice each, so the remembered answer is checked as well as the first one.
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass uses a new object, so a remembered answer that held the first object's
        // component would fail here.
        GameObject& object = GameObject::Create("o");
        Square& square = object.AddComponent<Square>();
        Round& round = object.AddComponent<Round>();
        Loose& loose = object.AddComponent<Loose>();
        EXPECT_EQ(object.GetComponent<Shape>(), &square);
        EXPECT_EQ(object.GetComponent<Round>(), &round);
        EXPECT_EQ(object.GetComponent<Tagged>(), static_cast<Tagged*>(&round));
        EXPECT_EQ(object.GetComponent<Loose>(), &loose);
        // All three components match Behaviour; the one added first wins.
        EXPECT_EQ(object.GetComponent<Behaviour>(), &square);
        EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&square, &round}));
        EXPECT_EQ(GameObject::Create("empty").GetComponent<Shape>(), nullptr);
    }
}

TEST_F(TypeLookupTest, FindObjectOfTypeAnswersTheEarliestLiveOneOfAnyMatchingClass) {
    GameObject& first = GameObject::Create("first");
    Square& square = first.AddComponent<Square>();
    GameObject& second = GameObject::Create("second");
    Round& round = second.AddComponent<Round>();
    GameObject::Create("third").AddComponent<Square>();
    GameObject::Create("loose").AddComponent<Loose>();

    EXPECT_EQ(FindObjectOfType<Shape>(), &square);
    EXPECT_EQ(FindObjectOfType<Round>(), &round);
    EXPECT_NE(FindObjectOfType<Loose>(), nullptr);
    // Two Squares and one Round; Loose is no Shape.
    EXPECT_EQ(FindObjectsOfType<Shape>().size(), 3u);

    first.SetActive(false);
    EXPECT_EQ(FindObjectOfType<Shape>(), &round) << "inactive objects are skipped";
    EXPECT_EQ(FindObjectOfType<Shape>(true), &square);

    // Takes the Round with it, leaving the inactive first Square and the one on "third".
    Object::DestroyImmediate(&second);
    Tick();
    std::vector<Shape*> left = FindObjectsOfType<Shape>(true);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], &square);
    EXPECT_EQ(FindObjectOfType<Round>(), nullptr);
}

class Counter final : public EngineSystem {
public:
    int value = 0;
};

TEST_F(TypeLookupTest, EngineSystemsAreFoundByClassAndGoWithTheirEngine) {
    EXPECT_EQ(GetEngine().GetSystem<Counter>(), nullptr);
    Counter& counter = GetEngine().GetOrAddSystem<Counter>();
    EXPECT_EQ(GetEngine().GetSystem<Counter>(), &counter);
    EXPECT_EQ(&GetEngine().GetOrAddSystem<Counter>(), &counter);
    {
        // A second engine starts without a Counter, and once it is destroyed the outer engine must
        // answer with its own again.
        Engine nested;
        EXPECT_EQ(nested.GetSystem<Counter>(), nullptr);
    }
    EXPECT_EQ(GetEngine().GetSystem<Counter>(), &counter);
}

TEST_F(TypeLookupTest, RefsReadEmptyOnceTheirObjectIsGone) {
    GameObject& object = GameObject::Create("o");
    Ref<Square> ref(&object.AddComponent<Square>());
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref.Resolve(), object.GetComponent<Square>());
    Object::DestroyImmediate(&object);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Resolve(), nullptr);
    EXPECT_FALSE(Ref<Square>());
}

}  // namespace
