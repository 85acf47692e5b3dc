/*
 * Builds small UI trees, runs a frame with Tick so that layout settles, then turns them into a
 * flat list of draw commands and checks its contents. The order of the list is the order of
 * drawing, so many checks are on positions in it as well as on rects, colours and text. Rects are
 * in window pixels from the top-left, on a screen of 1920 x 1080. The radial fill and rich text
 * helpers of the builder are tested directly, without a UI tree.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/window/DrawColors.h"
#include "engine/window/UiDrawList.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::MakeCanvas;
using testing_support::MakeElement;
using testing_support::RectOf;
using testing_support::UiElementDef;

namespace {

class UiDrawListTest : public testing_support::UiFixture {
protected:
    // Call Tick first: elements made or changed since the last frame may not have their final
    // layout yet.
    UiDrawList Build() { return UiDrawListBuilder::Build(looks_); }

    // Names the element behind each command in drawing order. Clip commands are included too, so a
    // tree with a scroll view yields more entries than it has graphics.
    static std::vector<std::string> Sources(const UiDrawList& list) {
        std::vector<std::string> sources;
        for (const UiDrawCommand& command : list.commands) {
            sources.push_back(command.source);
        }
        return sources;
    }

    // Gives the first match, or null when there is none. The pointer reaches into the list's own
    // vector, so the list must outlive it and stay unchanged. Kind is part of the key because one
    // element can give several commands, such as a button's shape and its caption.
    static const UiDrawCommand* Find(const UiDrawList& list, UiDrawKind kind, std::string_view source) {
        for (const UiDrawCommand& command : list.commands) {
            if (command.kind == kind && command.source == source) {
                return &command;
            }
        }
        return nullptr;
    }

    // Scaling and anchoring leave float rounding behind, so a thousandth of a pixel is allowed on
    // each side.
    static void ExpectRect(Rect actual, Rect expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.width, expected.width, 1e-3f);
        EXPECT_NEAR(actual.height, expected.height, 1e-3f);
    }

    // Handed to Build on each call and empty unless a test adds looks, so a test must add them
    // before it builds.
    SpriteLooks looks_;
};

// Anchored and pivoted at the parent's top-left corner. Canvas y grows upwards, so -10 puts the
// box ten units below the top edge, which is window y 10.
const UiElementDef kTopLeftBox{{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {10.0f, -10.0f}, {100.0f, 40.0f}};

// The scale is the screen's width over the reference width: 1920 / 1280 = 1.5 turns x 10 into 15,
// width 100 into 150 and font size 20 into 30, and 1920 / 3840 = 0.5 halves them.
TEST_F(UiDrawListTest, ElementsLandInWindowPixelsThroughTheCanvasScale) {
    struct Case {
        const char* name;
        float referenceWidth;  // 0: no scaler
        Rect expected;         // window pixels from the top-left, worked out by hand
        float expectedFont;
    };
    const Case cases[] = {
        {"no scaler", 0.0f, {10.0f, 10.0f, 100.0f, 40.0f}, 20.0f},
        {"1.5x from a 1280 x 720 layout", 1280.0f, {15.0f, 15.0f, 150.0f, 60.0f}, 30.0f},
        {"0.5x from a 3840 x 2160 layout", 3840.0f, {5.0f, 5.0f, 50.0f, 20.0f}, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& canvas = MakeCanvas("Canvas");
        if (c.referenceWidth > 0.0f) {
            CanvasScaler& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
            scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
            // The height follows the 16:9 shape of the screen, so width and height ask for the
            // same scale and the result does not hang on which of them the scaler matches.
            scaler.referenceResolution = {c.referenceWidth, c.referenceWidth * 9.0f / 16.0f};
        }
        GameObject& box = MakeElement("Box", canvas.GetGameObject(), kTopLeftBox);
        box.AddComponent<Image>().color = Color::red;
        // Anchors from corner to corner with no extra size stretch the label over the whole box,
        // which is why both commands are expected to have the same rect.
        GameObject& label = MakeElement("Label", box, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        Text& text = label.AddComponent<Text>();
        text.text = "PLAY";
        text.fontSize = 20;
        text.alignment = TextAnchor::MiddleCenter;
        Tick();

        UiDrawList list = Build();

        // Must hold before the commands are indexed below.
        ASSERT_EQ(list.commands.size(), 2u);
        EXPECT_EQ(list.commands[0].kind, UiDrawKind::Shape);
        ExpectRect(list.commands[0].rect, c.expected);
        EXPECT_EQ(list.commands[0].color, Color::red);
        EXPECT_EQ(list.commands[1].kind, UiDrawKind::Text);
        ExpectRect(list.commands[1].rect, c.expected);
        EXPECT_NEAR(list.commands[1].fontPixels, c.expectedFont, 1e-3f);
        EXPECT_EQ(list.commands[1].text, "PLAY");
        EXPECT_EQ(list.commands[1].alignment, TextAnchor::MiddleCenter);
        // The canvas has to be gone before the next case, or its two commands would join that
        // case's list.
        Object::DestroyImmediate(canvas.GetGameObject());
    }
}

// Sorting orders 1, 5 and 9 put Bottom, Top and Popup in that sequence, although Top is created
// first. Inside a canvas a parent comes before its children, and siblings keep the order in which
// they were made.
TEST_F(UiDrawListTest, CanvasesDrawBySortingOrderThenParentsBeforeChildren) {
    Canvas& top = MakeCanvas("Top", 5);
    MakeElement("TopPanel", top.GetGameObject()).AddComponent<Image>();
    Canvas& bottom = MakeCanvas("Bottom", 1);
    GameObject& panel = MakeElement("Panel", bottom.GetGameObject());
    panel.AddComponent<Image>();
    MakeElement("First", panel).AddComponent<Image>();
    MakeElement("Second", panel).AddComponent<Image>();
    GameObject& popup = MakeElement("Popup", bottom.GetGameObject());
    Canvas& popupCanvas = popup.AddComponent<Canvas>();
    // Popup is a child of Bottom, but with its own sorting it leaves its parent's place in the
    // order and draws after TopPanel, at 9 against 5.
    popupCanvas.overrideSorting = true;
    popupCanvas.sortingOrder = 9;
    MakeElement("PopupBody", popup).AddComponent<Image>();
    GameObject& closed = MakeElement("Closed", bottom.GetGameObject());
    closed.AddComponent<Image>();
    // An inactive object and a disabled image are two separate ways to be hidden; neither may
    // leave a command behind.
    closed.SetActive(false);
    GameObject& muted = MakeElement("Muted", bottom.GetGameObject());
    muted.AddComponent<Image>().SetEnabled(false);
    Tick();

    UiDrawList list = Build();

    EXPECT_EQ(Sources(list), (std::vector<std::string>{"Panel", "First", "Second", "TopPanel", "PopupBody"}));
}

// The group's alpha reaches everything below it, while the disabled tint is checked on the
// button's own image.
TEST_F(UiDrawListTest, ControlsAreTintedByTheirStateAndGroupsFade) {
    Canvas& canvas = MakeCanvas("Canvas");
    GameObject& group = MakeElement("Group", canvas.GetGameObject());
    group.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& locked = MakeElement("LockedButton", group);
    locked.AddComponent<Image>().color = Color(0.2f, 0.4f, 0.8f, 1.0f);
    locked.AddComponent<Button>().interactable = false;
    MakeElement("Caption", locked).AddComponent<Text>().text = "LOCKED";
    Tick();

    UiDrawList list = Build();

    const UiDrawCommand* shape = Find(list, UiDrawKind::Shape, "LockedButton");
    ASSERT_NE(shape, nullptr);
    // The image's alpha of 1.0 times the group's 0.5 gives the 0.5 written here; the tint of a
    // button that is not interactable is multiplied on top.
    Color expected = Color(0.2f, 0.4f, 0.8f, 0.5f) * UiDrawListBuilder::kDisabledTint;
    EXPECT_EQ(shape->color, expected);
    const UiDrawCommand* caption = Find(list, UiDrawKind::Text, "Caption");
    ASSERT_NE(caption, nullptr);
    // The caption sits two levels below the group and still fades to 0.5.
    EXPECT_NEAR(caption->color.a, 0.5f, 1e-5f);
}

// A button with no Text below it gets a caption made from its object name: the "Button" ending is
// dropped and a space goes in where a new word starts, so "PickStoneButton" reads "Pick Stone".
// The caption command carries the button's own name as its source, which is how it is found here.
TEST_F(UiDrawListTest, ButtonsWithoutTextShowTheirName) {
    Canvas& canvas = MakeCanvas("Canvas");
    GameObject& button = MakeElement("PickStoneButton", canvas.GetGameObject());
    button.AddComponent<Image>();
    button.AddComponent<Button>();
    Tick();

    UiDrawList list = Build();

    const UiDrawCommand* caption = Find(list, UiDrawKind::Text, "PickStoneButton");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "Pick Stone");
    EXPECT_EQ(caption->alignment, TextAnchor::MiddleCenter);
}

// The view's own image is drawn before the clip starts, the content falls between push and pop,
// and the next sibling comes after the pop. A missing or late pop would cut off "After" as well.
TEST_F(UiDrawListTest, ScrollViewsClipTheirContent) {
    Canvas& canvas = MakeCanvas("Canvas");
    GameObject& view = MakeElement("Phone", canvas.GetGameObject(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 300}});
    view.AddComponent<Image>();
    // 900 units high in a view of 300, so the content really does run past the clip.
    GameObject& content = MakeElement("Content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 900}});
    content.AddComponent<Image>();
    view.AddComponent<ScrollRect>().content = Ref<RectTransform>(&RectOf(content));
    MakeElement("After", canvas.GetGameObject()).AddComponent<Image>();
    Tick();

    UiDrawList list = Build();

    ASSERT_EQ(list.commands.size(), 5u);
    EXPECT_EQ(list.commands[0].source, "Phone");
    EXPECT_EQ(list.commands[1].kind, UiDrawKind::PushClip);
    // The view stands in the bottom-left corner, so its top edge in window pixels is 1080 - 300 =
    // 780.
    ExpectRect(list.commands[1].rect, {0.0f, 780.0f, 400.0f, 300.0f});
    EXPECT_EQ(list.commands[2].source, "Content");
    EXPECT_EQ(list.commands[3].kind, UiDrawKind::PopClip);
    EXPECT_EQ(list.commands[4].source, "After");
}

// A horizontal fill stays a plain shape with a narrower rect, while a radial one is cut into
// polygons.
TEST_F(UiDrawListTest, FilledImagesShowTheirShare) {
    Canvas& canvas = MakeCanvas("Canvas");
    GameObject& bar = MakeElement("Bar", canvas.GetGameObject(), {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 20}});
    Image& fill = bar.AddComponent<Image>();
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.SetFillAmount(0.25f);
    // The ring's fill method is left at its default, which is expected to come out radial.
    GameObject& ring = MakeElement("Ring", canvas.GetGameObject());
    Image& radial = ring.AddComponent<Image>();
    radial.type = ImageType::Filled;
    radial.SetFillAmount(0.5f);
    Tick();

    UiDrawList list = Build();

    const UiDrawCommand* barShape = Find(list, UiDrawKind::Shape, "Bar");
    ASSERT_NE(barShape, nullptr);
    // A quarter of the 200 pixel width is 50, kept from the left edge.
    ExpectRect(barShape->rect, {0.0f, 0.0f, 50.0f, 20.0f});
    int pieces = 0;
    for (const UiDrawCommand& command : list.commands) {
        pieces += command.kind == UiDrawKind::Polygon && command.source == "Ring" ? 1 : 0;
    }
    // Half a turn is made of two quarter pieces.
    EXPECT_EQ(pieces, 2);
}

// Shoelace formula: sums the cross products of neighbouring corners and halves the total. With y
// growing downwards the sign is positive for corners that run clockwise on screen: (0,0), (100,0),
// (100,100) sums to 10000 and gives 5000. Fewer than three corners give zero.
float PolygonArea(const std::vector<Vector2>& points) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vector2 a = points[i];
        // The remainder joins the last corner back to the first, closing the outline.
        Vector2 b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

// A full-turn fill gives one piece per quarter reached, so 0.25, 0.5 and 1.0 give 1, 2 and 4
// pieces. A zero amount gives no pieces at all, not an empty polygon. Shares are measured against
// the rect's area, so 0.25 of the 200 x 200 square is 10000 square pixels.
TEST(UiRadialFill, PiecesCoverTheSweptShareOfTheRect) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float expectedShare;  // of the rect's area
        std::size_t expectedPieces;
    };
    const Case cases[] = {
        {"nothing", FillMethod::Radial360, 0, true, 0.0f, 0.0f, 0},
        {"a quarter from the bottom", FillMethod::Radial360, 0, true, 0.25f, 0.25f, 1},
        {"half, the other way", FillMethod::Radial360, 2, false, 0.5f, 0.5f, 2},
        {"all of it", FillMethod::Radial360, 1, true, 1.0f, 1.0f, 4},
        {"half of a half-turn", FillMethod::Radial180, 0, true, 0.5f, 0.5f, 1},
        {"a whole quarter-turn from a corner", FillMethod::Radial90, 0, true, 1.0f, 1.0f, 1},
    };
    Rect square(100.0f, 100.0f, 200.0f, 200.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pieces = UiDrawListBuilder::MakeRadialFill(square, c.method, c.origin, c.clockwise, c.amount);
        EXPECT_EQ(pieces.size(), c.expectedPieces);
        float area = 0.0f;
        for (const auto& piece : pieces) {
            float pieceArea = PolygonArea(piece);
            // Checked per piece, because a piece wound the wrong way would count as negative area
            // and could hide an overlap in the sum.
            EXPECT_GE(pieceArea, 0.0f);  // clockwise on screen, as ImGui fills best
            area += pieceArea;
        }
        EXPECT_NEAR(area / (200.0f * 200.0f), c.expectedShare, 1e-3f);
    }
}

// The total area is the same for both directions, so this test pins down the direction itself.
// From the middle of the bottom edge, (50,100), a clockwise quarter sweeps over the corner at
// (0,100); the other way round it would take in (100,100).
TEST(UiRadialFill, ClockwiseFromTheBottomGoesLeftFirst) {
    auto pieces = UiDrawListBuilder::MakeRadialFill({0, 0, 100, 100}, FillMethod::Radial360, 0, true, 0.25f);
    ASSERT_EQ(pieces.size(), 1u);
    bool hasBottomLeftCorner = false;
    for (Vector2 point : pieces[0]) {
        // Compares squared distance, so 1e-4 means within a hundredth of a pixel.
        hasBottomLeftCorner = hasBottomLeftCorner || (point - Vector2(0, 100)).sqrMagnitude() < 1e-4f;
    }
    EXPECT_TRUE(hasBottomLeftCorner);
}

// A sprite whose name is in the table takes that entry's shape and colour. One that is not listed
// falls back to a plain rect in a colour derived from its name, so MaleSkinIcon03 gets the same
// colour as a direct call to DrawColors::FromName.
TEST_F(UiDrawListTest, SpritesTakeTheirLookOrTheColourOfTheirName) {
    looks_.Add("VideoIcon", SpriteLook{SpriteShape::Play, Color(1.0f, 0.8f, 0.0f, 1.0f), std::nullopt});
    Canvas& canvas = MakeCanvas("Canvas");
    MakeElement("Video", canvas.GetGameObject()).AddComponent<Image>().sprite = Sprite::Create("VideoIcon");
    MakeElement("Icon", canvas.GetGameObject()).AddComponent<Image>().sprite = Sprite::Create("MaleSkinIcon03");
    Tick();

    UiDrawList list = Build();

    const UiDrawCommand* video = Find(list, UiDrawKind::Shape, "Video");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->shape, SpriteShape::Play);
    EXPECT_EQ(video->color, Color(1.0f, 0.8f, 0.0f, 1.0f));
    const UiDrawCommand* icon = Find(list, UiDrawKind::Shape, "Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->shape, SpriteShape::Rect);
    EXPECT_EQ(icon->color, DrawColors::FromName("MaleSkinIcon03"));
}

// The labels are issued with depths 1, 0, 2 and expected as 2, 1, 0, so neither the order of the
// calls nor its reverse explains the result. Their rects pass through unscaled, and the canvas,
// having no graphics, adds nothing to the count of three.
TEST_F(UiDrawListTest, ImmediateLabelsComeLastWithLowerDepthOnTop) {
    MakeCanvas("Canvas");
    Tick();
    GUIStyle style;
    style.fontSize = 32;
    style.normal.textColor = Color::yellow;
    GUI::SetDepth(1);
    GUI::Label(Rect(10, 20, 200, 40), "FPS :60", style);
    GUI::SetDepth(0);
    GUI::Label(Rect(0, 0, 100, 20), "front");
    GUI::SetDepth(2);
    GUI::Label(Rect(0, 0, 100, 20), "back");
    // Depth is shared static state, so it goes back to 0 for whatever draws next. The labels above
    // keep the depth that was set when they were issued.
    GUI::SetDepth(0);

    UiDrawList list = Build();

    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].text, "back");
    EXPECT_EQ(list.commands[1].text, "FPS :60");
    ExpectRect(list.commands[1].rect, {10, 20, 200, 40});
    EXPECT_EQ(list.commands[1].fontPixels, 32.0f);
    EXPECT_EQ(list.commands[1].color, Color::yellow);
    EXPECT_EQ(list.commands[2].text, "front");
    // This label was given no style, so it uses the builder's default size.
    EXPECT_EQ(list.commands[2].fontPixels, UiDrawListBuilder::kDefaultLabelPixels);
}

// Known tags vanish with or without a value, and opening and closing tags alike. An angle bracket
// that does not form a known tag is ordinary text, so comparisons and "<unknown>" survive.
TEST(UiRichText, TagsAreStrippedAndOtherAngleBracketsKept) {
    EXPECT_EQ(UiDrawListBuilder::StripRichText("<b>Bold</b> and <color=#ff0000>red</color>"), "Bold and red");
    EXPECT_EQ(UiDrawListBuilder::StripRichText("<size=40>BIG</size>"), "BIG");
    EXPECT_EQ(UiDrawListBuilder::StripRichText("1 < 2 and 3 > 2"), "1 < 2 and 3 > 2");
    EXPECT_EQ(UiDrawListBuilder::StripRichText("<unknown>kept"), "<unknown>kept");
}

}  // namespace
