/*
 * Covers the parts of the animator that deal with the object it sits on: finding bones, IK goals
 * and the log of their writes, the root pose, and the callbacks sent to other components.
 * RiderHands stands in for a game script and both records those callbacks and sets goals from
 * inside them. TableResolver plays the part of a scene file, turning references into objects and
 * back. With it, the last tests pass field values through the reflected read and write functions
 * and check that they survive the round trip.
 */
#include "tests/engine/anim/AnimTestRig.h"

#include "engine/anim/Animation.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

using namespace engine;
using anim_test::AnimatorFixture;

namespace {

// Records the order of the animator's callbacks to the object's behaviours, and sets IK goals the way a rider
// holding handlebars would.
class RiderHands final : public Behaviour {
public:
    void OnAnimatorMove() override {
        calls.push_back("Move");
        // Read inside the callback because a pose set with SetRootPosition lasts for one step and
        // would be gone afterwards.
        movedTo = GetComponent<Animator>()->GetRootPosition();
    }
    void OnAnimatorIK(int layer) override {
        calls.push_back("IK" + std::to_string(layer));
        Animator* animator = GetComponent<Animator>();
        // Four goal writes follow, and the write log test expects them in exactly this order, so
        // moving a line here breaks that test.
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
        animator->SetIKPosition(AvatarIKGoal::LeftHand, Vector3(-0.3f, 1.1f, 0.6f));
        // Out of range on purpose of the clamping check: it reads back as 1.
        animator->SetIKRotationWeight(AvatarIKGoal::LeftHand, 2.0f);
        animator->SetIKRotation(AvatarIKGoal::LeftHand, Quaternion::Euler(0.0f, 90.0f, 0.0f));
        animator->SetIKHintPosition(AvatarIKHint::LeftElbow, Vector3(-0.5f, 1.0f, 0.2f));
        animator->SetIKHintPositionWeight(AvatarIKHint::LeftElbow, 0.5f);
        animator->SetLookAtPosition(Vector3(0.0f, 1.7f, 10.0f));
        // Gives only the overall and body weights; the head weight is left at its default, which
        // reads back as 1.
        animator->SetLookAtWeight(0.8f, 0.1f);
    }
    std::vector<std::string> calls;
    Vector3 movedTo;
};

// Resolves {"ref": n} from a table of objects and asset names through the asset store, like a scene file does.
class TableResolver final : public ReferenceResolver {
public:
    // Text is taken as an asset name and looked up by the requested type. Anything else needs a
    // "ref" number from the table.
    Object* ResolveReference(const Value& value, std::type_index type, std::string& error) override {
        if (value.IsString()) {
            return Assets::Find(type, value.AsString(), error);
        }
        const Value* id = value.Find("ref");
        // A value without "ref" ends up at the same place as an unknown number, so both give the
        // "unknown ref" error and null.
        auto it = id != nullptr ? objects.find(static_cast<int>(id->AsInt())) : objects.end();
        if (it == objects.end()) {
            error = "unknown ref";
            return nullptr;
        }
        return it->second;
    }
    // The reverse of ResolveReference: an object from the table becomes {"ref": n}, any other is
    // written by its name, and null becomes an empty value. The map is walked from the lowest
    // number up, so an object listed twice is written with the smaller one.
    Value WriteReference(const Object* object) override {
        for (const auto& [id, known] : objects) {
            if (known == object) {
                return Value(Value::Members{{"ref", Value(id)}});
            }
        }
        return object != nullptr ? Value(object->GetName()) : Value();
    }
    // Holds plain pointers and owns nothing, so the objects have to outlive the resolver's use.
    std::map<int, Object*> objects;
};

// There are three layers, and two of them take an IK pass. The middle one turns it off, so
// callbacks are expected for layers 0 and 2 and a skipped index is visible.
constexpr std::string_view kTwoLayers = R"({"layers": [
    {"name": "Base", "states": [{"name": "Idle", "length": 1, "loop": true}]},
    {"name": "Face", "ikPass": false, "states": [{"name": "Blink", "length": 1, "loop": true}]},
    {"name": "Arms", "states": [{"name": "Hold", "length": 1, "loop": true}]}]})";

