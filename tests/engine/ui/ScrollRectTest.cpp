/*
 * Checks a scroll view from two sides: setting its normalized position and dragging its content
 * with a pointer. Both are judged by the content's top edge on the screen, which lies between 300
 * at the top end and 900 at the bottom end. MakeList has to run first, since it also sets the
 * content that ContentTop reads.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::MakeCanvas;
using testing_support::MakeElement;
using testing_support::RectOf;

namespace {

// A 400 x 300 viewport at the screen's bottom-left with 400 x 900 content pinned to its top: 600 hidden below.
class ScrollRectTest : public testing_support::UiFixture {
protected:
    ScrollRect& MakeList() {
        GameObject& canvas = MakeCanvas("Canvas").GetGameObject();
        GameObject& view =
            MakeElement("Phone", canvas, {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {400.0f, 300.0f}});
        // Gives the viewport an area that pointers can hit, without which the drags would reach
        // nothing.
        view.AddComponent<Image>();
        // Stretched to the viewport's width and hung from its top edge, the content runs from y
        // 300 down to -600.
        content_ =
            &MakeElement("Content", view, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 900.0f}});
        ScrollRect& scroll = view.AddComponent<ScrollRect>();
        scroll.content = Ref<RectTransform>(&RectOf(*content_));
        scroll.horizontal = false;
        return scroll;
    }
    [[nodiscard]] float ContentTop() const { return RectOf(*content_).GetScreenRect().yMax(); }

    GameObject* content_ = nullptr;
};

TEST_F(ScrollRectTest, TheVerticalPositionRunsFromTheBottomEndToTheTopEnd) {
    struct Case {
        const char* name;
        float position;
        float expectedTop;  // the content's top edge on the screen
    };
    // The top edge is at 300 + (1 - position) * 600, so 0.5 gives 600.
    const Case cases[] = {
        {"1 shows the top", 1.0f, 300.0f},
        {"0 shows the bottom", 0.0f, 900.0f},
        {"halfway", 0.5f, 600.0f},
    };
    ScrollRect& scroll = MakeList();
    EXPECT_NEAR(scroll.GetVerticalNormalizedPosition(), 1.0f, 1e-5f) << "pinned to the top at the start";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scroll.SetVerticalNormalizedPosition(c.position);
        EXPECT_NEAR(ContentTop(), c.expectedTop, 1e-3f);
        EXPECT_NEAR(scroll.GetVerticalNormalizedPosition(), c.position, 1e-5f);
    }
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAlongEnabledDirectionsWithinItsEnds) {
    ScrollRect& scroll = MakeList();
    int heard = 0;
    scroll.onValueChanged.AddListener([&heard](Vector2) { ++heard; });

    ui().Drag({{200.0f, 100.0f}, {200.0f, 120.0f}, {260.0f, 250.0f}});
    // The drag begins past the threshold, at y 120; the content follows from there, up 130, not sideways.
    EXPECT_NEAR(ContentTop(), 430.0f, 1e-3f);
    EXPECT_NEAR(RectOf(*content_).GetScreenRect().x, 0.0f, 1e-3f);
    // One call for two moves: the one that began the drag changed no position.
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(scroll.IsDragging());

    // Unclamped, this drag would add 1880 to 430 and pull the content far past its end.
    ui().Drag({{200.0f, 100.0f}, {200.0f, 120.0f}, {200.0f, 2000.0f}});
    EXPECT_NEAR(ContentTop(), 900.0f, 1e-3f) << "clamped at the bottom end";
    EXPECT_NEAR(scroll.GetVerticalNormalizedPosition(), 0.0f, 1e-5f);

    scroll.vertical = false;
    // Dragging down would bring the content back by 50, to 850, if vertical were on. Staying at
    // 900 is thus not the clamp at work.
    ui().Drag({{200.0f, 200.0f}, {200.0f, 150.0f}, {200.0f, 100.0f}});
    EXPECT_NEAR(ContentTop(), 900.0f, 1e-3f) << "vertical dragging switched off";
}

}  // namespace
