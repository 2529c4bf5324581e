#include "app/Autoplay.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/ui/PopupUI.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "player/camera/MissionDirectionController.h"
#include "screens/tutorial/TutorialController.h"
#include "sidegames/puzzle/MiniGameJigsawPlayGame.h"
#include "sidegames/puzzle/MiniGameJigsawPlayGameItem.h"
#include "world/guests/NPCLineupController.h"
#include "world/guests/SpecialRequestManager.h"
#include "world/progression/NpcPosition.h"
#include "world/progression/ObjectInformationController.h"
#include "world/rooms/CustomerLoaderPosition.h"
#include "world/rooms/FillToaletDestination.h"
#include "world/rooms/ParkingLoaderDestination.h"
#include "world/rooms/SpecialObjectiveDestination.h"
#include "world/staff/BackpackController.h"
#include "world/staff/PlayerLoaderDestination.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr double kIdleSeconds = 1;
// How long the bot waits for a free choice (a close or no-thanks that shows late) before it
// takes a gem or ad button.
constexpr double kPatienceSeconds = 5;
constexpr float kLineHeadMetres = 1.2f;  // a guest this close to the head slot is waiting
constexpr const char* kGuestTag = "Customer";
constexpr double kBattleTapSeconds = 0.15;
constexpr int kMissesBeforeRest = 3;
constexpr double kRestSeconds = 90;
constexpr float kStuckMetres = 0.3f;
constexpr float kOnPadMetres = 1.5f;
constexpr int kStillTurnsBeforeWiggle = 3;
constexpr double kPuzzleEverySeconds = 180;
constexpr int kBigPileBills = 6;

// Buttons a careful player prefers, best first: what gives, then what closes. Ads and gems
// only when nothing else is on offer.
// The room-look choice takes a plain look; its deluxe look costs an ad.
constexpr std::array<std::string_view, 12> kPreferred{"Claim",       "Collect",  "Free",     "Take_Cosy",
                                                      "Take_Bright", "Ok",       "Continue", "Accept",
                                                      "Close",       "NoThanks", "Later",    "Back"};

// Whether `name` holds `word` as a whole word: "CloseButton" and "Btn_Close" hold "Close",
// "Card_Collection_1" does not hold "Collect".
bool NamesWord(const std::string& name, std::string_view word) {
    for (size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1)) {
        const size_t end = at + word.size();
        if (end == name.size() || !std::islower(static_cast<unsigned char>(name[end]))) return true;
    }
    return false;
}

bool IsUnder(const GameObject& object, const GameObject& ancestor) {
    for (const engine::Transform* at = &object.transform(); at; at = at->parent())
        if (&at->gameObject() == &ancestor) return true;
    return false;
}

template <typename Visit>
void ForEachActive(engine::World& world, Visit&& visit) {
    std::vector<GameObject*> open;
    for (engine::Scene* scene : world.scenes().LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) open.push_back(root);
    while (!open.empty()) {
        GameObject* object = open.back();
        open.pop_back();
        if (!object->activeSelf()) continue;
        visit(*object);
        for (engine::Transform* child : object->transform().children()) open.push_back(&child->gameObject());
    }
}

float Flat(const Vec3& a, const Vec3& b) {
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

int Money() {
    GameDataController* saves = SingletonSceneScript<GameDataController>::TryInstance();
    return saves && saves->MoneyLocalData() ? saves->MoneyLocalData()->GetData() : 0;
}

// The amount a price label shows ("1,250", "2.5K"), or none.
std::optional<int> PriceOf(const GameObject& pad) {
    const engine::Transform* price = pad.transform().Find("TimerBuild/Price");
    if (!price) return std::nullopt;
    const auto* text = price->gameObject().GetComponentInChildren<engine::Text>();
    if (!text) return std::nullopt;
    double value = 0, fraction = 0;
    bool digits = false, point = false;
    double scale = 1;
    for (char c : text->text) {
        if (c >= '0' && c <= '9') {
            digits = true;
            if (point) {
                scale /= 10;
                fraction += (c - '0') * scale;
            } else {
                value = value * 10 + (c - '0');
            }
        } else if (c == '.') {
            point = true;
        } else if (digits && (c == 'K' || c == 'k')) {
            return static_cast<int>((value + fraction) * 1000);
        } else if (digits && (c == 'M' || c == 'm')) {
            return static_cast<int>((value + fraction) * 1'000'000);
        }
    }
    if (!digits) return std::nullopt;
    return static_cast<int>(value + fraction);
}

}  // namespace

