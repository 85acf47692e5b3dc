/*
 * Exercises small add-on components and UI helpers inside a running scene: a platform that carries
 * the player, a scroll view, a billboard, image helpers, audio players and a top-down camera. A
 * test builds its objects, sets the component's fields, and where the work happens in engine
 * callbacks advances the scene with Step or Tick before reading the result. The scroll, image and
 * audio tests call their methods directly and need no such advance. The zoom test feeds its input
 * through a static input manager, so it puts the axis back to zero at the end.
 */
#include "addon/core/QIXUI.h"
#include "addon/core/qvAudioClipListPlayer.h"
#include "addon/core/qvAudioClipListSO.h"
#include "addon/core/qvAudioClipPlayer.h"
#include "addon/core/qvBillboard.h"
#include "addon/core/qvParentTrigger.h"
#include "addon/core/qvScrollRect.h"
#include "addon/core/qvSimpleFollowTopDown.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/PhysicsFixture.h"
#include "tests/support/UiBuilder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

class SmallCoreHelpersTest : public testing_support::PhysicsFixture {};

// The player who steps onto the platform's trigger rides as its child and is let go when it steps off; other
// bodies are left alone.
TEST_F(SmallCoreHelpersTest, AMovingPlatformCarriesThePlayerWhileItStandsInTheTrigger) {
    GameObject& platform = MakeBox("Platform", {0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 4.0f});
    qvParentTrigger& parenting = platform.AddComponent<qvParentTrigger>();
    // Starts well outside the platform, so moving in and out later produces a real entry and a
    // real exit.
    GameObject& player =
        MakeBox("Player", {10.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, testing_support::BodyKind::Kinematic);
    // The tag is what sets the player apart from the crate: both are kinematic boxes and both are
    // moved into the trigger. It has to be set before the player enters.
    player.SetTag("Player");
    GameObject& crate = MakeBox("Crate", {10.0f, 0.0f, 3.0f}, {0.5f, 0.5f, 0.5f}, testing_support::BodyKind::Kinematic);
    // The platform's box is an ordinary collider until the component has run. This step lets it
    // find the collider, store it in its trigger field and turn it into a trigger.
    Step();
    ASSERT_TRUE(platform.GetComponent<BoxCollider>()->IsTrigger());
    ASSERT_EQ(parenting.trigger, Ref<Collider>(platform.GetComponent<BoxCollider>()));

    BodyOf(player).MovePosition({0.5f, 0.0f, 0.0f});
    BodyOf(crate).MovePosition({0.0f, 0.0f, 0.5f});
    // Parenting follows from trigger events raised while physics runs, so nothing can be checked
    // straight after MovePosition.
    Step(2);
    EXPECT_EQ(player.GetTransform().GetParent(), &platform.GetTransform());
    EXPECT_EQ(crate.GetTransform().GetParent(), nullptr);

    BodyOf(player).MovePosition({10.0f, 0.0f, 0.0f});
    Step(2);
    // Leaving puts the player back at the top of the hierarchy, with no parent.
    EXPECT_EQ(player.GetTransform().GetParent(), nullptr);
}

TEST_F(SmallCoreHelpersTest, APlatformWithoutAColliderSwitchesItsTriggerOff) {
    qvParentTrigger& parenting = GameObject::Create("Bare").AddComponent<qvParentTrigger>();
    Step();
    // Without a collider there is nothing to enter, so the component disables itself rather than
    // fail later.
    EXPECT_FALSE(parenting.IsEnabled());
}

TEST_F(SmallCoreHelpersTest, AScrollViewDragsOnlyWhileDraggingIsOn) {
    GameObject& view = testing_support::MakeElement("List", testing_support::MakeCanvas("Canvas").GetGameObject());
    GameObject& content = testing_support::MakeElement("Content", view);
    qvScrollRect& scroll = view.AddComponent<qvScrollRect>();
    scroll.content = Ref<RectTransform>(&testing_support::RectOf(content));
    PointerEventData press;

    // The refused drag comes first, because once a drag has begun IsDragging would no longer show
    // whether the flag was respected.
    scroll.useDrag = false;
    scroll.OnBeginDrag(press);
    EXPECT_FALSE(scroll.IsDragging());
    scroll.useDrag = true;
    scroll.OnBeginDrag(press);
    EXPECT_TRUE(scroll.IsDragging());
}

TEST_F(SmallCoreHelpersTest, ABillboardFacesTheSameWayAsTheMainCamera) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag(Camera::kMainCameraTag);
    cameraObject.AddComponent<Camera>();
    const Quaternion view = Quaternion::Euler(20.0f, 135.0f, 0.0f);
    cameraObject.GetTransform().SetRotation(view);
    GameObject& label = GameObject::Create("Label");
    // Placed away from the camera to show that the label copies the camera's rotation. Turning to
    // look at the camera's position would give another angle and fail.
    label.GetTransform().SetPosition({3.0f, 2.0f, 1.0f});
    label.AddComponent<qvBillboard>();
    // The rotation is applied during a frame, so the camera must have its tag and rotation before
    // this call.
    Tick();
    EXPECT_NEAR(Quaternion::Angle(label.GetTransform().GetRotation(), view), 0.0f, 0.05f);
}

