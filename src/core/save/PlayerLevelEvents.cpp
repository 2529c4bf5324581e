#include "core/save/PlayerLevelEvents.h"

#include <string>

#include "core/bus/SingletonSceneScript.h"
#include "core/services/Analytics.h"
#include "core/ui/PopupUI.h"
#include "engine/device/Platform.h"
#include "engine/scene/World.h"

void PlayerLevelEvents::OnLevelUp(int newLevel) {
    if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance())
        popups->ShowPopupOfClass("PlayerLevelUpPopup", {}, true, false);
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