std::string Autoplay::SpotKey(const std::string& what, const Vec3& where) {
    // Half-metre cells: a goal that drifts a little is still the same goal.
    return what + "@" + std::to_string(static_cast<int>(std::floor(where.x * 2))) + "," +
           std::to_string(static_cast<int>(std::floor(where.z * 2)));
}

GameObject* Autoplay::Player() const {
    return world_.FindWithTag("Manager");
}

GameObject* Autoplay::TopDialog() const {
    auto* ui = SingletonSceneScript<UI::Presenter::Base::PopupUI>::TryInstance();
    if (!ui) return nullptr;
    GameObject* top = nullptr;
    for (const auto& popup : ui->PopupPoolList())
        if (popup && popup->gameObject().activeInHierarchy()) top = &popup->gameObject();
    return top;
}

bool Autoplay::AnswerDialog() {
    engine::EventSystem* events = engine::EventSystem::current();
    GameObject* top = TopDialog();
    if (!top || !events) return false;
    std::vector<engine::EventSystem::ButtonInfo> buttons;
    for (const auto& button : events->VisibleButtons())
        if (button.interactable && button.object && IsUnder(*button.object.Get(), *top))
            buttons.push_back(button);
    if (buttons.empty()) {
        hands_.Frames(kIdleSeconds * 0.5);  // still opening
        return true;
    }
    const engine::EventSystem::ButtonInfo* chosen = nullptr;
    for (std::string_view wanted : kPreferred) {
        auto it = std::find_if(buttons.begin(), buttons.end(),
                               [&](const auto& b) { return NamesWord(b.name, wanted); });
        if (it != buttons.end()) {
            chosen = &*it;
            break;
        }
    }
    if (!chosen) {
        // Only gems or ads on offer: a patient player waits a little for a free way out.
        const double now = engine::Time::unscaledTime();
        if (waitingOn_ != top) {
            waitingOn_ = top;
            waitingSince_ = now;
        }
        if (now - waitingSince_ < kPatienceSeconds) {
            hands_.Frames(kIdleSeconds * 0.5);
            return true;
        }
        chosen = &buttons.front();
    }
    waitingOn_ = nullptr;
    hands_.TapScreen(chosen->center);
    hands_.Frames(0.5);
    return true;
}

// A tutorial step that points at a HUD button dims the screen and lays a tappable copy of
// the button over it: tap that copy, as the hand asks.
bool Autoplay::TakeButtonHint() {
    engine::EventSystem* events = engine::EventSystem::current();
    auto* tutorial = world_.FindObjectOfType<TutorialController>();
    if (!events || !tutorial) return false;
    // The fund step's hint shows only as a level-up dialog closes; when that dialog closed
    // before the step came, the fund button is tapped as a player who sees it would.
    if (tutorial->CheckTutorial(TutorialIndexEnum::OpenFundPopup) &&
        (!tutorial->maskUIObj || !tutorial->maskUIObj->activeInHierarchy()) && !TopDialog() &&
        engine::Time::unscaledTime() - fundTappedAt_ > kRestSeconds)
        for (const auto& button : events->VisibleButtons())
            if (button.interactable && button.name == "FundButton") {
                fundTappedAt_ = engine::Time::unscaledTime();
                hands_.TapScreen(button.center);
                hands_.Frames(0.5);
                return true;
            }
    if (!tutorial->maskUIObj || !tutorial->maskUIObj->activeInHierarchy()) return false;
    for (const auto& button : events->VisibleButtons())
        if (button.interactable && button.object &&
            IsUnder(*button.object.Get(), *tutorial->maskUIObj.Get())) {
            hands_.TapScreen(button.center);
            hands_.Frames(0.5);
            return true;
        }
    return false;
}

