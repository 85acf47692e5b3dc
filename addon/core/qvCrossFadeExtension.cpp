/*
 * Unpacks a stored record into the animator's cross-fade calls. The calls take the duration before
 * the layer and offset, unlike the record's field order, so arguments must be matched by meaning.
 */
#include "addon/core/qvCrossFadeExtension.h"

#include "addon/core/qvCrossFadeData.h"
#include "engine/anim/Animator.h"

void qvCrossFadeExtension::CrossFade(engine::Animator& animator, const qvCrossFadeData& settings) {
    animator.CrossFade(settings.stateName, settings.transitionDuration, settings.layer, settings.timeOffset);
}

void qvCrossFadeExtension::CrossFadeInFixedTime(engine::Animator& animator, const qvCrossFadeData& settings) {
    animator.CrossFadeInFixedTime(settings.stateName, settings.transitionDuration, settings.layer, settings.timeOffset);
}
