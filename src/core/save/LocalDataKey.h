/*
 * Names the places where save records keep their text: a record's KeyData returns one of these
 * constants, as TutorialLocalData does with TUTORIAL_SAVE. The text, not the constant's name,
 * identifies the stored data, so a constant can be renamed freely, while a changed text cuts the
 * record off from what players have already saved.
 */
#pragma once
// The keys of the key-value store. Only the keys of the save records are read or written;
// the others are declared only.

namespace DataLoader::Runtime::ZendrikLocalData {

// Each text must be unique, or two records would overwrite each other. A new one must also differ
// from "OfflineEarningData", which OfflineEarningLocalData declares itself.
struct LocalDataKey {
    static constexpr const char* SPEED_KEY = "speed";
    static constexpr const char* MINERS_KEY = "miners";
    static constexpr const char* MINER_NUMBER_KEY = "MinerNumberKey";
    static constexpr const char* INCOME_KEY = "income";
    // Cash only. The other currencies derive from MoneyLocalData and must override KeyData, or
    // they would share this balance.
    static constexpr const char* MONEY_KEY = "money";
    static constexpr const char* DIAMOND_KEY = "diamond";
    static constexpr const char* CURRENT_MAP_STATE_KEY = "CurrentMapState";
    static constexpr const char* LEVEL_KEY = "LevelKey";
    static constexpr const char* RESOURCE_KEY = "Resource";
    static constexpr const char* SAVE_SOLIDER = "SaveSolider";
    static constexpr const char* SAVE_HEROES = "SaveHeroes";
    static constexpr const char* SOLIDER_UNLOCKED = "SoliderUnlocked";
    static constexpr const char* PICKAXE_UNLOCKED = "PickaxeUnlocked";
    static constexpr const char* SLOT_UNLOCKED = "SlotUnlocked";
    static constexpr const char* BOSS_COLLECTION_UNLOCKED = "BossCollectionUnlocked";
    static constexpr const char* ATTEMPT_COUNT = "AttemptCount";
    static constexpr const char* GAME_VERSION = "GameVersion";
    static constexpr const char* CARD_SAVE = "CardSave";
    static constexpr const char* HAMMER_SAVE = "HammerSave";
    // The gem balance is stored here, not under DIAMOND_KEY.
    static constexpr const char* GEM_SAVE = "GemSave";
    static constexpr const char* TUTORIAL_SAVE = "TutorialSave";
    static constexpr const char* LUCKY_WHEEL = "LuckyWheel";
    static constexpr const char* MAP_STATE_DATA = "MapStateData";
    static constexpr const char* EVENT_MAP_STATE_DATA = "EventMapStateData";
    static constexpr const char* EVENT_SAVE_DATA = "EventSaveData";
    static constexpr const char* DUNGEON_SAVE_DATA = "DungeonSaveData";
    static constexpr const char* BUILDING_SAVE_DATA = "BuildingSaveData";
    static constexpr const char* CRAFTING_PROGRESS_DATA = "CraftingProgressData";
    static constexpr const char* DAILY_QUEST = "DailyQuest";
    static constexpr const char* PASSIVE_UPGRADE_UNLOCKED = "PassiveUpgradeUnlocked";
    static constexpr const char* PROP_SAVE_DATA = "PropSaveData";
    static constexpr const char* MILESTONE_PROGRESS = "MilestoneProgress";
    static constexpr const char* PLAYER_LEVEL = "PlayerLevel";
    static constexpr const char* INTRO = "Intro";
    // Constant and text differ in wording here, so search for both when tracing the ability coin
    // balance.
    static constexpr const char* ABILITY_COIN = "AbilityCoinsSave";
    static constexpr const char* PLAYER_ABILITIES_SAVE = "PlayerAbilitiesSave";
    static constexpr const char* ALL_OBJECT_SAVE_DATA = "AllObjectsSaveData";
    static constexpr const char* FUND_SAVE_DATA = "FundSaveData";
    static constexpr const char* ROOM_TYPE = "RoomType";
    static constexpr const char* SKIN_DATA = "SkinData";
    // Returned by CustomerGachaLocalData; its base MonsterGacha names no key of its own.
    static constexpr const char* CUSTOMER_OWNER = "CustomerOwner";
    static constexpr const char* CLEANER_OWNER = "CleanerOwner";
    static constexpr const char* ADS_TICKET_SAVE = "AdsTicketSave";
    static constexpr const char* MONSTER_COLLECTION_DATA = "MonsterCollection";
    // Holds the puzzle collections, whereas the owned monsters and pets lie under
    // MONSTER_COLLECTION_DATA.
    static constexpr const char* COLLECTION_SAVE_DATA = "CollectionsSave";
    // Keys are matched letter for letter, so this text has to stay exactly as spelled.
    static constexpr const char* SHOP_DAILY_OFFERS = "ShopDailyOffesData";
    static constexpr const char* GEM_INTRO = "GemIntro";
};

}  // namespace DataLoader::Runtime::ZendrikLocalData