std::optional<Autoplay::Goal> Autoplay::NextGoal() {
    GameObject* player = Player();
    if (!player) return std::nullopt;
    const Vec3 at = player->transform().position();
    const int money = Money();

    std::optional<Goal> best;
    float bestDistance = std::numeric_limits<float>::max();
    int bestRank = std::numeric_limits<int>::max();
    const double now = engine::Time::unscaledTime();
    auto offer = [&](int rank, Goal goal) {
        if (const auto rest = restingUntil_.find(SpotKey(goal.what, goal.where));
            rest != restingUntil_.end() && rest->second > now)
            return;
        const float distance = Flat(at, goal.where);
        if (rank < bestRank || (rank == bestRank && distance < bestDistance)) {
            bestRank = rank;
            bestDistance = distance;
            best = std::move(goal);
        }
    };

    std::vector<engine::Ref<GameObject>> guests;
    ForEachActive(world_, [&](GameObject& object) {
        if (object.tag() == kGuestTag) guests.emplace_back(&object);
    });
    auto guestNear = [guests](const Vec3& point) {
        for (const engine::Ref<GameObject>& guest : guests)
            if (guest && guest->activeInHierarchy() &&
                Flat(guest->transform().position(), point) < kLineHeadMetres)
                return true;
        return false;
    };

    // The tutorial's arrow points where the game wants the player next.
    if (auto* arrow = world_.FindObjectOfType<MissionDirectionController>();
        arrow && arrow->isShow && arrow->target) {
        engine::Ref<MissionDirectionController> shown = arrow;
        offer(0, {"hint", arrow->target->transform().position(), [shown] { return !shown || !shown->isShow; },
                  20});
    }

    OfferSupplies(*player, offer);
    OfferSideServing(offer);
    OfferSpecialRequest(offer);

    // Rooms a hired attendant looks after: the bot leaves their mess to the staff, unless it
    // has nothing better to do.
    std::set<std::string> staffed;
    for (NpcPosition* slot : world_.FindObjectsOfType<NpcPosition>())
        if (slot->npcCreated && slot->data)
            for (const std::string& room : slot->data->assignRooms) staffed.insert(room);

    ForEachActive(world_, [&](GameObject& object) {
        const std::string& name = object.name();
        const engine::Transform* parent = object.transform().parent();
        const std::string parentName = parent ? parent->gameObject().name() : std::string();
        // A guest waits at the head of the desk's line: serve it.
        if (name == "FrontDesk") {
            const engine::Transform* head = object.transform().Find("Lineup_0/Slot_0");
            const engine::Transform* counter = object.transform().Find("Receptionist");
            if (!head || !counter) return;
            const Vec3 slot = head->position();
            const engine::Transform* full = object.transform().Find("NoRoomSign");
            if (!guestNear(slot) || (full && full->gameObject().activeSelf())) return;
            // The guest leaves the head slot once checked in; a new one may step up later.
            offer(4, {"serve", counter->position(), [guestNear, slot] { return !guestNear(slot); }, 12});
            return;
        }
        // A dirty room's mess: stand on its spot until it is gone.
        if (parentName == "CleanSpots" && name.rfind("Clean_", 0) == 0) {
            const auto* room = object.GetComponentInParent<ObjectInformationController>();
            const bool leftToStaff = room && staffed.count(room->ID());
            engine::Ref<GameObject> spot = &object;
            offer(leftToStaff ? 5 : 1, {"clean", object.transform().position(),
                                        [spot] { return !spot || !spot->activeInHierarchy(); }, 12});
            return;
        }
        // Bills lying on a stack: walk over them. A big pile is worth as much as a dirty
        // room: with many rooms to clean the bot would otherwise never fetch its cash.
        // A pad the wallet could pay twice over is worth as much again, or the bot would
        // sit on its cash while the piles and the mess keep coming.
        if (name == "CashStack") {
            int bills = 0;
            for (engine::Transform* child : object.transform().children())
                if (child->gameObject().name() == "Bill" && child->gameObject().activeSelf()) ++bills;
            if (bills == 0) return;
            engine::Ref<GameObject> stack = &object;
            offer(bills >= kBigPileBills ? 1 : 3,
                  {"collect", object.transform().position(),
                   [stack] {
                       if (!stack) return true;
                       for (engine::Transform* child : stack->transform().children())
                           if (child->gameObject().name() == "Bill" && child->gameObject().activeSelf())
                               return false;
                       return true;
                   },
                   6, nullptr, parentName});
            return;
        }
        // A pad that the wallet can pay now, or at least start.
        if (const engine::Transform* timer = object.transform().Find("TimerBuild");
            timer && timer->parent() == &object.transform() && timer->gameObject().activeSelf()) {
            const std::optional<int> price = PriceOf(object);
            if (!price || *price <= 0 || money <= 0) return;
            if (*price > money) return;  // save up first: a half-paid pad only waits
            engine::Ref<GameObject> pad = &object;
            // The wallet's last amount and since when; the clock starts once the innkeeper
            // stands on the pad, so a long walk there is not taken for a pad that takes nothing.
            auto last = std::make_shared<std::pair<int, double>>(money, -1.0);
            auto paidSome = std::make_shared<bool>(false);
            engine::Ref<GameObject> walker = player;
            offer(money >= 2 * *price ? 1 : 2,
                  {"pay", object.transform().position(),
                   [pad, last, paidSome, walker] {
                       if (!pad || !pad->activeInHierarchy()) return true;
                       const engine::Transform* shown = pad->transform().Find("TimerBuild");
                       if (!shown || !shown->gameObject().activeSelf()) return true;
                       if (last->second < 0) {
                           if (!walker || Flat(walker->transform().position(), pad->transform().position()) >
                                              kOnPadMetres)
                               return false;
                           last->second = engine::Time::unscaledTime();
                       }
                       // Paid what it could: the wallet stopped moving.
                       const int now = Money();
                       if (now != last->first) {
                           *last = {now, engine::Time::unscaledTime()};
                           *paidSome = true;
                       }
                       return engine::Time::unscaledTime() - last->second > 2.5;
                   },
                   30, [paidSome] { return *paidSome; }, object.name()});
        }
    });
    return best;
}

