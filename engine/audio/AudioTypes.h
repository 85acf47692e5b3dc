#pragma once

namespace engine {

class TypeRegistry;

// Registers the audio components and the clip asset loader. Called once from RegisterEngineTypes at start-up.
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace engine
