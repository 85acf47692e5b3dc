/*
 * Checks the UI component types through their reflection data, the way scene loading reaches them:
 * by type name, field name and operation name. One test sweeps a list of types, round-trips their
 * fields and calls their operations; the other follows a sprite name from a field value to a
 * shared Sprite asset.
 */
#include "engine/core/Assets.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "tests/support/IdReferenceResolver.h"
#include "tests/support/JsonValue.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class UiTypesTest : public testing_support::UiFixture {};

// Gives an operation an argument of the kind it declares, with a zero, empty or null value. The
// return after the switch covers a value outside the listed kinds.
Argument DefaultArgument(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None: return {};
        case ArgumentKind::Int: return 0;
        case ArgumentKind::Float: return 0.0f;
        case ArgumentKind::Bool: return false;
        case ArgumentKind::String: return std::string();
        case ArgumentKind::Object: return Ref<Object>();
    }
    return {};
}

TEST_F(UiTypesTest, EveryFieldReadsBackWhatItWritesAndEveryOperationCanBeCalled) {
    const char* kTypes[] = {"RectTransform", "Canvas",   "CanvasScaler", "CanvasGroup",  "GraphicRaycaster",
                            "Image",         "RawImage", "Text",         "Selectable",   "Button",
                            "Toggle",        "Slider",   "ScrollRect",   "EventTrigger", "ButtonHandler"};
    GameObject& canvas = testing_support::MakeCanvas("Canvas").GetGameObject();
    testing_support::IdReferenceResolver resolver;
    FieldContext context;
    context.resolver = &resolver;
    for (const char* typeName : kTypes) {
        SCOPED_TRACE(typeName);
        const TypeInfo* type = TypeRegistry::Global().FindByName(typeName);
        ASSERT_NE(type, nullptr);
        GameObject& object = testing_support::MakeElement(std::string(typeName) + "Object", canvas);
        // An element made by MakeElement already has its RectTransform, so that one is fetched;
        // the other types are added by name.
        Component* component =
            type->name == "RectTransform" ? object.GetComponent<RectTransform>() : object.AddComponentByName(typeName);
        ASSERT_NE(component, nullptr);

        type->ForEachField([&](const FieldInfo& field) {
            SCOPED_TRACE(field.name);
            // The names are seen from the data's side: write turns the field into a Value, and
            // read puts a Value into the field. Writing again after the read must give an equal
            // Value, or something was lost on the way.
            Value written = field.write(*component, context);
            EXPECT_TRUE(field.read(*component, written, context)) << context.error;
            EXPECT_EQ(field.write(*component, context), written);
        });
        // Each TypeInfo lists its own operations, so the walk up the base chain is needed to reach
        // the inherited ones. They run after the field checks, where whatever they change can't
        // disturb the round trip.
        for (const TypeInfo* t = type; t != nullptr; t = t->base) {
            for (const OperationInfo& operation : t->operations) {
                SCOPED_TRACE(operation.name);
                EXPECT_TRUE(operation.call(*component, DefaultArgument(operation.argumentKind)));
            }
        }
    }
    // An operation can return true and still log an error, so the log is checked as well.
    EXPECT_EQ(log().Count(LogLevel::Error), 0) << log().Dump();
}

TEST_F(UiTypesTest, SpritesNamedInSceneDataAreMadeOnRequest) {
    GameObject& canvas = testing_support::MakeCanvas("Canvas").GetGameObject();
    Image& icon = testing_support::MakeElement("Icon", canvas).AddComponent<Image>();
    testing_support::IdReferenceResolver resolver;
    FieldContext context;
    context.resolver = &resolver;

    // No sprite called HeartIcon was created beforehand; reading the name into the field makes one
    // of the default size and registers it for later lookups.
    ASSERT_TRUE(icon.GetTypeInfo()->FindField("sprite")->read(icon, Value("HeartIcon"), context)) << context.error;
    ASSERT_TRUE(icon.sprite);
    EXPECT_EQ(icon.sprite->GetName(), "HeartIcon");
    EXPECT_EQ(icon.sprite->GetSize(), Sprite::kDefaultSize);
    EXPECT_EQ(Assets::Find<Sprite>("HeartIcon"), icon.sprite) << "one sprite per name";

    Ref<Sprite> wide = Sprite::Create("Banner", {320.0f, 50.0f});
    icon.SetSprite(wide);
    // The native size comes from the sprite, so the element's size becomes 320 by 50.
    icon.SetNativeSize();
    EXPECT_EQ(icon.GetRectTransform()->GetSizeDelta(), Vector2(320.0f, 50.0f));
}

}  // namespace
