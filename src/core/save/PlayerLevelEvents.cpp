/*
 * Queues each new level for its reward, makes sure a level-up dialog is pending and reports the
 * level to three event services. The queue lives for the process and is emptied by TakeOwedLevels
 * or a world reset.
 */
#include "core/save/PlayerLevelEvents.h"

#include <string>

#include "core/bus/SingletonSceneScript.h"
#include "core/services/Analytics.h"
#include "core/ui/PopupUI.h"
#include "engine/device/Platform.h"
#include "engine/scene/World.h"

namespace {

std::vector<int>& Owed() {
    static std::vector<int> owed;
    // A static initializer runs once, so repeated calls add only one reset hook.
    static const bool hooked = [] {
        engine::World::AddResetHook([] { owed.clear(); });
        return true;
    }();
    (void)hooked;
    return owed;
}

}  // namespace

void PlayerLevelEvents::OnLevelUp(int newLevel) {
    // Queued before the dialog is requested, so the level is already there when the dialog
    // collects.
    Owed().push_back(newLevel);
    if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance()) {
        // A dialog already waiting takes this level too.
        if (!popups->IsWaiting(kPopupClass)) popups->ShowPopupOfClass(kPopupClass, {}, true, false);
    }
    // Reports the level just completed: reaching 3 logs suffix 2 and level 2.
    FireBaseAnalytics::LogEventParams(EventAnalytics::PLAYER_LEVELUP + std::to_string(newLevel - 1),
                                      {{"level", newLevel - 1}});
    SocialEvents::LogAppEvent("fb_mobile_level_achieved", "fb_mobile_level_achieved", "Player level up!");
    // Levels 2 to 8 have an attribution token each, as settings.
    if (newLevel >= 2 && newLevel <= 8) {
        engine::Platform* platform = engine::World::Current()->GetService<engine::Platform>();
        if (platform)
            AdjustAnalytics::LogEvent(
                platform->settings().Get("attribution.player_levelUp_" + std::to_string(newLevel)));
    }
}

std::vector<int> PlayerLevelEvents::TakeOwedLevels() {
    std::vector<int> taken;
    taken.swap(Owed());
    return taken;
}

const std::vector<int>& PlayerLevelEvents::OwedLevels() {
    return Owed();
}
