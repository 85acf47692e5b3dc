/*
 * Checks that labels drawn in OnGUI last for one frame, and that a label style survives the trip
 * from scene data and back. The first test lets Tick run the GUI step and then reads the list of
 * labels. The second uses the style codec directly, with no scene.
 */
#include "engine/ui/GUI.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/JsonValue.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Draws a frame counter label in the GUI step, as the game's FPS display does.
class CounterLabel final : public Behaviour {
public:
    void OnGUI() override {
        if (draw) {
            // The counter rises only when a label is drawn, so the text tells which frame it came
            // from.
            GUI::Label(Rect(5.0f, 40.0f, 200.0f, 50.0f), "FPS :" + std::to_string(++frames), style);
        }
    }
    GUIStyle style;
    bool draw = true;
    int frames = 0;
};

class GUITest : public testing_support::EngineFixture {};

TEST_F(GUITest, LabelsDrawnInTheGuiStepLastUntilTheNextFrame) {
    CounterLabel& counter = GameObject::Create("Fps").AddComponent<CounterLabel>();
    counter.style.fontSize = 32;
    // Set once outside OnGUI, the depth still applies to the label drawn in the second frame.
    GUI::SetDepth(2);

    Tick();
    Tick();
    // Two ticks drew two labels. This stops the test before front() is called on an empty list.
    ASSERT_EQ(GUI::GetLabels().size(), 1u) << "only this frame's";
    const GuiLabel& label = GUI::GetLabels().front();
    EXPECT_EQ(label.text, "FPS :2");
    EXPECT_EQ(label.position, Rect(5.0f, 40.0f, 200.0f, 50.0f));
    EXPECT_EQ(label.style.fontSize, 32);
    EXPECT_EQ(label.style.normal.textColor, Color::black) << "a fresh style draws black";
    EXPECT_EQ(label.depth, 2);

    counter.draw = false;
    Tick();
    EXPECT_TRUE(GUI::GetLabels().empty());
}

TEST_F(GUITest, AStyleReadsFromSceneDataAndBack) {
    FieldContext context;
    Value data = testing_support::ParseJsonValue(
        R"({"fontSize": 24, "fontStyle": 1, "alignment": 4, "wordWrap": true, "textColor": [1, 0, 0, 1]})");
    GUIStyle style;
    ASSERT_TRUE(FieldCodec<GUIStyle>::Read(data, style, context)) << context.error;
    EXPECT_EQ(style.fontSize, 24);
    EXPECT_EQ(style.fontStyle, FontStyle::Bold);
    EXPECT_EQ(style.alignment, TextAnchor::MiddleCenter);
    EXPECT_TRUE(style.wordWrap);
    EXPECT_EQ(style.normal.textColor, Color::red);

    // Reading into a fresh style shows that the values came through the written data and were not
    // there before.
    GUIStyle again;
    ASSERT_TRUE(FieldCodec<GUIStyle>::Read(FieldCodec<GUIStyle>::Write(style, context), again, context));
    EXPECT_EQ(again.fontSize, 24);
    EXPECT_EQ(again.normal.textColor, Color::red);

    // A member the codec does not know makes the read fail, and the error names it.
    EXPECT_FALSE(FieldCodec<GUIStyle>::Read(testing_support::ParseJsonValue(R"({"size": 3})"), style, context));
    EXPECT_NE(context.error.find("unknown style member 'size'"), std::string::npos);
}

}  // namespace
