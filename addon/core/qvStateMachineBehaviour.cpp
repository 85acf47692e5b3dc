/*
 * Binds the name "toolbarIndex" to its member, so controller data can set it.
 */
#include "addon/core/qvStateMachineBehaviour.h"

#include "engine/anim/StateMachineBehaviourTable.h"

void qvStateMachineBehaviour::Describe(engine::StateMachineBehaviourTable<qvStateMachineBehaviour>& table) {
    table.Field("toolbarIndex", &qvStateMachineBehaviour::toolbarIndex);
}