// A stall waiting for supplies: carry rolls from the pick-up to it.
void Autoplay::OfferSupplies(GameObject& player, const std::function<void(int, Goal)>& offer) {
    auto* backpack = player.GetComponentInChildren<BackpackController>();
    if (!backpack) return;
    std::vector<engine::Ref<GameObject>> waiting;
    for (FillToaletDestination* fill : world_.FindObjectsOfType<FillToaletDestination>())
        if (fill->gameObject().activeInHierarchy()) waiting.emplace_back(&fill->gameObject());
    if (waiting.empty()) return;
    engine::Ref<BackpackController> carried = backpack;
    if (!backpack->IsEmpty()) {
        for (const engine::Ref<GameObject>& spot : waiting)
            offer(2, {"refill", spot->transform().position(),
                      [spot, carried] {
                          return !spot || !spot->activeInHierarchy() || !carried || carried->IsEmpty();
                      },
                      12});
        return;
    }
    for (PlayerLoaderDestination* pickUp : world_.FindObjectsOfType<PlayerLoaderDestination>()) {
        if (!pickUp->gameObject().activeInHierarchy()) continue;
        offer(4, {"supplies", pickUp->gameObject().transform().position(),
                  [carried] { return !carried || carried->IsFull(); }, 15});
    }
}

// A guest waiting with a special request: step on its room's spot, where the battle opens
// (FightBattle plays it). The tutorial's battle step waits for that, so then it comes first.
void Autoplay::OfferSpecialRequest(const std::function<void(int, Goal)>& offer) {
    auto* requests = SingletonSceneScript<SpecialRequestManager>::TryInstance();
    if (!requests || !requests->CurrentSpecialObj()) return;
    auto* tutorial = world_.FindObjectOfType<TutorialController>();
    const bool tutorialAsks = tutorial && tutorial->CheckTutorial(TutorialIndexEnum::Battle);
    for (SpecialObjectiveDestination* spot : world_.FindObjectsOfType<SpecialObjectiveDestination>()) {
        if (!spot->gameObject().activeInHierarchy()) continue;
        engine::Ref<GameObject> shown = &spot->gameObject();
        offer(tutorialAsks ? 0 : 3,
              {"request", spot->transform().position(),
               [shown] {
                   auto* live = SingletonSceneScript<SpecialRequestManager>::TryInstance();
                   return !shown || !shown->activeInHierarchy() || !live || !live->CurrentSpecialObj();
               },
               12});
    }
}

