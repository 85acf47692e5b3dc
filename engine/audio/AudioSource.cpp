/*
 * Models playback as bookkeeping on time, without producing sound. A source has one main clip,
 * tracked by playing_, time_ and delay_, and a list of one-shot voices that run beside it; paused_
 * holds both. The play calls only set this state, and AdvanceAudio then moves it on by real
 * seconds until clips and voices end. Starting anything needs an active, enabled source, and
 * disabling one clears its playback.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The shortest game time a clip-at-point object lives per second of clip, when the game runs nearly frozen.
constexpr float kMinimumDestroyTimeScale = 0.01f;

}  // namespace

void AudioSource::OnEnable() {
    AudioSystem::Get().AddSource(*this);
    if (playOnAwake && clip) {
        Play();
    }
}

// TryGet allows for there being no audio system, so a source can still be disabled then. Stop
// discards the position, so enabling again starts from the beginning, and only with playOnAwake.
void AudioSource::OnDisable() {
    Stop();
    if (AudioSystem* system = AudioSystem::TryGet()) {
        system->RemoveSource(*this);
    }
}

void AudioSource::Play() {
    if (!CanPlay("Play")) {
        return;
    }
    // A paused source carries on from where it was; one already playing restarts its clip.
    if (paused_) {
        UnPause();
        return;
    }
    StartClip(0.0f);
}

void AudioSource::PlayDelayed(float delaySeconds) {
    if (!CanPlay("PlayDelayed")) {
        return;
    }
    // A delayed start is a new start, so it drops a pause instead of resuming; left set, the flag
    // would hold the delay as well.
    paused_ = false;
    StartClip(std::max(0.0f, delaySeconds));
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShotClip, float volumeScale) {
    const AudioClip* played = oneShotClip.Resolve();
    if (played == nullptr) {
        Debug::LogWarning("AudioSource.PlayOneShot: no clip given on '{}'", GetName());
        return;
    }
    if (!CanPlay("PlayOneShot")) {
        return;
    }
    // Each call adds its own voice, so the same clip can overlap itself and the main clip is
    // untouched. The length is copied now, so the voice needs no clip later.
    voices_.push_back({0.0f, played->length()});
    RecordOneShot(oneShotClip, volumeScale);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    delay_ = 0.0f;
    voices_.clear();
}

void AudioSource::Pause() {
    // Pausing an idle source leaves the flag false; otherwise the next Play would only clear it
    // and start nothing.
    paused_ = playing_ || !voices_.empty();
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayClipAtPoint(Ref<AudioClip> pointClip, Vector3 position, float pointVolume) {
    const AudioClip* played = pointClip.Resolve();
    if (played == nullptr) {
        Debug::LogWarning("AudioSource.PlayClipAtPoint: no clip given");
        return;
    }
    GameObject& object = GameObject::Create(kClipAtPointObjectName);
    object.GetTransform().SetPosition(position);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = pointClip;
    source.spatialBlend = 1.0f;
    source.volume = pointVolume;
    // The clip is assigned after the component is added, so playback is started explicitly here.
    source.Play();
    // The clip takes real time and Destroy counts game time, so the delay is scaled to match.
    float lifetime = played->length() * std::max(Time::timeScale(), kMinimumDestroyTimeScale);
    // A 2 s clip at time scale 0.5 gets 1 s of game time, which lasts 2 s in real time. At scale 0
    // the minimum applies and gives 0.02 s.
    Object::Destroy(Ref<Object>(&object), lifetime);
}

bool AudioSource::isPlaying() const {
    return !paused_ && (playing_ || !voices_.empty());
}

// Without a clip the length is 0, so the position becomes 0 whatever was asked for.
void AudioSource::SetTime(float seconds) {
    const AudioClip* current = clip.Resolve();
    float length = current != nullptr ? current->length() : 0.0f;
    time_ = Mathf::Clamp(seconds, 0.0f, length);
}

float AudioSource::GetEffectiveVolume() const {
    if (mute) {
        return 0.0f;
    }
    float listener = 1.0f;
    if (!ignoreListenerVolume) {
        const AudioSystem* system = AudioSystem::TryGet();
        // With no audio system the listener counts as full volume. The source's own volume is
        // clamped before multiplying: 1.5 with a listener at 0.5 gives 0.5.
        listener = system != nullptr ? system->GetListenerVolume() : 1.0f;
    }
    return Mathf::Clamp01(volume) * listener;
}

void AudioSource::AdvanceAudio(float realSeconds, bool listenerPaused) {
    // Returning before both steps freezes the clip, its remaining delay and the voices together.
    if (paused_ || (listenerPaused && !ignoreListenerPause)) {
        return;
    }
    AdvanceVoices(realSeconds);
    AdvanceClip(realSeconds);
}

bool AudioSource::CanPlay(const char* operation) const {
    if (IsActiveAndEnabled()) {
        return true;
    }
    Debug::LogWarning("AudioSource.{}: cannot play a disabled audio source on '{}'", operation, GetName());
    return false;
}

// With no clip this returns quietly and leaves the state as it was. A negative pitch plays
// backwards, so it starts at the clip's end.
void AudioSource::StartClip(float delaySeconds) {
    const AudioClip* current = clip.Resolve();
    if (current == nullptr) {
        return;
    }
    playing_ = true;
    delay_ = delaySeconds;
    time_ = pitch < 0.0f ? current->length() : 0.0f;
}

void AudioSource::AdvanceClip(float realSeconds) {
    if (!playing_) {
        return;
    }
    // The delay before a delayed start runs in real time, whatever the pitch.
    float waited = std::min(delay_, realSeconds);
    delay_ -= waited;
    // Only what is left after the delay moves the clip: a 0.25 s step with 0.1 s still to wait
    // plays 0.15 s, which at pitch 2 advances the position by 0.3 s.
    float playSeconds = realSeconds - waited;
    if (playSeconds <= 0.0f) {
        return;
    }
    const AudioClip* current = clip.Resolve();
    float length = current != nullptr ? current->length() : 0.0f;
    // A missing or zero-length clip must be caught before the fmod below, which gives NaN for a
    // length of 0. Stop ends the one-shot voices too.
    if (length <= 0.0f) {
        Stop();
        return;
    }
    time_ += playSeconds * pitch;
    if (loop) {
        time_ = std::fmod(time_, length);
        // fmod keeps the sign of the position, so backward play needs wrapping: with a 2 s clip,
        // -0.5 becomes 1.5.
        time_ = time_ < 0.0f ? time_ + length : time_;
        return;
    }
    // The end depends on direction: the clip's length going forwards, 0 going backwards.
    bool finished = pitch >= 0.0f ? time_ >= length : time_ <= 0.0f;
    if (finished) {
        playing_ = false;
        time_ = 0.0f;
    }
}

void AudioSource::AdvanceVoices(float realSeconds) {
    // Voices count upwards even at a negative pitch, so they still reach their end; loop and
    // delay_ do not affect them.
    float advance = realSeconds * std::abs(pitch);
    for (Voice& voice : voices_) {
        voice.position += advance;
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.length; });
}

void AudioSource::RecordOneShot(Ref<AudioClip> oneShotClip, float volumeScale) {
    // Dropping the oldest record first keeps the history within kPlayedOneShotsKept, in the order
    // played. The clip is dereferenced below, which relies on PlayOneShot having resolved it.
    if (playedOneShots_.size() >= kPlayedOneShotsKept) {
        playedOneShots_.erase(playedOneShots_.begin());
    }
    playedOneShots_.push_back({oneShotClip, oneShotClip->GetName(), volumeScale, Time::time()});
}

// The strings are separate from the C++ names, so renaming a member does not change the name the
// table holds. Operations without a default argument or return value are listed after the fields.
void AudioSource::Describe(TypeTable<AudioSource>& table) {
    table.Field("clip", &AudioSource::clip);
    table.Field("volume", &AudioSource::volume);
    table.Field("pitch", &AudioSource::pitch);
    table.Field("loop", &AudioSource::loop);
    table.Field("mute", &AudioSource::mute);
    table.Field("spatialBlend", &AudioSource::spatialBlend);
    table.Field("playOnAwake", &AudioSource::playOnAwake);
    table.Field("ignoreListenerPause", &AudioSource::ignoreListenerPause);
    table.Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume);
    table.Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup);
    table.Field("priority", &AudioSource::priority);
    table.Field("minDistance", &AudioSource::minDistance);
    table.Field("maxDistance", &AudioSource::maxDistance);
    table.Operation("Play", &AudioSource::Play);
    table.Operation("PlayDelayed", &AudioSource::PlayDelayed);
    table.Operation("Stop", &AudioSource::Stop);
    table.Operation("Pause", &AudioSource::Pause);
    table.Operation("UnPause", &AudioSource::UnPause);
}

}  // namespace engine
