/*
 * Passes each trigger entry on to CheckpointActivated, tested first because calling an empty
 * std::function throws.
 */
#include "gameplay/Checkpoint.h"

#include "engine/core/Debug.h"

using namespace engine;

void Checkpoint::OnTriggerEnter(Collider& /*other*/) {
    Debug::Log("Activate");
    if (CheckpointActivated) {
        CheckpointActivated();
    }
}

void Checkpoint::Describe(TypeTable<Checkpoint>& /*table*/) {}
