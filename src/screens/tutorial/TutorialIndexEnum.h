#pragma once
// The steps of the first minutes' tutorial, in the order they are played. The saved step
// is one of these, or kTutorialFinished once the last one has passed.
enum class TutorialIndexEnum : int {
    Introduction = 0,
    Movement = 1,
    FollowCustomer = 2,
    CleanRoom = 3,
    UnlockRoom2 = 4,
    UnlockRoom3 = 5,
    FocusFrontDesk = 6,
    UnlockCleaner = 7,
    UnlockStorage = 8,
    OpenAbilityPopup = 9,
    UpgradeAbility = 10,
    OpenFundPopup = 11,
    TapToClaimFundReward = 12,
    Battle = 13,
    UnlockCollectionIcon = 14,
    CompletedPuzzle = 15,
    OpenDailyQuest = 16,
    ClickMission = 17,
};

inline constexpr int kTutorialFinished = 18;
