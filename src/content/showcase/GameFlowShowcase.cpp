/*
 * Builds a board with three independent panels for trying out the match flow, the chest draw and
 * the reward for time away. The match buttons mostly send topics through the observer, and the
 * flow component answers by writing its status text; the other two panels call their components
 * directly. A shared struct hands the components to the panel builders, so these must exist before
 * the panels are made. The offline dialog is a separate template, registered beside the scene and
 * opened through the popup layer.
 */
#include "content/showcase/GameFlowShowcase.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>

#include "content/models/Palette.h"
#include "content/scenes/AdStandInScreen.h"
#include "content/scenes/ScreenKit.h"
#include "content/showcase/StageParts.h"
#include "content/theme/ThemeWidgets.h"
#include "core/bus/Observer.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/CalcUtils.h"
#include "core/services/MaxAdsManager.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIButton.h"
#include "engine/render/Camera.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/effects/AutoScalerCanvas.h"
#include "screens/kit/BaseGameFlow.h"
#include "screens/kit/GachaSystemController.h"
#include "screens/kit/OfflineReward.h"
#include "screens/kit/OfflineRewardPopup.h"

namespace content {
namespace {

using Base::Feature_Game::Offline::OfflineReward;
using Base::Feature_Game::Offline::OfflineRewardData;
using Base::Feature_Game::Offline::OfflineRewardPopup;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr double kAwayMinutes = 95;
constexpr float kCashPerMinute = 12;
constexpr float kStarDegreesPerSecond = 90;

engine::World& World() {
    return *engine::World::Current();
}

// Takes the palette's colour but replaces its alpha with the one given, which is opaque by
// default.
Color Colour(Paint paint, float alpha = 1) {
    Color c = Palette::Color(paint);
    c.a = alpha;
    return c;
}

// The match board: what the flow heard, in words.
class MatchBoard : public Zendrik::GameFlow::BaseGameFlow {
  public:
    engine::Ref<engine::Text> status;
    void OnWin() override { Show("You won!"); }
    void OnDraw() override { Show("A draw"); }
    void OnLose() override { Show("You lost"); }
    void OnQuit() override { Show("You left the match"); }
    // Going on may follow a finished match as well as a pause, so the text comes from the flow's
    // own state: if it still counts as won, the board says so again and not "Playing".
    void OnContinue() override { Show(Result()); }
    void ShowPaused() { Show("Paused"); }
    // The state is reset before the text is written, so "Playing" is what remains on the board.
    void NewMatch() {
        ResetAll({});
        Show("Playing");
    }

  private:
    // The first state that holds decides, asked in the order win, draw, lose; with none of them
    // the match is still going.
    static std::string Result() {
        if (IsWin()) return "You won!";
        if (IsDraw()) return "A draw";
        if (IsLose()) return "You lost";
        return "Playing";
    }
    void Show(const std::string& text) {
        // The text is made by the match panel after this component, so there may be none yet.
        if (status) status->text = text;
    }
};

// Turns its object in scaled game time, so a pause shows.
class TurningStar : public engine::Component {
  public:
    void Update() override {
        // The angle is kept in a field and the whole rotation set from it. At 90 degrees a second
        // a full turn takes 4 seconds, and when time is scaled to 0 the step is 0 and the star
        // stands still.
        transform().SetLocalEulerAngles({0, 0, angle_ += kStarDegreesPerSecond * engine::Time::deltaTime()});
    }

