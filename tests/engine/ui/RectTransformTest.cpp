/*
 * Checks where rectangles end up on a 1920 x 1080 screen from their anchors, pivot, position and
 * size, and that the Transform and the RectTransform stay in step. An element's size is the span
 * of its anchors in the parent plus its size delta, and its pivot sits at the anchor point plus
 * the anchored position. The expected numbers follow from this by hand. Changes made through a
 * RectTransform are read back at once, while the tests that change the screen's resolution tick
 * first.
 */
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using testing_support::MakeCanvas;
using testing_support::MakeElement;
using testing_support::RectOf;
using testing_support::UiElementDef;

namespace {

class RectTransformTest : public testing_support::UiFixture {};

// Compares with a small tolerance because scaling and nesting can leave rounding errors. The
// checks are not fatal, so a wrong rectangle reports each side that is off.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(RectTransformTest, NestedAnchorsPlaceElementsOnTheScreen) {
    struct Case {
        const char* name;
        float referenceWidth;             // 0: no scaler
        std::vector<UiElementDef> chain;  // each element under the one before, the first under the canvas
        Rect expected;                    // screen pixels of the last element, worked out by hand
    };
    // A default element is 100 x 100 in the middle: 960 - 50 = 910 and 540 - 50 = 490. Pinned
    // top-right, the pivot lands at (1900, 1070), and taking off 200 x 50 gives (1700, 1020). In
    // the left-half panel the child's pivot is at (950, 10), so it starts at x 850. At scale 1.5
    // the offset 10 becomes 15 and the height 40 becomes 60: 1080 - 15 - 60 = 1005.
    const Case cases[] = {
        {"centred 100 x 100", 0.0f, {{}}, {910.0f, 490.0f, 100.0f, 100.0f}},
        {"pinned 20, 10 in from the top-right corner",
         0.0f,
         {{{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -10.0f}, {200.0f, 50.0f}}},
         {1700.0f, 1020.0f, 200.0f, 50.0f}},
        {"stretched with a 20 pixel margin",
         0.0f,
         {{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-40.0f, -40.0f}}},
         {20.0f, 20.0f, 1880.0f, 1040.0f}},
        {"bottom-right of a left-half panel",
         0.0f,
         {{{0.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
          {{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {-10.0f, 10.0f}, {100.0f, 100.0f}}},
         {850.0f, 10.0f, 100.0f, 100.0f}},
        {"three levels, centre of a quarter",
         0.0f,
         {{{0.5f, 0.5f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
          {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-60.0f, -40.0f}},
          {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {5.0f, -5.0f}, {10.0f, 10.0f}}},
         {1440.0f + 5.0f - 5.0f, 810.0f - 5.0f - 5.0f, 10.0f, 10.0f}},
        {"scaled 1.5x from a 1280 x 720 layout, top-left",
         1280.0f,
         {{{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {10.0f, -10.0f}, {100.0f, 40.0f}}},
         {15.0f, 1005.0f, 150.0f, 60.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& canvas = MakeCanvas("Canvas");
        if (c.referenceWidth > 0.0f) {
            CanvasScaler& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
            scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
            // A 16:9 layout like the screen, 1280 x 720 here. Width and height both give a scale
            // of 1.5, so the match setting below does not change the result.
            scaler.referenceResolution = {c.referenceWidth, c.referenceWidth * 9.0f / 16.0f};
            scaler.matchWidthOrHeight = 0.5f;
        }
        GameObject* parent = &canvas.GetGameObject();
        for (const UiElementDef& def : c.chain) {
            // Each new element becomes the parent of the next, and the last one is left in parent
            // for the check.
            parent = &MakeElement("Element", *parent, def);
        }

        ExpectRect(RectOf(*parent).GetScreenRect(), c.expected);
        Object::DestroyImmediate(Ref<Object>(&canvas.GetGameObject()));
    }
}

TEST_F(RectTransformTest, WorldCornersRunClockwiseFromBottomLeft) {
    GameObject& canvas = MakeCanvas("Canvas").GetGameObject();
    GameObject& box =
        MakeElement("Box", canvas, {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {10.0f, 20.0f}, {30.0f, 40.0f}});

    // Order: bottom-left, top-left, top-right, bottom-right. The box starts at (10, 20) and
    // measures 30 x 40, so the far corner is (40, 60).
    std::array<Vector3, 4> corners = RectOf(box).GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(10.0f, 20.0f, 0.0f));
    EXPECT_EQ(corners[1], Vector3(10.0f, 60.0f, 0.0f));
    EXPECT_EQ(corners[2], Vector3(40.0f, 60.0f, 0.0f));
    EXPECT_EQ(corners[3], Vector3(40.0f, 20.0f, 0.0f));
    EXPECT_EQ(box.GetTransform().GetPosition(), Vector3(10.0f, 20.0f, 0.0f)) << "the pivot is at the corner";
}

TEST_F(RectTransformTest, AMoveMadeOnTheTransformBecomesTheAnchoredPosition) {
    GameObject& canvas = MakeCanvas("Canvas").GetGameObject();
    GameObject& base =
        MakeElement("Base", canvas, {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {200.0f, 200.0f}, {200.0f, 200.0f}});
    GameObject& knob =
        MakeElement("Knob", base, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f}});

    // The base has its pivot in the centre and the knob is anchored there, so local and anchored
    // position are the same numbers. The knob's centre moves to (230, 240), and half of 60 off
    // each way gives (200, 210).
    knob.GetTransform().SetLocalPosition({30.0f, 40.0f, 0.0f});

    EXPECT_EQ(RectOf(knob).GetAnchoredPosition(), Vector2(30.0f, 40.0f));
    ExpectRect(RectOf(knob).GetScreenRect(), {200.0f, 210.0f, 60.0f, 60.0f});
    EXPECT_EQ(knob.GetTransform().GetLocalPosition(), Vector3(30.0f, 40.0f, 0.0f)) << "kept exactly as written";

    // The other direction: a new anchored position shows in the Transform without a Tick.
    RectOf(knob).SetAnchoredPosition({-10.0f, 0.0f});
    EXPECT_EQ(knob.GetTransform().GetLocalPosition(), Vector3(-10.0f, 0.0f, 0.0f));
}

TEST_F(RectTransformTest, ChildrenKeepTheirPlaceRelativeToTheirAnchorsWhenTheParentChanges) {
    GameObject& canvas = MakeCanvas("Canvas").GetGameObject();
    GameObject& panel =
        MakeElement("Panel", canvas, {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {400.0f, 300.0f}});
    GameObject& close =
        MakeElement("Close", panel, {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-5.0f, -5.0f}, {20.0f, 20.0f}});
    // The panel's top-right corner is (400, 300). 5 in from it and 20 back for the size gives
    // (375, 275).
    ExpectRect(RectOf(close).GetScreenRect(), {375.0f, 275.0f, 20.0f, 20.0f});

    // Moves the panel's top-right corner to (600, 500). The child keeps its offset of -5 and so
    // moves by 200 both ways.
    RectOf(panel).SetSizeDelta({600.0f, 500.0f});

    EXPECT_EQ(RectOf(close).GetAnchoredPosition(), Vector2(-5.0f, -5.0f));
    ExpectRect(RectOf(close).GetScreenRect(), {575.0f, 475.0f, 20.0f, 20.0f});
    EXPECT_EQ(close.GetTransform().GetPosition(), Vector3(595.0f, 495.0f, 0.0f)) << "the Transform followed at once";
}

TEST_F(RectTransformTest, AScreenResizeMovesElementsAnchoredToItsEdges) {
    GameObject& canvas = MakeCanvas("Canvas").GetGameObject();
    GameObject& pause =
        MakeElement("Pause", canvas, {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-10.0f, -10.0f}, {80.0f, 80.0f}});

    // After the frame the right edge is at 1280: 1280 - 10 = 1270 for the pivot and 1190 for the
    // left side. Vertically, 720 - 10 - 80 = 630.
    Screen::SetResolution(1280, 720);
    Tick();

    ExpectRect(RectOf(pause).GetScreenRect(), {1190.0f, 630.0f, 80.0f, 80.0f});
    EXPECT_EQ(pause.GetTransform().GetPosition(), Vector3(1270.0f, 710.0f, 0.0f));
    ExpectRect(RectOf(canvas).GetScreenRect(), {0.0f, 0.0f, 1280.0f, 720.0f});
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    GameObject& canvas = MakeCanvas("Canvas").GetGameObject();
    GameObject& bar =
        MakeElement("Bar", canvas, {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 50.0f}});

