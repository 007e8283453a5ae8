#pragma once

#include <memory>
#include <vector>

namespace Engine {

class AudioClip;
class AudioDevice;
class OpenAlContext;

// One playing voice with a clip, looping and mute, plus overlapping one-shot effects that share
// its mute and volume. Muting keeps everything playing, silently.
class AudioSource final {
public:
    // Throws std::runtime_error when OpenAL has no source left.
    explicit AudioSource(AudioDevice& device);
    ~AudioSource();

    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Sets the clip; while the clip is playing the new one carries on playing from its start.
    // Setting the clip already set changes nothing; a null clip stops the clip.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // The clip set last, or null.
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }

    // Whether the clip starts over when it ends; applies at once, also while playing.
    void SetLoop(bool loop);
    bool Loop() const { return _loop; }

    // Silences (or restores) the clip and every one-shot without stopping them.
    void SetMute(bool muted);
    bool Mute() const { return _muted; }

    // Loudness factor 0..1 for the clip and the one-shots, applied while not muted.
    void SetVolume(float volume);
    float Volume() const { return _volume; }

    // Plays the clip from its start (restarting it if playing); does nothing without a clip.
    void Play();
    // Plays clip once on a voice of its own, over whatever is playing; the clip set is unchanged.
    // With every one-shot voice busy, the oldest one-shot is cut off.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip);
    // Stops the clip and every one-shot.
    void Stop();
    // Holds the playing clip where it is (one-shots play out), or lets a held clip go on from there.
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }

    // True while the clip or any one-shot is sounding, muted or not.
    bool IsPlaying() const;
    // True while the clip (not a one-shot) is sounding.
    bool IsClipPlaying() const;
    // Seconds into the clip of the playing position; 0 when stopped.
    double ClipTime() const;

private:
    void ApplyGain();

    std::shared_ptr<OpenAlContext> _context;
    unsigned int _source = 0;                   // the clip's voice
    std::vector<unsigned int> _oneShotVoices;   // made on first need, up to a fixed count
    std::vector<unsigned long> _oneShotStarts;  // per voice, the serial of its last start
    unsigned long _oneShotSerial = 0;
    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    bool _muted = false;
    bool _paused = false;
    float _volume = 1.0f;
};

}  // namespace Engine
