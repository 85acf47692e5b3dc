/*
 * Checks how world positions become icon positions on a map panel, and how an icon follows the
 * life of its item. SetUp wires panel, scale and target into the map, then creates an item that is
 * never handed to the map explicitly. Tests move, disable or destroy that item, or remove the
 * target, and read back the icon or the map's item list.
 */
#include "packages/minimap/bl_MiniMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "packages/minimap/bl_MiniMapItem.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 200 px map panel showing 100 m, centred on a player at (10, 0, 10), with a car 20 m north-east of him.
class MiniMapTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        GameObject& canvas = GameObject::Create("MiniMapCanvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        GameObject& panel = GameObject::Create("MapPanel");
        RectTransform& rect = panel.AddComponent<RectTransform>();
        panel.GetTransform().SetParent(&canvas.GetTransform(), false);
        rect.SetSizeDelta(Vector2{200.0f, 200.0f});
        GameObject& player = GameObject::Create("Player");
        player.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 10.0f));

        bl_MiniMap& map = GameObject::Create("MiniMap").AddComponent<bl_MiniMap>();
        map.MapPanel = Ref<RectTransform>(rect);
        map.WorldSize = 100.0f;
        map.SetTarget(Ref<Transform>(player.GetTransform()));
        map_ = Ref<bl_MiniMap>(map);

        GameObject& car = GameObject::Create("Car");
        car.GetTransform().SetPosition(Vector3(30.0f, 0.0f, 30.0f));
        item_ = Ref<bl_MiniMapItem>(car.AddComponent<bl_MiniMapItem>());
        // Gives map and item a frame to place the icon before a test looks at it.
        Tick();
    }

    Ref<bl_MiniMap> map_;
    Ref<bl_MiniMapItem> item_;
};

TEST_F(MiniMapTest, AnItemsIconStandsWhereItIsRelativeToTheTargetHeldAtThePanelsEdge) {
    GameObject* icon = item_->Icon.Resolve();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetTransform().GetParent(), &map_->MapPanel->GetTransform());
    // The panel shows 200 / 100 = 2 px per metre, so the offset of (20, 20) from the player lands
    // at (40, 40).
    EXPECT_EQ(icon->GetComponent<RectTransform>()->GetAnchoredPosition(), (Vector2{40.0f, 40.0f}));

    item_->GetTransform().SetPosition(Vector3(500.0f, 0.0f, -500.0f));
    Tick();
    // The offset (490, -510) would scale to (980, -1020); each axis is held separately at half the
    // panel size, 100, and keeps its sign.
    EXPECT_EQ(icon->GetComponent<RectTransform>()->GetAnchoredPosition(), (Vector2{100.0f, -100.0f}));
}

TEST_F(MiniMapTest, ADisabledItemShowsNoIconAndADestroyedOneTakesItsIconAlong) {
    // A copy of the reference, because the item and its Icon field are gone by the time validity
    // is asked.
    const Ref<GameObject> icon = item_->Icon;

    item_->SetEnabled(false);
    // There is no Tick in between: disabling and enabling must update icon and item list at once.
    EXPECT_FALSE(icon->IsActiveSelf());
    EXPECT_TRUE(map_->GetItems().empty());
    item_->SetEnabled(true);
    EXPECT_TRUE(icon->IsActiveSelf());
    EXPECT_EQ(map_->GetItems().size(), 1u);

    Object::Destroy(Ref<Object>(&item_->GetGameObject()));
    // Destruction is deferred to the frame, and the second Tick leaves time for an icon that is
    // destroyed in response to its item.
    Tick();
    Tick();
    EXPECT_FALSE(icon.IsValid());
    EXPECT_TRUE(map_->GetItems().empty());
}

TEST_F(MiniMapTest, WithoutATargetEverythingSitsInTheMiddle) {
    map_->SetTarget(Ref<Transform>());
    // With the player as target this point would map to (40, 40), so the zero comes from the
    // missing target.
    EXPECT_EQ(map_->GetMapPosition(Vector3(30.0f, 0.0f, 30.0f)), Vector2{});
}

}  // namespace
