/*
 * Checks how renderers share and copy materials and how their world bounds are worked out. Reading
 * through material() or materials() replaces the shared reference with the renderer's own copy,
 * while the setters and sharedMaterial() leave the reference as it is. The tests tell the two
 * apart by comparing references and addresses, and by the " (Instance)" suffix on a copy's name.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class RendererTest : public testing_support::EngineFixture {
protected:
    // Sets the shared slot, which makes no copy, so several renderers can start from the same
    // asset.
    static MeshRenderer& MakeRenderer(const char* name, Material& material) {
        MeshRenderer& renderer = GameObject::Create(name).AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(Ref<Material>(material));
        return renderer;
    }
};

TEST_F(RendererTest, MaterialGivesEachRendererItsOwnCopyOnFirstAccess) {
    Material& paint = Material::Create("CarPaint");
    MeshRenderer& first = MakeRenderer("First", paint);
    MeshRenderer& second = MakeRenderer("Second", paint);

    // The first call is the one that copies. Until then the renderer refers to paint itself.
    Ref<Material> own = first.material();
    own->SetColor(Color::red);

    ASSERT_TRUE(own);
    EXPECT_NE(own.Resolve(), &paint);
    EXPECT_EQ(own->GetName(), "CarPaint (Instance)");
    EXPECT_EQ(first.material(), own) << "copied once, then kept";
    EXPECT_EQ(first.sharedMaterial(), own) << "the copy takes the shared slot";
    EXPECT_EQ(paint.color(), Color::white) << "the asset is untouched";
    // The order matters here: this check must come before the next line, whose material() call
    // gives the second renderer its own copy.
    EXPECT_EQ(second.sharedMaterial().Resolve(), &paint);
    EXPECT_EQ(second.material()->color(), Color::white);

    Object::Destroy(Ref<Object>(&first.GetGameObject()));
    // Destroy does not act at once, so a tick has to pass before the renderer is gone and the
    // check below means anything.
    Tick();
    EXPECT_TRUE(own) << "copies belong to the asset store, not the renderer";
}

TEST_F(RendererTest, SettingAMaterialUsesItAsItIs) {
    Material& body = Material::Create("Body");
    Material& skin = Material::Create("Skin_17");
    SkinnedMeshRenderer& renderer = GameObject::Create("Hero").AddComponent<SkinnedMeshRenderer>();

    // With no slot filled there is nothing to copy, so the result is an empty reference and not a
    // new material.
    EXPECT_FALSE(renderer.material()) << "no material yet";
    renderer.SetMaterial(Ref<Material>(body));
    // The second call replaces slot 0 instead of adding a slot, so the size stays 1 and the slot
    // holds skin itself.
    renderer.SetMaterial(Ref<Material>(skin));

    ASSERT_EQ(renderer.sharedMaterials.size(), 1u);
    EXPECT_EQ(renderer.sharedMaterial().Resolve(), &skin);
}

TEST_F(RendererTest, MaterialsCopiesEverySlotAndKeepsTheOrder) {
    Material& glass = Material::Create("Glass");
    Material& frame = Material::Create("Frame");
    MeshRenderer& renderer = GameObject::Create("Window").AddComponent<MeshRenderer>();
    renderer.SetMaterials({Ref<Material>(glass), Ref<Material>(frame)});

    std::vector<Ref<Material>> own = renderer.materials();

    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0]->GetName(), "Glass (Instance)");
    EXPECT_EQ(own[1]->GetName(), "Frame (Instance)");
    // A second call returns the same references, so the copies are made once and then kept, as
    // with material().
    EXPECT_EQ(renderer.materials(), own);
}

TEST_F(RendererTest, BoundsFollowTheObjectsPositionRotationAndScale) {
    MeshRenderer& renderer = GameObject::Create("Crate").AddComponent<MeshRenderer>();
    Transform& transform = renderer.GetTransform();
    renderer.localBounds = Bounds({1, 0, 0}, {2, 2, 4});  // x 0..2, y -1..1, z -2..2

    EXPECT_EQ(renderer.bounds().center, Vector3(1, 0, 0));

    transform.SetLocalScale({2, 1, 1});    // x 0..4
    transform.SetEulerAngles({0, 90, 0});  // local z turns to world x, local x to world -z
    transform.SetPosition({10, 0, 0});
    // Scaling moves the center to (2, 0, 0) and makes the size (4, 2, 4). The turn takes the
    // center to (0, 0, -2) and swaps the x and z extents, both 4 by now. The position then adds 10
    // to x.
    Bounds world = renderer.bounds();

    EXPECT_EQ(world.center, Vector3(10, 0, -2));
    EXPECT_EQ(world.size(), Vector3(4, 2, 4));
}

TEST_F(RendererTest, ACopiedTemplateSharesTheAssetAndMakesItsOwnCopy) {
    Ref<Material> paint = Assets::Find<Material>("TaxiPaint");
    GameObject& taxi = GetWorld().CreateTemplateObject("Taxi");
    MeshRenderer& original = taxi.AddComponent<MeshRenderer>();
    original.sharedMaterials = {paint};
    original.localBounds = Bounds({0, 1, 0}, {2, 2, 5});

    // The copy sits at (5, 0, 0) and its local center is (0, 1, 0), hence the world center (5, 1,
    // 0) below.
    GameObject& copy = Instantiate(taxi, Vector3(5, 0, 0), Quaternion::identity);
    MeshRenderer* copied = copy.GetComponent<MeshRenderer>();

    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->sharedMaterial(), paint);
    EXPECT_EQ(copied->bounds().center, Vector3(5, 1, 0));
    // This call makes the copy's own material. The check after it shows that the template's slot
    // is not changed along with it.
    EXPECT_NE(copied->material(), paint);
    EXPECT_EQ(original.sharedMaterial(), paint) << "the template keeps the asset";
}

}  // namespace
