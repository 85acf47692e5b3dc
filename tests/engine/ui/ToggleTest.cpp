/*
 * Presses a Toggle by name and checks that each flip reaches its check mark, a binding loaded from
 * JSON and a listener added in code. Both kinds of listener hang on the same onValueChanged event,
 * so one press has to serve them together.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/support/IdReferenceResolver.h"
#include "tests/support/JsonValue.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using testing_support::MakeCanvas;
using testing_support::MakeElement;

namespace {

class ToggleTest : public testing_support::UiFixture {};

TEST_F(ToggleTest, AClickFlipsItAndHandsTheNewStateToItsBindings) {
    GameObject& canvas = MakeCanvas("Canvas").GetGameObject();
    GameObject& sound = MakeElement("Sound", canvas);
    sound.AddComponent<Image>();
    Toggle& toggle = sound.AddComponent<Toggle>();
    GameObject& mark = MakeElement("Checkmark", sound, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {20.0f, 20.0f}});
    toggle.graphic = Ref<Graphic>(&mark.AddComponent<Image>());
    GameObject& music = GameObject::Create("Music");

    testing_support::IdReferenceResolver resolver;
    // The id must be known to the resolver before the field is read, since the JSON names its
    // target only as ref 3.
    resolver.Add(3, music);
    FieldContext context;
    context.resolver = &resolver;
    // With passEventValue set, SetActive receives the toggle's new state as its argument, so Music
    // is switched off and on along with the toggle.
    ASSERT_TRUE(toggle.GetTypeInfo()
                    ->FindField("onValueChanged")
                    ->read(toggle,
                           testing_support::ParseJsonValue(
                               R"([{"target": {"ref": 3}, "method": "SetActive", "passEventValue": true}])"),
                           context))
        << context.error;
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&heard](bool on) { heard.push_back(on); });

    // The toggle starts on, so the first press turns it off.
    ASSERT_TRUE(ui().PressButton("Sound"));
    EXPECT_FALSE(toggle.GetIsOn());
    EXPECT_FALSE(music.IsActiveSelf());
    EXPECT_FALSE(mark.GetComponent<Image>()->IsEnabled()) << "the check mark hides";

    ASSERT_TRUE(ui().PressButton("Sound"));
    EXPECT_TRUE(toggle.GetIsOn());
    EXPECT_TRUE(music.IsActiveSelf());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    // The silent setter takes the toggle from on to off unheard; SetIsOn(false) then finds it
    // already off, so the count stays at two.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);
    EXPECT_EQ(heard.size(), 2u) << "no change, nothing heard";
}

}  // namespace
