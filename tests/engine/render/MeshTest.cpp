/*
 * Checks that a Mesh keeps its arrays consistent with its vertices, and that a MeshFilter makes a
 * private copy of a shared mesh on demand. Vertices have to be set first, because the other arrays
 * are checked against their count. The filter test follows the copy from its creation to its end
 * together with the object.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class MeshTest : public testing_support::EngineFixture {};

TEST_F(MeshTest, AQuadKeepsItsArraysAndBoundsAndClearEmptiesIt) {
    Mesh mesh("Quad");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 2}, {1, 0.5f, 2}});
    mesh.SetNormals({Vector3::up, Vector3::up, Vector3::up, Vector3::up});
    mesh.SetColors({Color(0, 0, 0, 1), Color(0, 0, 0, 1), Color(0, 0, 0, 0.5f), Color(0, 0, 0, 0.5f)});
    mesh.SetUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    // Two triangles that share the edge between vertices 1 and 2.
    mesh.SetTriangles({0, 2, 1, 2, 3, 1});
    EXPECT_EQ(mesh.GetVertexCount(), 4);
    EXPECT_EQ(mesh.GetTriangles().size(), 6u);
    EXPECT_EQ(mesh.GetBounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh.GetBounds().max(), Vector3(1, 0.5f, 2));
    // Taken after the setters, so the later check shows that Clear itself raises the version.
    const std::uint64_t version = mesh.GetVersion();

    mesh.Clear();
    EXPECT_EQ(mesh.GetVertexCount(), 0);
    EXPECT_TRUE(mesh.GetTriangles().empty());
    EXPECT_TRUE(mesh.GetColors().empty());
    EXPECT_GT(mesh.GetVersion(), version);
}

TEST_F(MeshTest, ArraysThatDoNotFitTheVerticesAreRefusedWithAWarning) {
    Mesh mesh("Strip");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    mesh.SetNormals({Vector3::up});
    ExpectWarning("SetNormals: 1 values for 3 vertices");
    // Three vertices allow indices 0 to 2, so 3 is the first one refused.
    mesh.SetTriangles({0, 1, 3});
    ExpectWarning("index 3 is outside");
    mesh.SetTriangles({0, 1});
    ExpectWarning("not a whole number of triangles");
    EXPECT_TRUE(mesh.GetNormals().empty());
    EXPECT_TRUE(mesh.GetTriangles().empty());

    // Fewer vertices drop the triangles and attributes that no longer fit.
    mesh.SetTriangles({0, 1, 2});
    mesh.SetUV({{0, 0}, {1, 0}, {0, 1}});
    // Triangle index 2 no longer exists, and three UVs don't fit two vertices, so both arrays are
    // emptied and not trimmed.
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(mesh.GetTriangles().empty());
    EXPECT_TRUE(mesh.GetUV().empty());
}

TEST_F(MeshTest, AFilterMakesItsObjectAMeshOfItsOwnThatGoesWithIt) {
    Mesh shared("Shared");
    shared.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    GameObject& object = GameObject::Create("Marks");
    MeshFilter& filter = object.AddComponent<MeshFilter>();
    // The filter refers to a mesh on this test's stack, which outlives the object destroyed below.
    filter.sharedMesh = Ref<Mesh>(&shared);
    EXPECT_EQ(filter.GetDrawnMesh(), &shared);

    // The first call makes the copy and from then on the filter draws it in place of the shared
    // mesh.
    Mesh& own = filter.GetMesh();
    EXPECT_NE(&own, &shared);
    EXPECT_EQ(own.GetVertexCount(), 3) << "a copy of the shared mesh";
    EXPECT_EQ(filter.GetDrawnMesh(), &own);
    EXPECT_EQ(&filter.GetMesh(), &own) << "made once";
    // Lets the test ask whether the copy still exists, where the plain reference would dangle.
    Ref<Mesh> ownRef(&own);

    Object::Destroy(Ref<Object>(&object));
    RunFrames(1);
    EXPECT_FALSE(ownRef.IsValid());
    EXPECT_EQ(shared.GetVertexCount(), 3);
}

}  // namespace