bool Autoplay::FightBattle() {
    engine::GameObject* canvas = world_.Find("BattleUI");
    engine::Transform* screen = canvas ? canvas->transform().Find("Screen") : nullptr;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!screen || !screen->gameObject().activeInHierarchy() || !events) return false;
    for (const auto& button : events->VisibleButtons())
        if (button.interactable && (button.name == "FightButton" || button.name == "SkillButton")) {
            hands_.TapScreen(button.center);
            hands_.Frames(kBattleTapSeconds);
            return true;
        }
    // Taps speed the blows up and fill the skill bar; the middle of the screen is clear of buttons.
    hands_.TapScreen(engine::Vec2(engine::Input::screenSize().x / 2, engine::Input::screenSize().y / 2));
    hands_.Frames(kBattleTapSeconds);
    return true;
}

// The jigsaw dialog: a piece the player owns that still lies in the tray is dragged onto
// its slot, one piece a turn; once none is left the dialog is answered like any other.
bool Autoplay::PlaceJigsawPiece() {
    using MiniGameJigsaw::Scripts::MiniGameJigsawPlayGame;
    using MiniGameJigsaw::Scripts::MiniGameJigsawPlayGameItem;
    GameObject* top = TopDialog();
    if (!top) return false;
    for (MiniGameJigsawPlayGame* board : world_.FindObjectsOfType<MiniGameJigsawPlayGame>()) {
        if (!board->gameObject().activeInHierarchy() || !IsUnder(board->gameObject(), *top) ||
            !board->IsBuilt())
            continue;
        for (MiniGameJigsawPlayGameItem* piece : world_.FindObjectsOfType<MiniGameJigsawPlayGameItem>()) {
            if (!piece->gameObject().activeInHierarchy() || piece->IsBoard() || !piece->canMove ||
                !IsUnder(piece->gameObject(), *top))
                continue;
            const auto& slot =
                board->listItemMask[static_cast<size_t>(piece->GetVx())][static_cast<size_t>(piece->GetVy())];
            if (!slot) continue;
            const std::string key = SpotKey("jigsaw", Vec3(piece->GetVx(), 0, piece->GetVy()));
            if (const auto rest = restingUntil_.find(key);
                rest != restingUntil_.end() && rest->second > engine::Time::unscaledTime())
                continue;
            // A piece that will not snap (covered, or dropped short) is left alone a while.
            if (++misses_[key] >= kMissesBeforeRest) {
                misses_.erase(key);
                restingUntil_[key] = engine::Time::unscaledTime() + kRestSeconds;
            }
            hands_.DragScreen(engine::EventSystem::ScreenCenterOf(piece->gameObject()),
                              engine::EventSystem::ScreenCenterOf(slot->gameObject()));
            hands_.Frames(0.5);
            return true;
        }
    }
    return false;
}

// Quests win pieces of the running picture while the inn works: now and then the bot opens
// the jigsaw, whose tray then holds them, to place them (the dialog's turns do that).
bool Autoplay::OpenPuzzle() {
    engine::EventSystem* events = engine::EventSystem::current();
    const double now = engine::Time::unscaledTime();
    if (!events || now - puzzleOpenedAt_ < kPuzzleEverySeconds || TopDialog()) return false;
    for (const auto& button : events->VisibleButtons())
        if (button.interactable && button.name == "PuzzleButton") {
            puzzleOpenedAt_ = now;
            hands_.TapScreen(button.center);
            hands_.Frames(1.5);
            return true;
        }
    return false;
}

// The car park's booth and the ice-cream counter, while no staff member serves them: stand
// in the booth while a car waits at the barrier, behind the counter while a guest waits.
void Autoplay::OfferSideServing(const std::function<void(int, Goal)>& offer) {
    for (ParkingLoaderDestination* booth : world_.FindObjectsOfType<ParkingLoaderDestination>()) {
        if (!booth->gameObject().activeInHierarchy() || booth->hasNPCReception || !booth->lineupController)
            continue;
        if (!booth->lineupController->IsHasNPCAvailable(1)) continue;
        engine::Ref<ParkingLoaderDestination> served = booth;
        // Stay for the car at the barrier; the next one rolls up while the first drives off.
        offer(4, {"booth", booth->transform().position(),
                  [served] {
                      return !served || served->hasNPCReception || !served->lineupController ||
                             (!served->isLoading && !served->lineupController->IsHasNPCAvailable(1));
                  },
                  8});
    }
    for (CustomerLoaderPosition* counter : world_.FindObjectsOfType<CustomerLoaderPosition>()) {
        if (!counter->gameObject().activeInHierarchy() || counter->hasStaff || !counter->customer ||
            !counter->staffPosition)
            continue;
        engine::Ref<CustomerLoaderPosition> served = counter;
        offer(4,
              {"counter", counter->staffPosition->transform().position(),
               [served] { return !served || served->hasStaff || (!served->customer && !served->isLoading); },
               8});
    }
}