class AnimatorRigTest : public AnimatorFixture {
protected:
    // Hips / Spine / Chest / Neck / Head, and Chest / RightShoulder / RightArm / Hand.R.
    static void BuildSkeleton(GameObject& root) {
        Transform* parent = &root.GetTransform();
        for (const char* name : {"Hips", "Spine", "Chest", "Neck", "Head"}) {
            GameObject& bone = GameObject::Create(name);
            bone.GetTransform().SetParent(parent, false);
            // Each bone becomes the parent of the next, which makes one chain down to Head and not
            // five siblings.
            parent = &bone.GetTransform();
        }
        // The loop ended at Head, so Chest is fetched again by path. The arm hangs directly from
        // it, which gives the path Hips/Spine/Chest/RightArm/Hand.R used by the tests.
        Transform* chest = root.GetTransform().Find("Hips/Spine/Chest");
        GameObject& arm = GameObject::Create("RightArm");
        arm.GetTransform().SetParent(chest, false);
        GameObject& hand = GameObject::Create("Hand.R");
        hand.GetTransform().SetParent(&arm.GetTransform(), false);
        // Moves the hand away from its parent, so a goal resting on the bone can be told from one
        // left at the origin.
        hand.GetTransform().SetLocalPosition(Vector3(0.4f, 0.0f, 0.0f));
    }
};

TEST_F(AnimatorRigTest, BonesComeFromTheTableOrFromChildNames) {
    Animator& animator = MakeAnimated(LoadController(kTwoLayers));
    GameObject& hero = animator.GetGameObject();
    BuildSkeleton(hero);
    Transform* spine = hero.GetTransform().Find("Hips/Spine");
    // The hand's transform is called Hand.R, so a search for RightHand would miss it and the table
    // has to give a path. Chest is pointed at Spine although a child named Chest exists, which
    // shows which of the two wins.
    animator.bones.SetPath(HumanBodyBones::RightHand, "Hips/Spine/Chest/RightArm/Hand.R");
    animator.bones.SetTransform(HumanBodyBones::Chest, spine);

    struct Case {
        const char* name;
        HumanBodyBones bone;
        const char* expected;  // nullptr: no transform
    };
    const Case cases[] = {
        {"found by its own name deep in the tree", HumanBodyBones::Head, "Head"},
        {"by a path in the table", HumanBodyBones::RightHand, "Hand.R"},
        {"a transform in the table wins over the name", HumanBodyBones::Chest, "Spine"},
        {"no transform has the name", HumanBodyBones::LeftFoot, nullptr},
        {"LastBone is not a bone", HumanBodyBones::LastBone, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* bone = animator.GetBoneTransform(c.bone);
        if (c.expected == nullptr) {
            EXPECT_EQ(bone, nullptr);
        } else {
            ASSERT_NE(bone, nullptr);
            EXPECT_EQ(bone->GetName(), c.expected);
        }
    }

    // A child named Neck does exist, so the null result shows that a wrong path is not rescued by
    // a search for the name.
    animator.bones.SetPath(HumanBodyBones::Neck, "Hips/Nowhere");
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::Neck), nullptr) << "a path that leads nowhere";
    animator.humanoid = false;
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::Head), nullptr) << "a generic rig has no bones";
    // Pins the numbers of two bones: adding one earlier in the enum would shift them and fail
    // here.
    EXPECT_EQ(static_cast<int>(HumanBodyBones::RightHand), 18);
    EXPECT_EQ(static_cast<int>(HumanBodyBones::LeftHand), 17);
}

