#include "app/PlayerStateFields.h"

#include <string>

#include "app/StateProbe.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "player/controller/MainCharactersStateManager.h"
#include "screens/tutorial/TutorialController.h"

namespace app {

void RegisterPlayerStateFields() {
    RegisterStateField("frozen", [] { return MainCharactersStateManager::IsStopMove() ? "true" : "false"; });
    // The layers up that swallow every touch and leave nothing to tap through them: the
    // tutorial's mask without its tappable copy, and its blocking layer.
    RegisterStateField("blockers", [] {
        std::string list;
        auto add = [&](const char* name) { list += std::string(list.empty() ? "" : ",") + '"' + name + '"'; };
        engine::World* world = engine::World::Current();
        auto* tutorial = world ? world->FindObjectOfType<TutorialController>() : nullptr;
        if (tutorial && tutorial->maskUIObj && tutorial->maskUIObj->activeInHierarchy()) {
            bool through = false;
            if (engine::EventSystem* events = engine::EventSystem::current())
                for (const auto& button : events->VisibleButtons())
                    if (button.interactable && button.object) {
                        for (const engine::Transform* at = &button.object->transform(); at; at = at->parent())
                            if (&at->gameObject() == tutorial->maskUIObj.Get()) through = true;
                    }
            if (!through) add("mask");
        }
        if (tutorial && tutorial->blockButtonObj && tutorial->blockButtonObj->activeInHierarchy())
            add("block");
        return "[" + list + "]";
    });
}

}  // namespace app
