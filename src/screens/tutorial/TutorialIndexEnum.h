#pragma once
// The steps of the tutorial of the first minutes, in the order they are played. The saved
// step is the current one; 18 (kTutorialFinished) means every step has been passed.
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

// Where the tutorial's text bubble stands on the screen; None and PlayerTutorial show no bubble.
enum class PopupPositionType : int {
    None = 0,
    Top = 1,
    Middle = 2,
    Left = 3,
    Right = 4,
    Bottom = 5,
    PlayerTutorial = 6,
};