TEST_F(AnimatorRigTest, MoveThenIKPerLayerWithAnIKPassAndGoalsReadBack) {
    Animator& animator = MakeAnimated(LoadController(kTwoLayers));
    RiderHands& rider = animator.GetGameObject().AddComponent<RiderHands>();
    BuildSkeleton(animator.GetGameObject());

    // Before anything is set, a goal sits on its bone.
    Transform* hand = animator.GetBoneTransform(HumanBodyBones::RightHand);
    // The skeleton is there, but no child is named RightHand, so the bone is not found until the
    // table gives its path.
    EXPECT_EQ(hand, nullptr);
    animator.bones.SetPath(HumanBodyBones::RightHand, "Hips/Spine/Chest/RightArm/Hand.R");
    hand = animator.GetBoneTransform(HumanBodyBones::RightHand);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(animator.GetIKPosition(AvatarIKGoal::RightHand), hand->GetPosition());
    EXPECT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);

    RunFrames(2, 0.125);

    // Each frame sends one Move and then an IK callback per layer in ascending order. Layer 1 is
    // passed over because of its "ikPass": false.
    EXPECT_EQ(rider.calls, (std::vector<std::string>{"Move", "IK0", "IK2", "Move", "IK0", "IK2"}));
    EXPECT_EQ(animator.GetIKPosition(AvatarIKGoal::LeftHand), Vector3(-0.3f, 1.1f, 0.6f));
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);
    EXPECT_FLOAT_EQ(animator.GetIKRotationWeight(AvatarIKGoal::LeftHand), 1.0f) << "weights clamp to 0..1";
    // Rotations are compared by the angle between them, so small rounding differences do not
    // matter.
    EXPECT_NEAR(Quaternion::Angle(animator.GetIKRotation(AvatarIKGoal::LeftHand), Quaternion::Euler(0, 90, 0)), 0.0f,
                0.01f);
    EXPECT_EQ(animator.GetIKHintPosition(AvatarIKHint::LeftElbow), Vector3(-0.5f, 1.0f, 0.2f));
    EXPECT_FLOAT_EQ(animator.GetIKHintPositionWeight(AvatarIKHint::LeftElbow), 0.5f);
    EXPECT_EQ(animator.GetLookAt().position, Vector3(0.0f, 1.7f, 10.0f));
    EXPECT_FLOAT_EQ(animator.GetLookAt().weight, 0.8f);
    EXPECT_FLOAT_EQ(animator.GetLookAt().bodyWeight, 0.1f);
    EXPECT_FLOAT_EQ(animator.GetLookAt().headWeight, 1.0f);
    // RiderHands does not touch this goal, so its weight is still 0.
    EXPECT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::RightFoot), 0.0f);
}

TEST_F(AnimatorRigTest, GoalWritesAreKeptInCallOrderAndOnlyTheLatestAreKept) {
    Animator& animator = MakeAnimated(LoadController(kTwoLayers));
    RiderHands& rider = animator.GetGameObject().AddComponent<RiderHands>();
    RunFrames(1, 0.125);
    ASSERT_EQ(rider.calls, (std::vector<std::string>{"Move", "IK0", "IK2"}));

    // Two IK layers, four goal writes each; hints and look-at are not goal writes.
    const std::vector<AnimatorIKWrite> handWrites = {
        {AvatarIKGoal::LeftHand, AnimatorIKValue::PositionWeight},
        {AvatarIKGoal::LeftHand, AnimatorIKValue::Position},
        {AvatarIKGoal::LeftHand, AnimatorIKValue::RotationWeight},
        {AvatarIKGoal::LeftHand, AnimatorIKValue::Rotation},
    };
    std::vector<AnimatorIKWrite> expected = handWrites;
    // One frame calls OnAnimatorIK for two layers, so the same four writes appear twice, eight
    // entries in all.
    expected.insert(expected.end(), handWrites.begin(), handWrites.end());
    EXPECT_EQ(animator.GetIKWrites(), expected);

    animator.ClearIKWrites();
    animator.SetIKRotation(AvatarIKGoal::RightFoot, Quaternion::identity);
    EXPECT_EQ(animator.GetIKWrites(),
              (std::vector<AnimatorIKWrite>{{AvatarIKGoal::RightFoot, AnimatorIKValue::Rotation}}));

    // A game that sets goals every frame for hours keeps only the latest.
    for (std::size_t i = 0; i < Animator::kIKWriteLogLength; ++i) {
        animator.SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1.0f);
    }
    ASSERT_EQ(animator.GetIKWrites().size(), Animator::kIKWriteLogLength);
    EXPECT_EQ(animator.GetIKWrites().front(),
              (AnimatorIKWrite{AvatarIKGoal::LeftFoot, AnimatorIKValue::PositionWeight}))
        << "the oldest write made room";
}