bool Autoplay::ClearScreen(double seconds) {
    const double end = engine::Time::unscaledTime() + seconds;
    while (engine::Time::unscaledTime() < end)
        if (!TakeButtonHint() && !PlaceJigsawPiece() && !AnswerDialog() && !FightBattle()) return true;
    return false;
}

std::string Autoplay::Run(double seconds, const std::string& stopAtPopup,
                          const std::function<bool()>& stopWhen) {
    std::map<std::string, int> turns;
    const double end = engine::Time::unscaledTime() + seconds;
    puzzleOpenedAt_ = engine::Time::unscaledTime();
    while (engine::Time::unscaledTime() < end) {
        if (stopWhen && stopWhen()) {
            ++turns["stopped"];
            break;
        }
        if (!stopAtPopup.empty()) {
            const GameObject* top = TopDialog();
            if (top && top->name() == stopAtPopup) {
                ++turns["stopped"];
                break;
            }
        }
        if (TakeButtonHint()) {
            ++turns["button hint"];
            continue;
        }
        if (PlaceJigsawPiece()) {
            ++turns["jigsaw"];
            continue;
        }
        if (AnswerDialog()) {
            ++turns["answer"];
            continue;
        }
        if (FightBattle()) {
            ++turns["battle"];
            continue;
        }
        if (OpenPuzzle()) {
            ++turns["puzzle"];
            continue;
        }
        std::optional<Goal> goal = NextGoal();
        if (!goal) {
            hands_.Frames(kIdleSeconds);
            ++turns["idle"];
            continue;
        }
        const double left = end - engine::Time::unscaledTime();
        const Vec3 from = Player() ? Player()->transform().position() : Vec3(0);
        hands_.WalkTo(goal->where, std::min(goal->seconds, left), goal->done);
        ++turns[goal->what];
        // Wedged where the path finder has no way out (against a wall, in a corner the
        // walkable ground misses): after a few turns without a step, lean the stick every
        // way until the innkeeper comes free.
        const Vec3 to = Player() ? Player()->transform().position() : Vec3(0);
        if (Flat(from, to) < kStuckMetres && Flat(to, goal->where) > kStuckMetres * 4) {
            if (++stillTurns_ >= kStillTurnsBeforeWiggle) {
                stillTurns_ = 0;
                ++turns["wiggle"];
                for (int way = 0; way < 8 && Player() && Flat(Player()->transform().position(), to) < 1;
                     ++way) {
                    const float angle = static_cast<float>(way) * 0.785398f;
                    hands_.WalkTo(to + Vec3(std::cos(angle) * 3, 0, std::sin(angle) * 3), 0.6, nullptr);
                }
            }
        } else {
            stillTurns_ = 0;
        }
        // A goal the innkeeper cannot reach (behind a wall, off the walkable ground) would
        // take every turn: after a few misses in a row the bot leaves that spot alone a while.
        const std::string key = SpotKey(goal->what, goal->where);
        if ((goal->done && !goal->done()) || (goal->achieved && !goal->achieved())) {
            if (++misses_[key] >= kMissesBeforeRest) {
                misses_.erase(key);
                restingUntil_[key] = engine::Time::unscaledTime() + kRestSeconds;
                ++turns["gave up on " + goal->what + (goal->label.empty() ? "" : " " + goal->label)];
            }
        } else {
            misses_.erase(key);
        }
    }
    std::string log;
    for (const auto& [what, count] : turns)
        log += (log.empty() ? "" : ", ") + what + " " + std::to_string(count);
    return log;
}

}  // namespace app