TEST_F(SmallCoreHelpersTest, ImageHelpersSetSpriteColourAndAlpha) {
    Image& image = GameObject::Create("Icon").AddComponent<Image>();
    // The separate alpha replaces the one in the colour: 1.0 goes in with the colour and 0.5 is
    // what remains.
    QIXUI::SetSprite(&image, {}, Color(0.2f, 0.4f, 0.6f, 1.0f), 0.5f);
    EXPECT_EQ(image.color, Color(0.2f, 0.4f, 0.6f, 0.5f));
    QIXUI::SetAlpha(&image, 0.25f);
    EXPECT_FLOAT_EQ(image.color.a, 0.25f);
    QIXUI::ClearSprite(&image);
    EXPECT_FALSE(image.sprite);
    // Clearing also drops the alpha to zero, since an image without a sprite would otherwise still
    // draw as a plain coloured box.
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);
    QIXUI::SetAlpha(static_cast<Image*>(nullptr), 1.0f);  // a missing image is left alone
}

// Players set the source's clip, loop and volume and a pitch within their range; without a source or a clip
// they stay silent.
TEST_F(SmallCoreHelpersTest, AudioPlayersPlayTheirClipsAtARandomPitch) {
    GameObject& object = GameObject::Create("Speaker");
    AudioSource& source = object.AddComponent<AudioSource>();
    // Keeps the source from starting by itself, so IsPlaying reflects only what the player did.
    source.playOnAwake = false;
    qvAudioClipPlayer& single = object.AddComponent<qvAudioClipPlayer>();
    // The source and then the clip are added one at a time, so each missing piece is shown to stop
    // playback by itself. Play returns quietly in both cases.
    single.Play();
    EXPECT_FALSE(single.IsPlaying()) << "no source yet";

    single.Source = Ref<AudioSource>(&source);
    single.Play();
    EXPECT_FALSE(single.IsPlaying()) << "no clip yet";
    single.clip = Ref<AudioClip>(&AudioClip::Create("Thud", 2.0f));
    single.loop = true;
    single.volume = 0.7f;
    single.Play();
    EXPECT_TRUE(single.IsPlaying());
    EXPECT_EQ(source.clip, single.clip);
    EXPECT_TRUE(source.loop);
    EXPECT_FLOAT_EQ(source.volume, 0.7f);
    // The pitch is random, so only its limits can be checked, here 0.2 either side of 1.
    EXPECT_GE(source.pitch, 0.8f);
    EXPECT_LE(source.pitch, 1.2f);
    single.StopAudio();
    EXPECT_FALSE(single.IsPlaying());

    auto clips = std::make_unique<qvAudioClipListSO>("Steps");
    clips->list = {Ref<AudioClip>(&AudioClip::Create("StepA", 0.2f)),
                   Ref<AudioClip>(&AudioClip::Create("StepB", 0.2f))};
    // The asset store takes ownership and the local pointer is empty afterwards, so the list is
    // reached through the returned reference from here on.
    qvAudioClipListSO& list = Assets::Add("Steps", std::move(clips));
    qvAudioClipListPlayer& many = object.AddComponent<qvAudioClipListPlayer>();
    many.Source = Ref<AudioSource>(&source);
    // A range of zero leaves only pitch 1, which makes the random part predictable. It also shows
    // that Play overwrites the pitch left on the shared source by the first player.
    many.pitchRange = 0.0f;
    many.audioClipList = Ref<qvAudioClipListSO>(&list);
    many.Play();
    // Either clip may be picked, so the test accepts both and must not depend on the order of the
    // list.
    EXPECT_TRUE(source.clip == list.list[0] || source.clip == list.list[1]);
    EXPECT_FLOAT_EQ(source.pitch, 1.0f);
}

struct ZoomCase {
    const char* Name;
    float Axis;
    float ExpectedHeight;
};

// The scroll wheel moves the camera by zoomSpeed per unit, and the height stops at the ends of its range.
TEST_F(SmallCoreHelpersTest, TheTopDownCameraZoomsWithinItsRangeAboveItsTarget) {
    GameObject& target = GameObject::Create("Hero");
    target.GetTransform().SetPosition({5.0f, 1.0f, -2.0f});
    qvSimpleFollowTopDown& follow = GameObject::Create("TopDown").AddComponent<qvSimpleFollowTopDown>();
    follow.target = Ref<Transform>(&target.GetTransform());
    // The axis name must match the one given to SetAxis below, or the camera would never see the
    // scrolling.
    follow.cameraZoomInput = InputBinding("", "", "Zoom");
    const ZoomCase cases[] = {
        {"no scrolling", 0.0f, 50.0f},
        {"in by a notch", 0.2f, 30.0f},
        {"far in: stops at 10", 5.0f, 10.0f},
        {"out by half a unit", -0.5f, 100.0f},
        {"far out: stops at 300", -10.0f, 300.0f},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Reset for each row, since the height carries over between frames. A zoom speed of 100
        // turns 0.2 into 50 - 20 = 30 and -0.5 into 50 + 50 = 100; an axis of 5 would reach -450
        // and stops at 10.
        follow.height.current = 50.0f;
        CrossPlatformInputManager::SetAxis("Zoom", c.Axis);
        Tick();
        EXPECT_FLOAT_EQ(follow.height.current, c.ExpectedHeight);
        // The camera sits straight above the target, whose own y of 1 is added to the height. It
        // gets there within one frame, so an exact comparison works.
        EXPECT_EQ(follow.GetTransform().GetPosition(), Vector3(5.0f, 1.0f + c.ExpectedHeight, -2.0f));
    }
    // The axis value is static and outlives this test, so a leftover -10 could zoom a camera in a
    // later one.
    CrossPlatformInputManager::SetAxisZero("Zoom");
}

}  // namespace