TEST_F(AnimatorRigTest, RootPoseFollowsTheObjectUnlessSetAndRootMotionAppliesASetPose) {
    Animator& animator = MakeAnimated(LoadController(kTwoLayers));
    RiderHands& rider = animator.GetGameObject().AddComponent<RiderHands>();
    Transform& transform = animator.GetTransform();
    transform.SetPosition(Vector3(1.0f, 0.0f, 2.0f));
    // With no pose set, the root position is simply the object's own position, and the delta is
    // zero because no step has run.
    EXPECT_EQ(animator.GetRootPosition(), Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(animator.GetDeltaPosition(), Vector3::zero);

    // Setting the pose does not move the object; the value is held for the next step, and the
    // getter returns it until then.
    animator.SetRootPosition(Vector3(5.0f, 0.0f, 5.0f));
    EXPECT_EQ(animator.GetRootPosition(), Vector3(5.0f, 0.0f, 5.0f));
    RunFrames(1, 0.125);
    EXPECT_EQ(rider.movedTo, Vector3(5.0f, 0.0f, 5.0f)) << "the move callback sees the pose set before the step";
    EXPECT_EQ(transform.GetPosition(), Vector3(1.0f, 0.0f, 2.0f)) << "without root motion the object stays";
    EXPECT_EQ(animator.GetRootPosition(), Vector3(1.0f, 0.0f, 2.0f)) << "the set pose lasted one step";

    // The same pose now reaches the transform during the step, even though RiderHands also handles
    // OnAnimatorMove.
    animator.applyRootMotion = true;
    animator.SetRootPosition(Vector3(5.0f, 0.0f, 5.0f));
    animator.SetRootRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    RunFrames(1, 0.125);
    EXPECT_EQ(transform.GetPosition(), Vector3(5.0f, 0.0f, 5.0f));
    EXPECT_NEAR(Quaternion::Angle(transform.GetRotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.01f);
}

TEST_F(AnimatorRigTest, SceneFieldsNameTheControllerAssetAndMapBones) {
    std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "anim_rig_assets";
    std::filesystem::create_directories(root / "animators");
    std::ofstream(root / "animators" / "HeroAnimator.json") << kTwoLayers;
    // The controller field below is given by asset name, so the root must point at the folder
    // before that field is read.
    std::filesystem::path previousRoot = Assets::GetRoot();
    Assets::SetRoot(root);

    GameObject& hero = GameObject::Create("Hero");
    BuildSkeleton(hero);
    Animator& animator = hero.AddComponent<Animator>();
    TableResolver resolver;
    // Number 12 plays the part of a scene file's id for the hand.
    resolver.objects[12] = hero.GetTransform().Find("Hips/Spine/Chest/RightArm/Hand.R");
    // Carries the resolver into a field's read or write and brings the reason for a failure back
    // out in error.
    FieldContext context;
    context.resolver = &resolver;
    const TypeInfo* type = animator.GetTypeInfo();
    ASSERT_NE(type, nullptr);

    const FieldInfo* controllerField = type->FindField("runtimeAnimatorController");
    ASSERT_NE(controllerField, nullptr);
    // Here read stores a value into the component, and write further down produces a value from
    // it. The text goes through TableResolver to the asset store, which loads the file just
    // written.
    ASSERT_TRUE(controllerField->read(animator, Value("HeroAnimator"), context)) << context.error;
    ASSERT_TRUE(animator.GetController().IsValid());
    EXPECT_EQ(animator.GetController()->GetName(), "HeroAnimator");
    EXPECT_EQ(animator.GetLayerCount(), 3);

    const FieldInfo* bonesField = type->FindField("bones");
    ASSERT_NE(bonesField, nullptr);
    // Uses both forms a bone entry can take: a reference to an object and a path as text.
    Value bones(Value::Members{{"RightHand", Value(Value::Members{{"ref", Value(12)}})},
                               {"Head", Value("Hips/Spine/Chest/Neck/Head")}});
    ASSERT_TRUE(bonesField->read(animator, bones, context)) << context.error;
    ASSERT_NE(animator.GetBoneTransform(HumanBodyBones::RightHand), nullptr);
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::RightHand)->GetName(), "Hand.R");
    // Each entry is written back in the form it was given, so saving does not turn a path into a
    // reference or the other way round.
    EXPECT_EQ(bonesField->write(animator, context), bones);

    Value badBone(Value::Members{{"Tail", Value("Hips")}});
    // An unknown bone name makes the whole read fail, with the name in the error text.
    EXPECT_FALSE(bonesField->read(animator, badBone, context));
    EXPECT_NE(context.error.find("'Tail' is not a humanoid bone name"), std::string::npos) << context.error;

    EXPECT_FALSE(controllerField->read(animator, Value("NoSuchAnimator"), context));
    EXPECT_NE(context.error.find("no file"), std::string::npos) << context.error;
    Assets::SetRoot(previousRoot);
}