    // The bar is stretched over the full width of 1920. The minimum offset moves its left edge to
    // 100, the maximum offset its right edge to 1900, which leaves 1800.
    RectOf(bar).SetOffsetMin({100.0f, 0.0f});
    RectOf(bar).SetOffsetMax({-20.0f, 50.0f});

    ExpectRect(RectOf(bar).GetScreenRect(), {100.0f, 0.0f, 1800.0f, 50.0f});
    EXPECT_EQ(RectOf(bar).GetOffsetMin(), Vector2(100.0f, 0.0f));
    EXPECT_EQ(RectOf(bar).GetOffsetMax(), Vector2(-20.0f, 50.0f));

    // The anchors stay stretched, so the width can only come from the size delta: 1000 - 1920 =
    // -920.
    RectOf(bar).SetSizeWithCurrentAnchors(RectAxis::Horizontal, 1000.0f);
    EXPECT_NEAR(RectOf(bar).GetRect().width, 1000.0f, 1e-3f);
}

}  // namespace

namespace {

// Follows one deep chain through building, reparenting and a resize, where an error at any level
// would add up by the last.
TEST_F(RectTransformTest, ADeepNestIsLaidOutFromEachParentAndFollowsAReparentingAndAResize) {
    GameObject& canvas = MakeCanvas("Canvas").GetGameObject();
    // Twenty levels, each inset 10 px on every side of the one above, anchored to its parent's corners.
    GameObject* level = &canvas;
    std::vector<GameObject*> chain;
    for (int i = 0; i < 20; ++i) {
        level =
            &MakeElement("Level", *level, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-20.0f, -20.0f}});
        // chain[i] is inset 10 * (i + 1) pixels from the screen's edges, so chain[9] is inset 100.
        chain.push_back(level);
    }
    // Twenty insets of 10 make 200 on each side: 1920 - 400 = 1520 and 1080 - 400 = 680.
    ExpectRect(RectOf(*chain.back()).GetScreenRect(), {200.0f, 200.0f, 1520.0f, 680.0f});

    // Moved under level 9: it now measures from that level's rectangle at the next layout.
    GameObject& badge =
        MakeElement("Badge", canvas, {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {10.0f, 10.0f}});
    badge.GetTransform().SetParent(&chain[9]->GetTransform(), false);
    // Set again after the move so that the expected corner does not depend on what reparenting
    // left here. The badge then sits on chain[9]'s top-right corner, 1920 - 100 = 1820 and 1080 -
    // 100 = 980.
    RectOf(badge).SetAnchoredPosition({0.0f, 0.0f});
    Tick();
    EXPECT_EQ(badge.GetTransform().GetPosition(), Vector3(1820.0f, 980.0f, 0.0f));

    // The insets are in pixels and stay the same, so just the sizes shrink: 1280 - 400 = 880 and
    // 720 - 400 = 320. The badge goes to (1180, 620).
    Screen::SetResolution(1280, 720);
    Tick();
    ExpectRect(RectOf(*chain.back()).GetScreenRect(), {200.0f, 200.0f, 880.0f, 320.0f});
    EXPECT_EQ(badge.GetTransform().GetPosition(), Vector3(1180.0f, 620.0f, 0.0f));

    // Nothing changed: a frame leaves every Transform where it is.
    std::uint64_t changes = Transform::GetLayoutChangeCount();
    Tick();
    EXPECT_EQ(Transform::GetLayoutChangeCount(), changes);
}

}  // namespace
