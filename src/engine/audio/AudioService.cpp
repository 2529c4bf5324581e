/*
 * Plays clips as numbered voices on SDL_mixer channels, or merely times them when no device opens.
 * Play resamples the clip through a cache, claims a channel and records the voice twice: in the
 * voices map, and in owners, which says whose sound a channel carries. A voice whose channel has
 * passed to another id counts as finished, so calls on a voice check ownership before touching the
 * mixer. OnUpdate sweeps finished voices, lets attached sources push volume and pan, and
 * periodically drops cached sound whose clip is gone.
 */
#include "engine/audio/AudioService.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kMusicChannel = 0;
constexpr int kEffectsGroup = 1;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency at 44.1 kHz
// Beyond these a resampled copy gets absurdly long or loses the sound altogether.
constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 4.0f;
constexpr uint64_t kPruneEveryFrames = 600;

bool toldSilent = false;
bool deviceTaken = false;  // SDL_mixer has one device per process

// The clip resampled to the output: stereo 16-bit at 44.1 kHz, at the voice's pitch.
struct Chunk {
    std::vector<int16_t> pcm;
    Mix_Chunk* chunk = nullptr;
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);  // frees only the header: pcm owns the samples
    }
};

// Reads the clip at a fractional step and blends the two nearest frames. A 22050 Hz clip at pitch
// 1 steps 0.5, so 100 frames become floor(99 / 0.5) + 1 = 199; a 44100 Hz clip at pitch 2 steps 2
// and gives 50. The clip needs at least one frame, because frames - 1 is unsigned and would wrap;
// Play checks this.
std::shared_ptr<Chunk> Resample(const AudioClip& clip, float pitch) {
    const size_t frames = clip.frameCount();
    const double step = clip.sampleRate() * static_cast<double>(pitch) / AudioService::kOutputRate;
    const size_t outFrames = static_cast<size_t>(std::floor(static_cast<double>(frames - 1) / step)) + 1;
    auto chunk = std::make_shared<Chunk>();
    chunk->pcm.resize(outFrames * 2);
    const std::vector<float>& in = clip.samples();
    const int channels = clip.channels();
    for (size_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * step;
        // Both indices stop at the last frame, which is then blended with itself, so rounding in
        // position cannot read past the samples.
        const size_t at = std::min(static_cast<size_t>(position), frames - 1);
        const size_t next = std::min(at + 1, frames - 1);
        const float t = static_cast<float>(position - static_cast<double>(at));
        for (int c = 0; c < 2; ++c) {
            const int source = channels == 1 ? 0 : c;
            const float a = in[at * channels + source], b = in[next * channels + source];
            chunk->pcm[i * 2 + c] = static_cast<int16_t>(std::lround((a + (b - a) * t) * 32767.0f));
        }
    }
    // The mixer reads these samples in place, so pcm must not be resized after this.
    chunk->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(chunk->pcm.data()),
                                     static_cast<Uint32>(chunk->pcm.size() * sizeof(int16_t)));
    return chunk->chunk ? chunk : nullptr;
}

// Leaves the audio subsystem running only on success. After a failure it is shut again, so the
// next attempt chooses its driver afresh and the destructor's one quit stays balanced.
bool TryOpen(std::string& driver, std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudioDevice(AudioService::kOutputRate, AUDIO_S16SYS, 2, kChunkFrames, nullptr, 0) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    driver = name ? name : "unknown";
    return true;
}

}  // namespace

struct AudioService::Impl {
    struct Voice {
        int channel = -1;  // -1 when there is no output and the voice is only timed
        std::shared_ptr<Chunk> chunk;
        bool loop = false;
        bool paused = false;
        double seconds = 0;  // length at its pitch
        SteadyClock::time_point started;
        SteadyClock::time_point pausedAt;
        SteadyClock::duration pausedFor{};
    };
    // The weak clip shows when a clip is gone without keeping it alive; the strong chunk lets a
    // later Play of the same clip skip resampling.
    struct Cached {
        std::weak_ptr<AudioClip> clip;
        std::shared_ptr<Chunk> chunk;
    };

    bool open = false;
    std::string driver;
    uint64_t nextVoice = 1;
    std::unordered_map<uint64_t, Voice> voices;
    // Voice id last started on each channel, 0 for none. An entry can outlive its sound until
    // OnUpdate clears it or a new voice takes the channel.
    uint64_t owners[kChannels] = {};
    std::map<std::pair<uint64_t, int>, Cached> cache;  // by clip id and pitch in hundredths
    uint64_t frames = 0;
    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;

    // The key rounds pitch to hundredths, so 1.004 and 1.0 share key 100 and the copy made by
    // whichever came first. A failed resample is not stored, so the next call tries again.
    std::shared_ptr<Chunk> ChunkFor(const AudioClipPtr& clip, float pitch) {
        const std::pair<uint64_t, int> key{clip->id(), static_cast<int>(std::lround(pitch * 100))};
        if (auto it = cache.find(key); it != cache.end()) return it->second.chunk;
        auto chunk = Resample(*clip, pitch);
        if (chunk) cache[key] = {clip, chunk};
        return chunk;
    }