TEST_F(AnimatorRigTest, AnInstantiatedCopyRunsTheSameControllerWithItsOwnState) {
    Animator& original = MakeAnimated(LoadController(kTwoLayers));
    original.speed = 0.5f;
    RunFrames(2, 0.125);

    // The copy takes over the controller and the speed but starts at the beginning of the state,
    // while the original is already at 0.125.
    Animator& copy = Instantiate(original, Vector3::zero, Quaternion::identity);
    EXPECT_EQ(copy.GetController(), original.GetController());
    EXPECT_FLOAT_EQ(copy.speed, 0.5f);
    RunFrames(2, 0.125);
    // The clip lasts 1 second and speed is 0.5, so a frame of 0.125 s adds 0.0625. The original
    // has run four frames, giving 0.25, and the copy two, giving 0.125.
    EXPECT_FLOAT_EQ(original.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(copy.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f);
}

TEST_F(AnimatorRigTest, EveryReflectedFieldReadsBackAndOperationsAnswerByName) {
    Ref<AnimatorController> controller = LoadController(R"({"parameters": [{"name": "Go", "type": "trigger"}],
        "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})");
    Animator& source = MakeAnimated(controller, "Source");
    BuildSkeleton(source.GetGameObject());
    // Several of these differ from a fresh component, such as humanoid, which starts out true, so
    // a field that fails to carry over is noticed.
    source.speed = 1.5f;
    source.applyRootMotion = true;
    source.updateMode = AnimatorUpdateMode::UnscaledTime;
    source.keepAnimatorStateOnDisable = true;
    source.humanoid = false;
    source.bones.SetPath(HumanBodyBones::Head, "Hips/Spine/Chest/Neck/Head");
    Animation& player = source.GetGameObject().AddComponent<Animation>();
    auto clip = std::make_unique<AnimationClip>();
    // Ownership of the clip moves to the asset store, and the player holds references. Being in
    // the store under a name is what lets the resolver find the clip again.
    Ref<AnimationClip> clap = Assets::Add<AnimationClip>("Clap", std::move(clip));
    player.clip = clap;
    player.clips = {clap};
    player.playAutomatically = false;
    player.wrapMode = WrapMode::PingPong;

    GameObject& target = GameObject::Create("Target");
    Animator& copiedAnimator = target.AddComponent<Animator>();
    Animation& copiedPlayer = target.AddComponent<Animation>();
    // The table stays empty, so the controller and the clip are written as names and looked up in
    // the asset store.
    TableResolver resolver;
    FieldContext context;
    context.resolver = &resolver;
    // Pairs each filled component with a new one of the same type. Fields are visited through the
    // type's own list, so one added later is tested without a change here.
    for (std::pair<Component*, Component*> pair : {std::pair<Component*, Component*>{&source, &copiedAnimator},
                                                   std::pair<Component*, Component*>{&player, &copiedPlayer}}) {
        const TypeInfo* type = pair.first->GetTypeInfo();
        ASSERT_NE(type, nullptr);
        type->ForEachField([&](const FieldInfo& field) {
            SCOPED_TRACE(type->name + "." + field.name);
            Value written = field.write(*pair.first, context);
            EXPECT_TRUE(field.read(*pair.second, written, context)) << context.error;
            // Writing from the copy must give the same value as writing from the source, which
            // compares any kind of field without knowing its type.
            EXPECT_EQ(field.write(*pair.second, context), written);
        });
    }
    EXPECT_EQ(copiedAnimator.GetController(), controller);
    EXPECT_EQ(copiedAnimator.updateMode, AnimatorUpdateMode::UnscaledTime);
    EXPECT_EQ(copiedPlayer.wrapMode, WrapMode::PingPong);

    source.GetGameObject().SendMessage("SetTrigger", Argument(std::string("Go")));
    // GetBool also reads triggers. No frame runs before the reset, so no transition can use up the
    // trigger in between.
    EXPECT_TRUE(source.GetBool("Go"));
    source.GetGameObject().SendMessage("ResetTrigger", Argument(std::string("Go")));
    EXPECT_FALSE(source.GetBool("Go"));
    source.GetGameObject().SendMessage("Rebind");
    // The object has both an Animator and an Animation; the checks look at the Animation, which
    // knows Clap from its clip list.
    source.GetGameObject().SendMessage("Play", Argument(std::string("Clap")));
    EXPECT_TRUE(player.IsPlaying("Clap"));
    source.GetGameObject().SendMessage("Stop");
    EXPECT_FALSE(player.IsPlayingAny());
}

}  // namespace
