/*
 * Fills the engine's registries through a single entry point. Sounds are registered here, one
 * loader for each recipe in the sound book, and the other content through its own module's
 * function. Code that loads content by path or opens a scene by name needs this to have run first.
 */
#include "content/Content.h"

#include "content/boosters/BoosterContent.h"
#include "content/cast/CastTemplates.h"
#include "content/cast/PlayerTemplate.h"
#include "content/effects/Effects.h"
#include "content/props/PropCatalog.h"
#include "content/scenes/Scenes.h"
#include "content/screens/LevelUpPopup.h"
#include "content/screens/MetaPopups.h"
#include "content/showcase/CarParkScene.h"
#include "content/showcase/GuestRoadScene.h"
#include "content/showcase/HudShowcase.h"
#include "content/showcase/KitShowcases.h"
#include "content/showcase/MapScene.h"
#include "content/showcase/MetaShowcase.h"
#include "content/showcase/PadShowcase.h"
#include "content/showcase/PlayerShowcase.h"
#include "content/showcase/PopupShowcase.h"
#include "content/showcase/QuestShowcase.h"
#include "content/showcase/ResourceScene.h"
#include "content/showcase/RoomShowcase.h"
#include "content/showcase/ShowcaseScene.h"
#include "content/showcase/StaffScene.h"
#include "content/showcase/TaskScene.h"
#include "content/showcase/ToiletScene.h"
#include "content/sidegames/SideGames.h"
#include "content/sidegames/SidegameScenes.h"
#include "content/sounds/SoundBook.h"
#include "content/sounds/Synthesiser.h"
#include "content/theme/Portraits.h"
#include "content/zombies/ZombieScene.h"
#include "content/zombies/ZombieZones.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"

namespace content {
namespace {

void RegisterSounds() {
    for (const SoundRecipe& recipe : SoundBook::Recipes()) {
        const std::string path = "Sounds/" + recipe.id;
        // The loader runs later, when the clip is wanted, so it keeps its own copies of the path
        // and id and not the loop's reference. It then looks the recipe up again by id, which
        // requires every id listed by Recipes to be known to Find as well.
        engine::Resources::Register<engine::AudioClip>(path, [path, id = recipe.id] {
            return engine::AudioClip::FromSamples(path, Synthesiser::Render(*SoundBook::Find(id)), 2);
        });
    }
}

}  // namespace

void RegisterAll() {
    RegisterSounds();
    CastTemplates::RegisterAll();
    // The booster content wraps ride blueprints it finds in the library and passes over a ride it
    // does not find, so whatever registers those blueprints has to run before this line.
    RegisterBoosterContent();
    Portraits::Register();
    PlayerTemplate::Register();
    PropCatalog::Register();
    Effects::Register();
    RegisterMetaPopups();
    RegisterLevelUpPopup();
    RegisterSideGames();
    RegisterShowcaseScene();
    RegisterPopupShowcaseScene();
    RegisterRoomShowcaseScene();
    RegisterGuestRoadScene();
    RegisterToiletScene();
    RegisterTaskScene();
    RegisterMapScene();
    RegisterResourceScene();
    RegisterCarParkScene();
    RegisterZombieZones();
    RegisterZombieScene();
    RegisterHudShowcaseScene();
    RegisterPadShowcaseScene();
    RegisterMetaShowcaseScene();
    RegisterQuestShowcaseScene();
    RegisterPlayerShowcaseScene();
    RegisterStaffScene();
    RegisterKitShowcaseScenes();
    RegisterSidegameScenes();
    RegisterGameScenes();
}

}  // namespace content