    // Only timed voices count time here; mixed ones ask the mixer.
    bool TimedOut(const Voice& voice) const {
        if (voice.loop) return false;
        const auto now = voice.paused ? voice.pausedAt : SteadyClock::now();
        // Time spent paused is taken out: a 4 s voice started at 0, paused at 2 and resumed at 5
        // has pausedFor 3 and ends at 7.
        return std::chrono::duration<double>(now - voice.started - voice.pausedFor).count() >= voice.seconds;
    }

    bool Finished(uint64_t id, const Voice& voice) const {
        if (voice.channel < 0) return TimedOut(voice);
        // A channel taken over by a newer voice is still playing, but not this voice, hence the
        // owner test. SDL_mixer reports a paused channel as playing.
        return owners[voice.channel] != id || !Mix_Playing(voice.channel);
    }

    // Unknown ids, 0 included, do nothing, so callers can pass an owners entry unchecked. The halt
    // precedes the erase because the voice may hold the last reference to the samples being mixed.
    void Drop(uint64_t id) {
        auto it = voices.find(id);
        if (it == voices.end()) return;
        const int channel = it->second.channel;
        if (channel >= 0 && owners[channel] == id) {
            Mix_HaltChannel(channel);
            owners[channel] = 0;
        }
        voices.erase(it);
    }

    // A free effects channel, or the oldest effect's, which then gives way. Voice numbers
    // grow with every start, so the smallest is the oldest (the mixer's own start ticks
    // tie within a millisecond).
    int EffectsChannel() {
        // Paused channels count as busy, so a paused effect can also be the one that gives way.
        const int free = Mix_GroupAvailable(kEffectsGroup);
        if (free >= 0) return free;
        int oldest = kMusicChannel + 1;
        for (int channel = oldest + 1; channel < kChannels; ++channel)
            if (owners[channel] < owners[oldest]) oldest = channel;
        Drop(owners[oldest]);
        // Drop does nothing for an id it no longer knows, so the channel is halted here as well
        // before it is handed out.
        Mix_HaltChannel(oldest);
        return oldest;
    }
};

namespace {

// Panning only turns down the far side: pan 0.5 gives left 127.5, rounded to 128, and right 255,
// so a centred sound keeps full level on both. Clamping first keeps the casts to Uint8 in range.
void ApplyVolumeAndPan(int channel, float volume, float pan) {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    pan = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - pan)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);  // 255 and 255 removes the effect
}

}  // namespace

AudioService::AudioService() : impl_(std::make_unique<Impl>()) {
    std::string why;
    // A second service leaves the mixer alone: open stays false and its voices run by the clock.
    if (deviceTaken) {
        why = "another audio service holds the device";
    } else if (TryOpen(impl_->driver, why)) {
        impl_->open = true;
    } else {
        // The override priority beats a driver named in the environment, which may be the one that
        // just failed. The hint matters only while the subsystem starts, so it is reset straight
        // after.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string silentWhy;
        impl_->open = TryOpen(impl_->driver, silentWhy);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!impl_->open) why += "; the silent driver failed too: " + silentWhy;
    }
    if (!impl_->open || impl_->driver == "dummy") {
        if (!toldSilent) log::Warn("No audio device ({}); sound plays silently", why);
        toldSilent = true;
    }
    if (!impl_->open) return;
    deviceTaken = true;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);  // the music channel is never taken for an effect
    Mix_GroupChannels(kMusicChannel + 1, kChannels - 1, kEffectsGroup);
}

AudioService::~AudioService() {
    // Attached components hold a raw pointer to the service; clearing it keeps them from calling
    // Detach on a dead object later.
    for (AudioSource* source : impl_->sources) source->attachedTo_ = nullptr;
    for (AudioListener* listener : impl_->listeners) listener->attachedTo_ = nullptr;
    // The mixer must stop reading the samples before the cache releases them, and the chunks are
    // freed while the mixer is still open.
    StopAll();
    impl_->cache.clear();
    if (!impl_->open) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceTaken = false;
}

const std::string& AudioService::driver() const {
    return impl_->driver;
}

uint64_t AudioService::Play(const AudioClipPtr& clip, const VoiceSettings& settings) {
    if (!clip || clip->frameCount() == 0) return 0;
    const float pitch = std::clamp(settings.pitch, kMinPitch, kMaxPitch);
    const uint64_t id = impl_->nextVoice++;
    Impl::Voice voice;
    voice.loop = settings.loop;
    voice.seconds = clip->lengthSeconds() / pitch;
    voice.started = SteadyClock::now();
    if (impl_->open) {
        voice.chunk = impl_->ChunkFor(clip, pitch);
        if (!voice.chunk) return 0;
        int channel = kMusicChannel;
        if (settings.bus == AudioBus::Music) {
            // The old music goes before the new panning is set, because SDL_mixer drops a
            // channel's effects, panning among them, when its sound ends.
            impl_->Drop(impl_->owners[kMusicChannel]);
            Mix_HaltChannel(kMusicChannel);
        } else {
            channel = impl_->EffectsChannel();
        }
        if (channel < 0) return 0;
        ApplyVolumeAndPan(channel, settings.volume, settings.pan);
        if (Mix_PlayChannel(channel, voice.chunk->chunk, settings.loop ? -1 : 0) < 0) {
            log::Warn("Could not play {}: {}", clip->name(), Mix_GetError());
            return 0;
        }
        voice.channel = channel;
        impl_->owners[channel] = id;
    }
    // Recorded only after a successful start. The voice's own reference keeps the samples alive
    // even if the cache entry is pruned while it plays.
    impl_->voices.emplace(id, std::move(voice));
    return id;
}

