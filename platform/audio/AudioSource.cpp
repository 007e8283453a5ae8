#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/OpenAlContext.h"

namespace Engine {

namespace {

// Effects that may sound at once on one source; taps come faster than stings end.
constexpr std::size_t kMaxOneShotVoices = 8;

ALuint NewSource() {
    // Clears any earlier error, so the check below reports only on alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        throw std::runtime_error("OpenAL: no audio source is free");
    // Game sounds are not placed in space: keep them at the listener, unattenuated.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    return source;
}

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

AudioSource::AudioSource(AudioDevice& device) : _context(device._context), _source(NewSource()) {
    _context->AddVoice(_source);
}

// The body runs before the members are destroyed, so _context still holds the OpenAL context alive
// while the sources are deleted.
AudioSource::~AudioSource() {
    _context->RemoveVoice(_source);
    alSourceStop(_source);
    alDeleteSources(1, &_source);
    for (ALuint voice : _oneShotVoices) {
        _context->RemoveVoice(voice);
        alSourceStop(voice);
        alDeleteSources(1, &voice);
    }
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip)
        return;
    // Must be read before the stop below, after which it would always be false.
    const bool wasPlaying = IsClipPlaying();
    // OpenAL refuses a new buffer on a playing source, so stop, swap, and start again.
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
    _clip = std::move(clip);
    if (_clip == nullptr)
        return;
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_context->BufferFor(_clip)));
    if (wasPlaying)
        alSourcePlay(_source);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioSource::SetMute(bool muted) {
    _muted = muted;
    ApplyGain();
}

void AudioSource::SetVolume(float volume) {
    // A volume of 1.5 is kept as 1. The value is stored even while muted, so unmuting brings it
    // back.
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::ApplyGain() {
    const float gain = _muted ? 0.0f : _volume;
    alSourcef(_source, AL_GAIN, gain);
    for (ALuint voice : _oneShotVoices)
        alSourcef(voice, AL_GAIN, gain);
}

void AudioSource::Play() {
    if (_clip == nullptr)
        return;
    alSourceStop(_source);
    alSourceRewind(_source);
    alSourcePlay(_source);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip) {
    if (clip == nullptr)
        return;
    const ALuint buffer = _context->BufferFor(clip);
    // A silent voice that already holds the clip first: setting a voice's buffer makes the device
    // build a new buffer queue, so two sounds taking turns on one voice would allocate on every play.
    std::size_t index = _oneShotVoices.size();
    std::size_t silent = _oneShotVoices.size();
    for (std::size_t i = 0; i < _oneShotVoices.size(); ++i) {
        if (IsSounding(_oneShotVoices[i]))
            continue;
        ALint held = 0;
        alGetSourcei(_oneShotVoices[i], AL_BUFFER, &held);
        if (held == static_cast<ALint>(buffer)) {
            index = i;
            break;
        }
        if (silent == _oneShotVoices.size())
            silent = i;
    }
    // Else a new voice while there is room (each clip settles on voices of its own), else a silent one.
    if (index == _oneShotVoices.size()) {
        if (_oneShotVoices.size() < kMaxOneShotVoices) {
            _oneShotVoices.push_back(NewSource());
            _oneShotStarts.push_back(0);
            _context->AddVoice(_oneShotVoices.back());
        } else if (silent < _oneShotVoices.size()) {
            index = silent;
        } else {
            index = static_cast<std::size_t>(std::min_element(_oneShotStarts.begin(), _oneShotStarts.end()) -
                                             _oneShotStarts.begin());
        }
    }
    const ALuint voice = _oneShotVoices[index];
    _oneShotStarts[index] = ++_oneShotSerial;
    alSourceStop(voice);
    // A stopped voice plays its buffer from the start. Setting the buffer it already holds is skipped:
    // the device makes a new buffer queue for every set, so a repeated sound would allocate each time.
    ALint held = 0;
    alGetSourcei(voice, AL_BUFFER, &held);
    if (held != static_cast<ALint>(buffer))
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice, AL_LOOPING, AL_FALSE);
    alSourcef(voice, AL_GAIN, _muted ? 0.0f : _volume);
    alSourcePlay(voice);
}

void AudioSource::Stop() {
    alSourceStop(_source);
    for (ALuint voice : _oneShotVoices)
        alSourceStop(voice);
}

void AudioSource::SetPaused(bool paused) {
    if (paused == _paused)
        return;
    if (paused) {
        // With nothing playing there is nothing to hold, so _paused stays false.
        if (!IsClipPlaying())
            return;
        alSourcePause(_source);
        _paused = true;
        return;
    }
    _paused = false;
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    // Playing a paused source goes on from where it was held, but playing a stopped one would
    // start it over, so only a source still paused is started.
    if (state == AL_PAUSED)
        alSourcePlay(_source);
}

bool AudioSource::IsClipPlaying() const {
    return IsSounding(_source);
}

bool AudioSource::IsPlaying() const {
    return IsClipPlaying() || std::any_of(_oneShotVoices.begin(), _oneShotVoices.end(), IsSounding);
}

double AudioSource::ClipTime() const {
    // A held clip is not in the playing state, so it reads 0 as well.
    if (!IsClipPlaying())
        return 0.0;
    ALfloat seconds = 0.0f;
    alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

}  // namespace Engine
