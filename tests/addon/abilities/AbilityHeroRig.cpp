/*
 * Builds a playable hero for ability tests and feeds it key presses. MakeHero assembles the
 * ground, body, hands and components, lets the test add its abilities, then activates the hero and
 * stores the pointers tests use. It has to run before a test reads those pointers.
 */
#include "tests/addon/abilities/AbilityHeroRig.h"

#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/ThirdPersonRig.h"

using namespace engine;

GameObject& AbilityHeroRig::MakeHero(Vector3 feet, const std::function<void(GameObject&)>& addAbilities) {
    testing_support::MakeGroundPlane(100.0f);
    GameObject& made = testing_support::MakeCapsuleCharacter("Hero", feet);
    made.SetTag("Player");
    GameObject& left = GameObject::Create("LeftHand");
    left.GetTransform().SetParent(&made.GetTransform(), false);
    left.GetTransform().SetLocalPosition(Vector3(-0.4f, 1.3f, 0.2f));
    GameObject& right = GameObject::Create("RightHand");
    right.GetTransform().SetParent(&made.GetTransform(), false);
    right.GetTransform().SetLocalPosition(Vector3(0.4f, 1.3f, 0.2f));
    animator = &made.AddComponent<Animator>();
    animator->SetController(testing_support::MakeThirdPersonAnimatorController());
    controller = &made.AddComponent<qvThirdPersonController>();
    input = &made.AddComponent<qvThirdPersonInput>();
    // The animator, controller and input members are already set here, but hero, body and the hand
    // pointers are not, so the callback must use its argument.
    addAbilities(made);
    made.SetActive(true);
    RunFrames(3);
    hero = &made;
    body = made.GetComponent<Rigidbody>();
    leftHand = &left.GetTransform();
    rightHand = &right.GetTransform();
    return made;
}

void AbilityHeroRig::PressKey(KeyCode key) {
    InputDriver::PressKey(key);
    Tick();
    InputDriver::ReleaseKey(key);
    // This second frame lets the game see the release before the test goes on.
    Tick();
}
