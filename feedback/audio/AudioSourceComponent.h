#pragma once

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace Scripts::Audio {

// A scene object's voice on the device's sound output. Without a sound output it keeps the same
// state (clip, loop, mute) and stays silent, so the services behave alike either way.
class AudioSourceComponent final : public Engine::Component {
public:
    AudioSourceComponent();
    ~AudioSourceComponent() override;

    // Replaces the clip; while playing, the new clip goes on playing from its start.
    void SetClip(std::shared_ptr<const Engine::AudioClip> clip);
    const std::shared_ptr<const Engine::AudioClip>& Clip() const { return _clip; }
    void SetLoop(bool loop);
    bool Loop() const { return _loop; }
    // Silences or restores the clip and every one-shot without stopping them.
    void SetMute(bool muted);
    // Holds the theme where it is, or lets it go on from there.
    void SetPaused(bool paused);
    bool Mute() const { return _muted; }
    // Plays the clip from its start.
    void Play();
    // Plays clip once over whatever is playing.
    void PlayOneShot(const std::shared_ptr<const Engine::AudioClip>& clip);
    // True while the clip has been started and not stopped (and, with a sound output, is sounding).
    bool IsClipPlaying() const;
    // True while the clip or a one-shot sounds (always false without a sound output).
    bool IsPlaying() const;
    // Seconds into the playing clip; 0 without a sound output.
    double ClipTime() const;

private:
    std::unique_ptr<Engine::AudioSource> _source;
    std::shared_ptr<const Engine::AudioClip> _clip;
    bool _loop = false;
    bool _muted = false;
    bool _started = false;
};

}  // namespace Scripts::Audio
