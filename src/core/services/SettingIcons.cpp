/*
 * Shows a setting by picking one of two sprites. Each icon paints itself once at start, then
 * subscribes to the key its controller notifies and reads the value back from that controller, as
 * the payload is ignored. Nothing keeps the binding made at start, so destruction builds an equal
 * one from the same object and method to unsubscribe.
 */
#include "core/services/SettingIcons.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void MusicIcon::Start() {
    if (!icon) icon = gameObject().GetComponent<engine::Image>();
    Refresh({});
    Observer::Instance().AddObserver(ObserverKey::CHANGE_MUSIC_SOUND,
                                     Observer::Bind(this, &MusicIcon::Refresh));
}

void MusicIcon::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_MUSIC_SOUND,
                                        Observer::Bind(this, &MusicIcon::Refresh));
}

// Music and effects changes share one key, so an icon of either type repaints on both. Without a
// controller or an image the sprite stays as it was.
void MusicIcon::Refresh(const Observer::Payload&) {
    SoundController* sound = SingletonSceneScript<SoundController>::Instance();
    if (!sound || !icon) return;
    const bool on = type == SoundEnum::Music ? sound->IsOnMusic() : sound->IsOnSoundEffect();
    icon->sprite = on ? enabled : disabled;
}

void VibrateIcon::Start() {
    if (!icon) icon = gameObject().GetComponent<engine::Image>();
    Refresh({});
    Observer::Instance().AddObserver(ObserverKey::CHANGE_VIBRATE,
                                     Observer::Bind(this, &VibrateIcon::Refresh));
}

void VibrateIcon::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_VIBRATE,
                                        Observer::Bind(this, &VibrateIcon::Refresh));
}

void VibrateIcon::Refresh(const Observer::Payload&) {
    auto* vibrate = SingletonSceneScript<Base::Vibrate::VibrateController>::Instance();
    if (!vibrate || !icon) return;
    icon->sprite = vibrate->IsOn() ? enabled : disabled;
}
