#pragma once
// The daily-quest objective topics of the event bus. Each holds its own name; a sender
// notifies its topic with the boxed int 1 per event, and every quest of the day that
// counts that topic adds it.
struct SunvaleQuestKey {
    static constexpr const char* Q_1 = "Q_1";    // an area unlocked for the first time
    static constexpr const char* Q_2 = "Q_2";    // a staff slot unlocked (not a toilet supplier)
    static constexpr const char* Q_3 = "Q_3";    // a room found clean after a clean spot
    static constexpr const char* Q_4 = "Q_4";    // a guest finished with a toilet stall
    static constexpr const char* Q_5 = "Q_5";    // a staff slot levelled up (not a toilet supplier)
    static constexpr const char* Q_6 = "Q_6";    // a toilet supplier levelled up
    static constexpr const char* Q_7 = "Q_7";    // the level bar set up for a new level
    static constexpr const char* Q_8 = "Q_8";    // a main guest room upgraded
    static constexpr const char* Q_9 = "Q_9";    // a toilet stall refilled
    static constexpr const char* Q_10 = "Q_10";  // the VIP booster taken
    static constexpr const char* Q_11 = "Q_11";  // the cash booster taken
    static constexpr const char* Q_12 = "Q_12";  // the item booster taken
    static constexpr const char* Q_13 = "Q_13";  // a guest room unlocked
    static constexpr const char* Q_14 = "Q_14";  // a special request rewarded after a won battle
    static constexpr const char* Q_15 = "Q_15";  // nothing sends it
    static constexpr const char* Q_16 = "Q_16";  // a check-in at the zombie receptionist's desk spot
    static constexpr const char* Q_17 = "Q_17";  // a room's last clean spot finished
    static constexpr const char* Q_18 = "Q_18";  // a toilet supplier hired
    static constexpr const char* Q_19 = "Q_19";  // nothing sends it
};
