/*
 * Checks that render components describe their fields through reflection and that the values
 * survive a round trip through scene data. MakeCases builds a table in which a case pairs a
 * factory for one component with the field names expected of it. The first test walks the table,
 * runs the factory on a new object and hands the component and the names to ExpectFieldsRoundTrip.
 * The second test covers Renderer, which can be looked up as a base type but not added by name.
 */
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReflectionRoundTrip.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

using Fields = std::vector<std::string>;

struct TableCase {
    // Serves three purposes: the trace label, the name of the object made for the case, and the
    // type name that GetTypeInfo must report. It therefore has to match the registered type name
    // exactly.
    const char* name;
    // Adds the component with a few values off their defaults, so the round trip carries real data.
    std::function<Component&(GameObject&)> make;
    // Names as they are spelled in the type's table, including those inherited from a base such as
    // Renderer.
    Fields fields;
};

// The fields that renderer types share. MeshRenderer adds none, so its case uses this list as it
// stands.
const Fields kRendererFields = {"sharedMaterials", "localBounds"};

// Appends to a copy, so the shared list stays the same for the next caller. Four own names, as for
// SkinnedMeshRenderer, give six in all, with the base fields first.
Fields RendererFieldsAnd(const Fields& own) {
    Fields all = kRendererFields;
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

// Gets the material by name from the asset store, so the reference has a name that scene data can
// write and find again.
Ref<Material> NamedMaterial(const char* name) {
    return Assets::Find<Material>(name);
}

// A new component type needs a case here to be covered. The factories capture nothing and build on
// the object they are given, so a case does not depend on those before it.
std::vector<TableCase> MakeCases() {
    return {
        {"Camera",
         [](GameObject& o) -> Component& {
             Camera& c = o.AddComponent<Camera>();
             c.fieldOfView = 42.0f;
             c.rect = Rect(0.5f, 0, 0.5f, 1);
             c.clearFlags = CameraClearFlags::SolidColor;
             // A mask with only bit 5 set, which is the value 32.
             c.cullingMask = 1 << 5;
             return c;
         },
         {"fieldOfView", "nearClipPlane", "farClipPlane", "orthographic", "orthographicSize", "depth", "cullingMask",
          "rect", "clearFlags", "backgroundColor"}},
        {"MeshRenderer",
         [](GameObject& o) -> Component& {
             MeshRenderer& r = o.AddComponent<MeshRenderer>();
             // Two different materials, so a lost or swapped slot shows up in the round trip.
             r.sharedMaterials = {NamedMaterial("Body"), NamedMaterial("Glass")};
             r.localBounds = Bounds({0, 1, 0}, {2, 2, 4});
             return r;
         },
         kRendererFields},
        {"SkinnedMeshRenderer",
         [](GameObject& o) -> Component& {
             SkinnedMeshRenderer& r = o.AddComponent<SkinnedMeshRenderer>();
             r.sharedMesh = "Hero_Body";
             // The root bone and the single bone both point at the object's own transform, so the
             // references can be resolved without a second object.
             r.rootBone = Ref<Transform>(o.GetTransform());
             r.bones = {Ref<Transform>(o.GetTransform())};
             return r;
         },
         RendererFieldsAnd({"sharedMesh", "bones", "rootBone", "updateWhenOffscreen"})},
        {"LineRenderer",
         [](GameObject& o) -> Component& {
             LineRenderer& l = o.AddComponent<LineRenderer>();
             // The count has to come first: it makes indices 0 to 2 exist, and the next line
             // writes the last of them.
             l.SetPositionCount(3);
             l.SetPosition(2, {1, 2, 3});
             l.endColor = Color::red;
             return l;
         },
         RendererFieldsAnd({"startWidth", "endWidth", "widthMultiplier", "startColor", "endColor", "useWorldSpace",
                            "loop", "positions"})},
        {"TrailRenderer",
         [](GameObject& o) -> Component& {
             TrailRenderer& t = o.AddComponent<TrailRenderer>();
             t.time = 0.5f;
             return t;
         },
         RendererFieldsAnd({"time", "minVertexDistance", "emitting", "startWidth", "endWidth", "widthMultiplier",
                            "startColor", "endColor"})},
        {"ParticleSystem",
         [](GameObject& o) -> Component& {
             ParticleSystem& p = o.AddComponent<ParticleSystem>();
             // A pair of different bounds, so that both ends of the curve have to be carried, not
             // just one constant.
             p.main().startSpeed = MinMaxCurve(1.0f, 2.0f);
             p.emission().SetBursts({ParticleSystem::Burst(0.2f, 3.0f, 6.0f)});
             p.randomSeed = 7;
             return p;
         },
         {"randomSeed", "main", "emission"}},
        {"Light",
         [](GameObject& o) -> Component& {
             Light& l = o.AddComponent<Light>();
             l.type = LightType::Spot;
             l.renderMode = LightRenderMode::ForceVertex;
             l.flare = "Sun";
             return l;
         },
         {"type", "color", "intensity", "range", "spotAngle", "shadows", "shadowStrength", "renderMode", "cullingMask",
          "flare"}},
        {"LensFlare",
         [](GameObject& o) -> Component& { return o.AddComponent<LensFlare>(); },
         {"brightness", "color", "fadeSpeed", "flare"}},
        {"TextMesh",
         [](GameObject& o) -> Component& {
             TextMesh& t = o.AddComponent<TextMesh>();
             t.text = "-200";
             return t;
         },
         {"text", "color", "fontSize", "characterSize"}},
        {"Outline",
         [](GameObject& o) -> Component& {
             Outline& outline = o.AddComponent<Outline>();
             outline.OutlineMode = Outline::Mode::OutlineVisible;
             outline.OutlineColor = Color::yellow;
             return outline;
         },
         {"OutlineMode", "OutlineColor", "OutlineWidth"}},
        {"Skybox",
         [](GameObject& o) -> Component& {
             Skybox& s = o.AddComponent<Skybox>();
             s.material = NamedMaterial("Sky_Day");
             return s;
         },
         {"material"}},
    };
}

using RenderReflectionTest = testing_support::EngineFixture;

// Relies on the fixture for a running engine. A type whose table lacks a listed field, or loses
// its value on the way, fails under the trace of its case name.
TEST_F(RenderReflectionTest, EveryRenderTableListsItsFieldsAndCarriesThemThroughSceneData) {
    for (const TableCase& c : MakeCases()) {
        SCOPED_TRACE(c.name);
        GameObject& object = GameObject::CreateInactive(c.name);
        Component& component = c.make(object);
        // Has to stop the test when there is no type info, because the next line reads through the
        // pointer.
        ASSERT_NE(component.GetTypeInfo(), nullptr);
        EXPECT_EQ(component.GetTypeInfo()->name, c.name);

        testing_support::ExpectFieldsRoundTrip(component, c.fields);
    }
}

// The same call by name gives null for the base and a component for MeshRenderer, so the refusal
// concerns the type and not the object.
TEST_F(RenderReflectionTest, TheRendererBaseCannotBeAddedOnItsOwn) {
    GameObject& object = GameObject::Create("Bare");

    EXPECT_EQ(object.AddComponentByName("Renderer"), nullptr);
    ExpectError("Renderer");
    ASSERT_NE(object.AddComponentByName("MeshRenderer"), nullptr);
    // Asking for the base type finds the derived MeshRenderer added just above.
    EXPECT_NE(object.GetComponent<Renderer>(), nullptr);
}

}  // namespace
