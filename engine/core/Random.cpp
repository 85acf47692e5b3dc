/*
 * Each static call forwards to one RandomStream shared by the whole program, so an extra draw
 * anywhere shifts the results of later draws.
 */
#include "engine/core/Random.h"

#include "engine/core/RandomStream.h"

namespace engine {
namespace {

// The shared stream behind the static API: the engine's one random state, like its log.
RandomStream& Shared() {
    // Built on first call, so static initializers in other files can already draw.
    static RandomStream stream;
    return stream;
}

}  // namespace

void Random::InitState(int seed) {
    Shared().InitState(seed);
}

Random::State Random::GetState() {
    return Shared().GetState();
}

void Random::SetState(State state) {
    Shared().SetState(state);
}

float Random::value() {
    return Shared().value();
}

float Random::Range(float min, float max) {
    return Shared().Range(min, max);
}

int Random::RangeInt(int min, int max) {
    // Two int arguments select the stream's integer overload: (0, 3) gives 0, 1 or 2, while (3, 3)
    // returns 3 without advancing the stream.
    return Shared().Range(min, max);
}

Vector3 Random::insideUnitSphere() {
    return Shared().insideUnitSphere();
}

Vector3 Random::onUnitSphere() {
    return Shared().onUnitSphere();
}

Vector2 Random::insideUnitCircle() {
    return Shared().insideUnitCircle();
}

Quaternion Random::rotation() {
    // Advances the shared stream by three draws.
    return Shared().rotation();
}

}  // namespace engine