void AudioService::Stop(uint64_t voice) {
    impl_->Drop(voice);
}

// Repeating the current state returns early; a second pause would otherwise move pausedAt forward
// and lose time already spent paused.
void AudioService::SetPaused(uint64_t voice, bool paused) {
    auto it = impl_->voices.find(voice);
    if (it == impl_->voices.end() || it->second.paused == paused) return;
    Impl::Voice& state = it->second;
    state.paused = paused;
    if (paused)
        state.pausedAt = SteadyClock::now();
    else
        state.pausedFor += SteadyClock::now() - state.pausedAt;
    // The channel may belong to a newer voice by now, which must not be paused in this one's
    // place.
    if (state.channel >= 0 && impl_->owners[state.channel] == voice) {
        if (paused)
            Mix_Pause(state.channel);
        else
            Mix_Resume(state.channel);
    }
}

void AudioService::SetVolumeAndPan(uint64_t voice, float volume, float pan) {
    auto it = impl_->voices.find(voice);
    if (it == impl_->voices.end()) return;
    const int channel = it->second.channel;
    if (channel >= 0 && impl_->owners[channel] == voice) ApplyVolumeAndPan(channel, volume, pan);
}

bool AudioService::IsPlaying(uint64_t voice) const {
    auto it = impl_->voices.find(voice);
    return it != impl_->voices.end() && !it->second.paused && !impl_->Finished(voice, it->second);
}

bool AudioService::Exists(uint64_t voice) const {
    auto it = impl_->voices.find(voice);
    return it != impl_->voices.end() && (it->second.paused || !impl_->Finished(voice, it->second));
}

// Halts every channel before clearing the map, since the voices may hold the samples the mixer is
// reading.
void AudioService::StopAll() {
    if (impl_->open) Mix_HaltChannel(-1);
    impl_->voices.clear();
    std::fill(std::begin(impl_->owners), std::end(impl_->owners), 0);
}

// Counted rather than taken from the map's size, because finished voices stay in the map until the
// next OnUpdate.
int AudioService::VoiceCount() const {
    int count = 0;
    for (const auto& [id, voice] : impl_->voices) count += voice.paused || !impl_->Finished(id, voice);
    return count;
}

void AudioService::OnUpdate() {
    std::erase_if(impl_->voices, [&](const auto& entry) {
        const auto& [id, voice] = entry;
        if (voice.paused || !impl_->Finished(id, voice)) return false;
        // Cleared only while the entry is this voice's; wiping a newer voice's id would make
        // Finished report that one as ended.
        if (voice.channel >= 0 && impl_->owners[voice.channel] == id) impl_->owners[voice.channel] = 0;
        return true;
    });
    // Copied: a source may sign out while it is synced.
    const std::vector<AudioSource*> sources = impl_->sources;
    for (AudioSource* source : sources) source->SyncVoices(*this);
    // At 60 frames a second this runs about every 10 s; until then the cache still holds the
    // samples of clips that are gone.
    if (++impl_->frames % kPruneEveryFrames == 0)
        std::erase_if(impl_->cache, [](const auto& entry) { return entry.second.clip.expired(); });
}

// A source belongs to one service at most and is listed once, so attaching again before each Play
// is harmless and it is synced once per update.
void AudioService::Attach(AudioSource& source) {
    if (source.attachedTo_ == this) return;
    if (source.attachedTo_) source.attachedTo_->Detach(source);
    source.attachedTo_ = this;
    impl_->sources.push_back(&source);
}

void AudioService::Detach(AudioSource& source) {
    std::erase(impl_->sources, &source);
    if (source.attachedTo_ == this) source.attachedTo_ = nullptr;
}

void AudioService::Attach(AudioListener& listener) {
    if (listener.attachedTo_ == this) return;
    if (listener.attachedTo_) listener.attachedTo_->Detach(listener);
    listener.attachedTo_ = this;
    impl_->listeners.push_back(&listener);
}

void AudioService::Detach(AudioListener& listener) {
    std::erase(impl_->listeners, &listener);
    if (listener.attachedTo_ == this) listener.attachedTo_ = nullptr;
}

AudioListener* AudioService::listener() const {
    return impl_->listeners.empty() ? nullptr : impl_->listeners.front();
}

}  // namespace engine
