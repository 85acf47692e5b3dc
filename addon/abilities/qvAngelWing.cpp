/*
 * Blends the wing's animator to one of three named states, each public flap passing its state name
 * to CrossFade, which does nothing while no animator is found.
 */
#include "addon/abilities/qvAngelWing.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

using namespace engine;

void qvAngelWing::Start() {
    animator_ = GetGameObject().GetComponent<Animator>();
}

void qvAngelWing::FastFlap() {
    CrossFade("FastFlap");
}

void qvAngelWing::SlowFlap() {
    CrossFade("SlowFlap");
}

void qvAngelWing::StopFlap() {
    CrossFade("Null");
}

void qvAngelWing::CrossFade(const char* state) {
    if (Animator* animator = animator_.Resolve()) {
        // The blend time is in seconds, so it is the same whatever the clip's length.
        animator->CrossFadeInFixedTime(state, 0.25f);
    }
}

void qvAngelWing::Describe(TypeTable<qvAngelWing>& table) {
    table.Base<qvBehaviour>();
    table.Operation("FastFlap", &qvAngelWing::FastFlap);
    table.Operation("SlowFlap", &qvAngelWing::SlowFlap);
    table.Operation("StopFlap", &qvAngelWing::StopFlap);
}
