/*
 * Wraps an engine audio source that may be absent. Setters record the state here first and then
 * pass it on if a source exists, while one-shots and pausing go to the source alone. Queries ask
 * the source, or fall back on the recorded state or a fixed answer.
 */
#include "feedback/audio/AudioSourceComponent.h"

#include <exception>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/runtime/Device.h"

namespace Scripts::Audio {

AudioSourceComponent::AudioSourceComponent() {
    if (Engine::AudioDevice* device = Engine::Device::Audio()) {
        // A source that cannot be created is logged and leaves _source null, the same state as
        // having no sound output.
        try {
            _source = std::make_unique<Engine::AudioSource>(*device);
        } catch (const std::exception& e) {
            Engine::Log::Warning(std::string("No audio source: ") + e.what());
        }
    }
}

AudioSourceComponent::~AudioSourceComponent() = default;

void AudioSourceComponent::SetClip(std::shared_ptr<const Engine::AudioClip> clip) {
    _clip = clip;
    // Losing the clip also ends playback, so a later clip waits for a new Play.
    if (!_clip)
        _started = false;
    if (_source)
        _source->SetClip(std::move(clip));
}

void AudioSourceComponent::SetLoop(bool loop) {
    _loop = loop;
    if (_source)
        _source->SetLoop(loop);
}

void AudioSourceComponent::SetMute(bool muted) {
    _muted = muted;
    if (_source)
        _source->SetMute(muted);
}

void AudioSourceComponent::SetPaused(bool paused) {
    if (_source)
        _source->SetPaused(paused);
}

void AudioSourceComponent::Play() {
    if (!_clip)
        return;
    _started = true;
    if (_source)
        _source->Play();
}

void AudioSourceComponent::PlayOneShot(const std::shared_ptr<const Engine::AudioClip>& clip) {
    if (_source && clip)
        _source->PlayOneShot(clip);
}

bool AudioSourceComponent::IsClipPlaying() const {
    // Without a source, SetClip with a clip and then Play gives true, and SetClip with null gives
    // false again.
    return _source ? _source->IsClipPlaying() : _started && _clip != nullptr;
}

bool AudioSourceComponent::IsPlaying() const {
    return _source && _source->IsPlaying();
}

double AudioSourceComponent::ClipTime() const {
    return _source ? _source->ClipTime() : 0.0;
}

}  // namespace Scripts::Audio
