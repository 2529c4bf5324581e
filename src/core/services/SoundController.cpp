/*
 * Routes sound requests to three audio sources and keeps the two sound settings in the player
 * preferences, which are read again at each request rather than cached. Awake must run before any
 * play or stop call, as it fills the source pointers that those calls use unchecked. A change of
 * either setting is stored first, then announced under one shared key.
 */
#include "core/services/SoundController.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"

namespace {

constexpr const char* kMusicKey = "IsOnMusic";
constexpr const char* kEffectsKey = "IsOnSFX";

// Reuses a source already on the object and adds one only when there is none, but sets its bus in
// both cases.
engine::AudioSource* SourceOf(engine::GameObject& object, engine::AudioBus bus) {
    engine::AudioSource* source = object.GetComponent<engine::AudioSource>();
    if (!source) source = object.AddComponent<engine::AudioSource>();
    source->bus = bus;
    return source;
}

engine::AudioClipPtr Clip(const std::string& key, bool logMissing) {
    const std::string path = "Sounds/" + key;
    return logMissing ? engine::Resources::Load<engine::AudioClip>(path)
                      : engine::Resources::TryLoad<engine::AudioClip>(path);
}

}  // namespace

void SoundController::Awake() {
    engine::World& world = *engine::World::Current();
    if (!transform().parent()) world.DontDestroyOnLoad(gameObject());
    // Children are found by position, not by name. With none, the first pass sees a count of 0 and
    // makes "Effects", the second sees 1 and makes "EffectLoop"; with one child already there,
    // only "EffectLoop" is added.
    while (transform().childCount() < 2)
        world.CreateGameObject(transform().childCount() == 0 ? "Effects" : "EffectLoop", &transform());
    audioSource = SourceOf(gameObject(), engine::AudioBus::Music);
    audioSourceEffect = SourceOf(transform().GetChild(0)->gameObject(), engine::AudioBus::Effects);
    audioSourceEffectLoop = SourceOf(transform().GetChild(1)->gameObject(), engine::AudioBus::Effects);
}

// Only a stored 1 reads as on; the default of 1 covers a key never written.
bool SoundController::IsOnMusic() const {
    return engine::PlayerPrefs::GetInt(kMusicKey, 1) == 1;
}

void SoundController::SetIsOnMusic(bool on) {
    // Stored before the notice, because an icon that refreshes reads the value back through
    // IsOnMusic and would otherwise paint the old state.
    engine::PlayerPrefs::SetInt(kMusicKey, on ? 1 : 0);
    Observer::Instance().Notify(ObserverKey::CHANGE_MUSIC_SOUND);
    if (on)
        audioSource->Play();
    else
        audioSource->Stop();
    engine::PlayerPrefs::Save();
}

bool SoundController::IsOnSoundEffect() const {
    return engine::PlayerPrefs::GetInt(kEffectsKey, 1) == 1;
}

void SoundController::SetIsOnSoundEffect(bool on) {
    engine::PlayerPrefs::SetInt(kEffectsKey, on ? 1 : 0);
    Observer::Instance().Notify(ObserverKey::CHANGE_MUSIC_SOUND);
    engine::PlayerPrefs::Save();
}

void SoundController::PlayMusic(const std::string& key, bool isloop, float volum) {
    audioSource->Stop();
    // The clip, loop flag and volume are set even while music is off, so that SetIsOnMusic(true)
    // can later start the track asked for last.
    audioSource->clip = Clip(key, true);
    audioSource->loop = isloop;
    audioSource->volume = volum;
    if (IsOnMusic() && audioSource->clip) audioSource->Play();
}

void SoundController::PlayMusic(SoundIDEnum soundID, bool isloop, float volum) {
    PlayMusic(EnumToName(soundID), isloop, volum);
}

void SoundController::PlaySound(const std::string& key, float volum) {
    // Tested before the clip is looked up, so a muted effect costs no load and logs no missing
    // key.
    if (!IsOnSoundEffect()) return;
    engine::AudioClipPtr clip = Clip(key, false);
    if (!clip) {
        engine::log::Error("error key sound {}", key);
        return;
    }
    audioSourceEffect->volume = 1;
    audioSourceEffect->PlayOneShot(clip, volum);
}

void SoundController::PlaySound(SoundIDEnum soundID, float volum) {
    PlaySound(EnumToName(soundID), volum);
}

void SoundController::PlaySoundLoop(const std::string& key, float volum) {
    audioSourceEffectLoop->Stop();
    audioSourceEffectLoop->clip = Clip(key, true);
    audioSourceEffectLoop->loop = true;
    audioSourceEffectLoop->volume = volum;
    if (IsOnSoundEffect() && audioSourceEffectLoop->clip) audioSourceEffectLoop->Play();
}

void SoundController::StopSoundLoop() {
    audioSourceEffectLoop->Stop();
}

void SoundController::StopMusic(bool value) {
    if (value)
        audioSource->Stop();
    else if (audioSource->clip)
        audioSource->Play();
}
