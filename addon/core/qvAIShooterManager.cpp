/*
 * Takes an AI's guns from what hangs under its hand bones, after adding the character's own tag to
 * the ignore list. Without an animator there are no bones to search, so the base class's setup
 * runs instead.
 */
#include "addon/core/qvAIShooterManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/vShooterWeapon.h"

#include <algorithm>

using namespace engine;

namespace {

Ref<GameObject> GunUnder(const Animator& animator, HumanBodyBones bone) {
    Transform* hand = animator.GetBoneTransform(bone);
    // A missing bone and a hand without a gun both end as an empty reference, which Init still
    // passes to the setter.
    vShooterWeapon* gun = hand != nullptr ? hand->GetGameObject().GetComponentInChildren<vShooterWeapon>() : nullptr;
    return gun != nullptr ? Ref<GameObject>(&gun->GetGameObject()) : Ref<GameObject>();
}

}  // namespace

void qvAIShooterManager::Init() {
    // The own tag first, so both hands' guns take it with the rest of the ignore list.
    const std::string& ownTag = GetGameObject().GetTag();
    // The Contains check keeps a repeated Init from adding the tag twice; an untagged object adds
    // nothing.
    if (!ownTag.empty() && !ignoreTags.Contains(ownTag)) {
        ignoreTags.tags.push_back(ownTag);
    }
    const Animator* animator = GetComponent<Animator>();
    if (animator == nullptr) {
        AIShooterManager::Init();
        return;
    }
    SetRightWeapon(GunUnder(*animator, HumanBodyBones::RightHand));
    SetLeftWeapon(GunUnder(*animator, HumanBodyBones::LeftHand));
}

void qvAIShooterManager::Describe(TypeTable<qvAIShooterManager>& table) {
    table.Base<AIShooterManager>();
}
