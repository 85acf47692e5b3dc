#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <string>
#include <vector>

namespace engine {

class AudioClip;
template <typename T>
class TypeTable;

// Plays clips: music, engine sounds, hits. Nothing is heard headless; what a source does is state the game and
// tests read: whether it plays, how far into its clip it is, which one-shots it played.
//
// Playback advances in real time (see AudioSystem) times pitch, so a negative pitch plays backwards from the
// end. A clip that does not loop stops at its end and its time goes back to 0; a looping one wraps. One-shots
// play alongside the clip without touching `time`; isPlaying is true while the clip or any one-shot plays,
// also while the listener is paused. Enabling the component (or activating its object) plays the clip when
// playOnAwake is set; disabling stops everything.
class AudioSource final : public Behaviour {
public:
    static constexpr const char* kClipAtPointObjectName = "One shot audio";
    static constexpr std::size_t kPlayedOneShotsKept = 256;

    // A one-shot as it was asked for, kept for tests and the window.
    struct PlayedOneShot {
        Ref<AudioClip> clip;
        std::string clipName;  // kept in case the clip is gone by the time someone looks
        float volumeScale = 1.0f;
        float gameTime = 0.0f;  // Time.time when it started
    };

    Ref<AudioClip> clip;
    float volume = 1.0f;  // 0..1; values outside are clamped where the volume is used
    float pitch = 1.0f;   // playback speed
    bool loop = false;
    bool mute = false;          // silent, but time still runs
    float spatialBlend = 0.0f;  // 0 flat, 1 fully placed in the world
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    std::string outputAudioMixerGroup;  // the mixer group's name; empty for the master output
    int priority = 128;                 // 0 most important .. 256 least
    float minDistance = 1.0f;           // meters: full volume inside
    float maxDistance = 500.0f;         // meters: no further fading beyond

    // Plays the clip from its start (resumes when paused). Without a clip nothing happens.
    void Play();
    // Plays the clip after `delaySeconds` of real time; isPlaying is true while waiting.
    void PlayDelayed(float delaySeconds);
    // Plays `oneShotClip` once, on top of whatever plays, at volume × volumeScale.
    void PlayOneShot(Ref<AudioClip> oneShotClip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    // Plays a clip once at a point in the world on a temporary object named "One shot audio", fully spatial,
    // which is destroyed after the clip's length (in game time, scaled so it matches the real time the clip
    // takes, as the engine does).
    static void PlayClipAtPoint(Ref<AudioClip> pointClip, Vector3 position, float pointVolume = 1.0f);

    [[nodiscard]] bool isPlaying() const;
    // Seconds into the clip.
    [[nodiscard]] float time() const { return time_; }
    // Seeks; clamped to the clip's length.
    void SetTime(float seconds);
    // What the window would play at: 0 when muted, else the clamped volume times the listener's volume
    // (unless ignoreListenerVolume).
    [[nodiscard]] float GetEffectiveVolume() const;

    // The last kPlayedOneShotsKept one-shots, oldest first.
    [[nodiscard]] const std::vector<PlayedOneShot>& GetPlayedOneShots() const { return playedOneShots_; }
    void ClearPlayedOneShots() { playedOneShots_.clear(); }

    // One step of playback; the audio system calls it at the start of each frame.
    void AdvanceAudio(float realSeconds, bool listenerPaused);

    static void Describe(TypeTable<AudioSource>& table);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        float position = 0.0f;  // seconds into the one-shot
        float length = 0.0f;
    };

    [[nodiscard]] bool CanPlay(const char* operation) const;
    void StartClip(float delaySeconds);
    void AdvanceClip(float realSeconds);
    void AdvanceVoices(float realSeconds);
    void RecordOneShot(Ref<AudioClip> oneShotClip, float volumeScale);

    std::vector<Voice> voices_;
    std::vector<PlayedOneShot> playedOneShots_;
    float time_ = 0.0f;
    float delay_ = 0.0f;    // real seconds left before the clip starts
    bool playing_ = false;  // the clip, not the one-shots
    bool paused_ = false;
};

}  // namespace engine