  private:
    float angle_ = 0;
};

// Fills an empty object with the dialog and hands its texts and buttons to the popup component.
// The description is left blank, to be filled when the dialog is shown with its data.
void BuildOfflineRewardDialog(GameObject& root) {
    engine::RectTransform::Of(root).Stretch();
    root.AddComponent<engine::CanvasGroup>();
    auto* popup = root.AddComponent<OfflineRewardPopup>();
    theme::DialogParts parts =
        theme::Dialog("Dialog", &root.transform(), {880, 860}, "Welcome back", nullptr);
    theme::ShowSequence(root, parts.panel->transform());
    engine::Transform* body = parts.body;
    popup->descriptionText = theme::Words("Absent", body, {0.5f, 1}, {0, -70}, {800, 90}, "", 48);
    popup->descriptionText->outline = false;
    popup->descriptionText->color = Colour(Paint::Cocoa);
    theme::Icon("CashIcon", body, kCentre, {-170, 80}, 170, "cash");
    popup->rewardText = theme::Words("Reward", body, kCentre, {80, 80}, {380, 130}, "0", 96);
    // The themed button gets an empty action, and the popup works with the UIButton added to the
    // same object. The ad button's event is set below; the collect button gets none here.
    popup->adsRewardButton =
        theme::Button("DoubleAd", body, {0.5f, 0}, {190, 90}, {360, 140}, theme::ButtonKind::Ad, "x2", [] {})
            ->gameObject()
            .AddComponent<UIButton>();
    popup->closeButton = theme::Button("Collect", body, {0.5f, 0}, {-190, 90}, {360, 140},
                                       theme::ButtonKind::Primary, "Collect", [] {})
                             ->gameObject()
                             .AddComponent<UIButton>();
    // An advert can outlast the dialog, so both the tap and the advert's callback hold a reference
    // that is checked before use, not a plain pointer.
    engine::Ref<OfflineRewardPopup> self = popup;
    popup->adsRewardButton->SetUpEvent(
        [self] {
            MaxAdsManager* ads = SingletonSceneScript<MaxAdsManager>::Instance();
            if (!ads || !self) return;
            // The popup is told of the result only from the callback handed to the ads manager,
            // not by the tap itself.
            ads->OnShowRewardAds(
                [self] {
                    if (self) self->OnAdsResult();
                },
                nullptr, "Ads_Offline");
        },
        true);
}

// Lives only while the scene is being built. Callbacks outlive it, so they must copy the single
// references they need and never capture the struct.
struct Board {
    engine::Transform* root = nullptr;
    MatchBoard* match = nullptr;
    Base::Gacha::GachaSystemController* gacha = nullptr;
    OfflineReward* offline = nullptr;
};

// A canvas that keeps the whole reference layout on any screen shape.
GameObject* FittedCanvas(const std::string& name, engine::Scene& scene, int order) {
    GameObject* canvas = screen::Canvas(name, scene, order);
    canvas->AddComponent<AutoScalerCanvas>();
    return canvas;
}

// Makes a titled panel hung from the top of the board, with y as its upper edge. The three panels
// follow with gaps of 30: the first runs from -130 to -710, the second from -740 to -1240 and the
// third from -1270 to -1680. A change to one height moves all that come below.
engine::Image* Section(engine::Transform* parent, const std::string& name, float y, float height,
                       const std::string& title) {
    engine::Image* panel =
        screen::Panel(name, parent, {0.5f, 1}, {0, y}, {1000, height}, Colour(Paint::Cream, 0.95f));
    // The panel is only a background, so it shouldn't catch taps.
    panel->raycastTarget = false;
    engine::Text* heading =
        theme::Words(name + "Title", &panel->transform(), {0.5f, 1}, {0, -50}, {900, 80}, title, 54);
    heading->outline = false;
    heading->color = Colour(Paint::VioletDark);
    return panel;
}

void MatchSection(Board& board) {
    engine::Transform* panel = &Section(board.root, "Match", -130, 580, "The match")->transform();
    engine::Image* star = theme::Icon("Star", panel, {0.5f, 1}, {-360, -150}, 130, "star");
    star->gameObject().AddComponent<TurningStar>();
    board.match->status = theme::Words("Status", panel, {0.5f, 1}, {60, -160}, {640, 110}, "Playing", 72);
    const char* sends[][2] = {{"Win", Zendrik::GameFlow::BaseGameFlow::kWin},
                              {"Draw", Zendrik::GameFlow::BaseGameFlow::kDraw},
                              {"Lose", Zendrik::GameFlow::BaseGameFlow::kLose}};
    for (int i = 0; i < 3; ++i) {
        // Copied into a string that the callback owns, since it runs long after this loop and its
        // table are gone.
        const std::string topic = sends[i][1];
        // The centres are 320 apart and the buttons 290 wide, which leaves gaps of 30: -320, 0 and
        // 320.
        theme::Button(sends[i][0], panel, {0.5f, 1}, {-320.0f + 320 * i, -300}, {290, 120},
                      theme::ButtonKind::Secondary, sends[i][0],
                      [topic] { Observer::Instance().Notify(topic); });
    }
    engine::Ref<MatchBoard> match = board.match;
    // Pausing needs both steps: the topic goes to all that listen, then the board is written
    // directly, as its text for a pause isn't among the flow's overridden handlers. Written last,
    // "Paused" is what stays.
    theme::Button("Pause", panel, {0.5f, 1}, {-360, -440}, {220, 120}, theme::ButtonKind::Tab, "Pause",
                  [match] {
                      Observer::Instance().Notify(Zendrik::GameFlow::BaseGameFlow::kPause);
                      if (match) match->ShowPaused();
                  });
    theme::Button("GoOn", panel, {0.5f, 1}, {-120, -440}, {220, 120}, theme::ButtonKind::Tab, "Go on",
                  [] { Observer::Instance().Notify(Zendrik::GameFlow::BaseGameFlow::kContinue); });
    theme::Button("Quit", panel, {0.5f, 1}, {120, -440}, {220, 120}, theme::ButtonKind::Danger, "Quit",
                  [] { Observer::Instance().Notify(Zendrik::GameFlow::BaseGameFlow::kQuitGame); });
    theme::Button("NewMatch", panel, {0.5f, 1}, {360, -440}, {220, 120}, theme::ButtonKind::Primary, "New",
                  [match] {
                      if (match) match->NewMatch();
                  });
}

void DrawSection(Board& board) {
    using Base::Gacha::GachaData::GachaPoolData;
    // Each id in the pool must also be a key among the items below, which hold the reward's text.
    board.gacha->_gachaPoolDataReader->pools["Chest"] = {std::make_shared<GachaPoolData>("G_Cash", 6),
                                                         std::make_shared<GachaPoolData>("G_Gems", 3),
                                                         std::make_shared<GachaPoolData>("G_Token", 1)};
    auto& items = board.gacha->_gachaItemDataReader->gachaItems;
    // The last text of each item is also the key its draws are counted under. The tally looks up
    // "120 Cash", "5 Gems" and "1 Token" by these exact words, so a change here must be made there
    // too.
    items["G_Cash"] = {"G_Cash", "Common", "120 Cash"};
    items["G_Gems"] = {"G_Gems", "Rare", "5 Gems"};
    items["G_Token"] = {"G_Token", "Epic", "1 Token"};

    engine::Transform* panel = &Section(board.root, "Draws", -740, 500, "Lucky chest")->transform();
    engine::Text* result =
        theme::Words("DrawResult", panel, {0.5f, 1}, {0, -150}, {900, 100}, "Open the chest!", 64);
    engine::Text* tally =
        theme::Words("Tally", panel, {0.5f, 1}, {0, -255}, {900, 70}, "Cash 0 · Gems 0 · Token 0", 42);
    tally->outline = false;
    tally->color = Colour(Paint::Cocoa);
    // Shared with the button's callback, which keeps the counts alive after this function returns.
    // They start empty each time the scene is built.
    auto counts = std::make_shared<std::map<std::string, int>>();
    engine::Ref<engine::Text> resultRef = result, tallyRef = tally;
    engine::Ref<Base::Gacha::GachaSystemController> gacha = board.gacha;
    theme::Button("DrawChest", panel, {0.5f, 1}, {-210, -340}, {380, 130}, theme::ButtonKind::Primary,
                  "Open chest", [gacha, resultRef, tallyRef, counts] {
                      if (!gacha) return;
                      const std::string reward = gacha->GetRewardByPoolId("Chest");
                      // A reward not drawn before starts at 0 and becomes 1. After two draws of "5
                      // Gems" the result reads "+5 Gems" and the tally "Cash 0 · Gems 2 · Token
                      // 0".
                      ++(*counts)[reward];
                      if (resultRef) resultRef->text = "+" + reward;
                      if (tallyRef)
                          tallyRef->text = fmt::format("Cash {} · Gems {} · Token {}", (*counts)["120 Cash"],
                                                       (*counts)["5 Gems"], (*counts)["1 Token"]);
                  });
    // Shares the result line with the chest but leaves the counts alone.
    theme::Button("Roll", panel, {0.5f, 1}, {210, -340}, {380, 130}, theme::ButtonKind::Secondary, "Roll 2-4",
                  [resultRef] {
                      if (resultRef)
                          resultRef->text = fmt::format(
                              "Rolled {}", Base::Gacha::GachaSystemController::GetAmountByLimit("2-4"));
                  });
}

void AwaySection(Board& board) {
    engine::Transform* panel = &Section(board.root, "Away", -1270, 410, "Time away")->transform();
    engine::Text* shown =
        theme::Words("AwayResult", panel, {0.5f, 1}, {0, -150}, {900, 80}, "Not away yet", 48);
    shown->outline = false;
    shown->color = Colour(Paint::Cocoa);
    engine::Ref<OfflineReward> offline = board.offline;
    engine::Ref<engine::Text> shownRef = shown;
    theme::Button("Away95", panel, {0.5f, 1}, {0, -250}, {520, 130}, theme::ButtonKind::Primary,
                  "Away 95 min", [offline, shownRef] {
                      if (!offline) return;
                      // Moves the whole date and time back by 95 * 60 = 5700 seconds, so shortly
                      // after midnight the day changes too: 00:30 becomes 22:55 of the day before.
                      const engine::LocalDateTime then =
                          engine::WallClock::ToDateTime(DateTime::Now().ToLocalSeconds() - kAwayMinutes * 60);
                      // Replaces the saved time of the last visit, which must happen before the
                      // offset is asked for below. All fields are padded with zeros: 9:05:03 is
                      // written as 09:05:03.
                      engine::PlayerPrefs::SetString(
                          OfflineReward::LAST_TIME,
                          fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", then.year, then.month, then.day,
                                      then.hour, then.minute, then.second));
                      const float minutes = offline->GetOfflineReward(offline->GetOffsetTime());
                      // Drops the fraction for the texts only; the reward below uses the full
                      // value. With 95 minutes the dialog gets 95 * 12 = 1140 cash and "1h 35m"
                      // (95 / 60 = 1, remainder 35).
                      const int whole = static_cast<int>(minutes);
                      const std::string away = fmt::format("{}h {:02}m", whole / 60, whole % 60);
                      // Written before the popup is asked for, so the panel shows the time away
                      // even when no dialog can be opened.
                      if (shownRef) shownRef->text = fmt::format("Away {} minutes", whole);
                      auto* ui = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance();
                      if (!ui) return;
                      OfflineRewardPopup* popup = ui->ShowPopup<OfflineRewardPopup>(
                          OfflineRewardData{minutes * kCashPerMinute, away});
                      if (!popup) return;
                      engine::Ref<OfflineRewardPopup> popupRef = popup;
                      // The amount is read when the dialog hides, not when it opens, so it is the
                      // popup's figure at that moment. The popup is checked as well as the text,
                      // as either may be gone by then.
                      popup->SetHidePopupAction([popupRef, shownRef](const std::any&) {
                          if (popupRef && shownRef)
                              shownRef->text =
                                  "Reward to collect: " + CalcUtils::FormatNumber(popupRef->MoneyCollect());
                      });
                  });
}

void BuildGameFlowShowcase(engine::Scene& scene) {
    stage::AddScreenServices(scene, Color::Hex(0xBFE3C9));
    // Order 50 puts the dialogs above the board's canvas at 10.
    FittedCanvas("PopupUI", scene, 50)->AddComponent<UI::Presenter::Base::PopupUI>();

    Board board;
    GameObject* kit = World().CreateGameObject("Kit", nullptr, &scene);
    // The three components come before the panels, which use them at once: the match panel sets
    // the status text and the chest panel fills the pool and item tables.
    board.match = kit->AddComponent<MatchBoard>();
    board.gacha = kit->AddComponent<Base::Gacha::GachaSystemController>();
    board.offline = kit->AddComponent<OfflineReward>();
    board.root = &FittedCanvas("Board", scene, 10)->transform();
    MatchSection(board);
    DrawSection(board);
    AwaySection(board);
}

}  // namespace

void RegisterGameFlowShowcaseScene() {
    // The path is the popup folder plus the class name, the pattern shared by the game's dialogs,
    // so the popup layer can find this one by its type. It is registered along with the scene and
    // is thus known before the button is pressed.
    engine::BlueprintLibrary::Register(
        std::string(UI::Presenter::Base::PopupUI::kPopupFolder) + "/OfflineRewardPopup.blueprint",
        {"OfflineRewardPopup", BuildOfflineRewardDialog});
    engine::SceneManager::Register(kGameFlowShowcaseScene, BuildGameFlowShowcase);
}

}  // namespace content
