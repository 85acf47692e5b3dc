/*
 * Keeps one reachability value on the running engine, adding the system that holds it on the first
 * Set.
 */
#include "engine/net/Reachability.h"

#include "engine/core/Check.h"
#include "engine/core/Engine.h"

#include <memory>

namespace engine {

NetworkReachability Reachability::Get() {
    Engine* engine = Engine::TryCurrent();
    const Reachability* system = engine != nullptr ? engine->GetSystem<Reachability>() : nullptr;
    // Without an engine or before the first Set this matches the field's own default, so adding
    // the system changes no answer by itself.
    return system != nullptr ? system->reachability_ : NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Reachability::Set(NetworkReachability reachability) {
    Engine* engine = Engine::TryCurrent();
    if (!Check(engine != nullptr, "Reachability.Set: no engine is running")) {
        return;
    }
    Reachability* system = engine->GetSystem<Reachability>();
    if (system == nullptr) {
        system = &engine->AddSystem(std::make_unique<Reachability>());
    }
    system->reachability_ = reachability;
}

bool Reachability::IsOnline() {
    NetworkReachability reachability = Get();
    // Naming the online values makes a number outside the enum, such as a cast 3, read as offline.
    return reachability == NetworkReachability::ReachableViaCarrierDataNetwork ||
           reachability == NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace engine
