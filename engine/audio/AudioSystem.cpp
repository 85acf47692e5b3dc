/*
 * Holds references to audio sources and, once per frame, passes each one still alive the frame's
 * unscaled time and the listener's pause flag.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <memory>

namespace engine {

AudioSystem& AudioSystem::Get() {
    return Engine::Current().GetOrAddSystem<AudioSystem>();
}

AudioSystem* AudioSystem::TryGet() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::AddSource(AudioSource& source) {
    Ref<AudioSource> ref(source);
    // A source listed twice would be advanced twice per frame, so adding it again does nothing.
    if (std::find(sources_.begin(), sources_.end(), ref) == sources_.end()) {
        sources_.push_back(ref);
    }
}

void AudioSystem::RemoveSource(AudioSource& source) {
    std::erase(sources_, Ref<AudioSource>(source));
}

void AudioSystem::OnFrameStart() {
    // Must run before the loop, which dereferences Resolve() without a null check.
    std::erase_if(sources_, [](const Ref<AudioSource>& ref) { return !ref.IsValid(); });
    float seconds = Time::unscaledDeltaTime();
    // Advancing calls no game code, so the list cannot change underneath.
    for (const Ref<AudioSource>& ref : sources_) {
        ref.Resolve()->AdvanceAudio(seconds, listenerPaused_);
    }
}

}  // namespace engine
