/*
 * Sells the ability steps one after another and keeps the dialog's texts, cards and scroll
 * position in line with the save. InitialCurrentAbility derives the step on offer from the saved
 * level and stores its row in `currenAbilityConfig`, which UpgradeAbility then buys.
 * ShowAllAbilities fills `abilities`, keyed by step, so that a purchase can find its card. A
 * change of the token count runs InitialCurrentAbility again through the observer.
 */
#include "player/screens/PlayerAbilityPopup.h"

#include <fmt/format.h>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/services/Analytics.h"
#include "core/services/SoundController.h"
#include "core/ui/PopupUI.h"
#include "engine/assets/Localization.h"
#include "engine/base/Log.h"
#include "engine/device/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "screens/offline/TokenOfferPopup.h"
#include "screens/tutorial/TutorialController.h"

namespace {

using UI::Presenter::Base::PopupUI;

constexpr const char* kSkinPopup = "PlayerSkinPopup";  // above this layer: opened by name

int Tokens() {
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    return save ? save->AbilityCoinLocalData()->data : 0;
}

// Without a save the level counts as 1, so step 2 is on offer.
int Unlocked() {
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    return save ? save->PlayerAbilitiesLocalData()->GetLevelUnlock() : 1;
}

// Null means that the tables are absent or that the step has no row; InitialCurrentAbility treats
// both as nothing left to sell.
std::shared_ptr<PlayerAbilityConfig> Row(int step) {
    auto* tables = SingletonSceneScript<DataConfigLoader>::Instance();
    if (!tables) return nullptr;
    const auto& rows = tables->PlayerAbilitiesReader()->configs;
    if (!rows.contains(step)) return nullptr;  // past the last step: no "Can not find" log
    return tables->PlayerAbilitiesReader()->GetPlayerAbilityConfig(step);
}

}  // namespace

// Levels 0 and 1 both give step 2; level 5 gives step 6.
int PlayerAbilityPopup::OfferedStep(int unlocked) {
    return unlocked < kFirstOfferedStep ? kFirstOfferedStep : unlocked + 1;
}

// Takes the step offered after the purchase, not the one bought. Buying step 2 offers 3 and gives
// index 0; buying 13 offers 14 and gives 11, the last index; buying 14 gives -1.
int PlayerAbilityPopup::EventIndexFor(int newlyOfferedStep) {
    const int index = newlyOfferedStep - kFirstTokenStep;
    if (index < 0 || index >= kEventCount) return -1;
    return index;
}

std::string PlayerAbilityPopup::EventToken(int index) {
    if (index < 0 || index >= kEventCount) return {};
    engine::World* world = engine::World::Current();
    engine::Platform* platform = world ? world->GetService<engine::Platform>() : nullptr;
    if (!platform) return {};
    // The index starts at 0 but the setting names start at 1, so index 0 reads
    // "attribution.ability_1".
    return platform->settings().Get(fmt::format("attribution.ability_{}", index + 1));
}

void PlayerAbilityPopup::Start() {
    Observer::Instance().AddObserver(ObserverKey::ABILITY_COIN_CHANGED,
                                     Observer::Bind(this, &PlayerAbilityPopup::ChangeAbilityCoin));
    subscribed = true;
}

void PlayerAbilityPopup::OnDestroy() {
    // A dialog destroyed before Start ran has no subscription to remove.
    if (!subscribed) return;
    Observer::Instance().RemoveObserver(ObserverKey::ABILITY_COIN_CHANGED,
                                        Observer::Bind(this, &PlayerAbilityPopup::ChangeAbilityCoin));
}

void PlayerAbilityPopup::ChangeAbilityCoin(const Observer::Payload& /*payload*/) {
    InitialCurrentAbility();
}

// Must run after each change of the level or the tokens, as it replaces the row that
// UpgradeAbility charges for. With no row left, the upgrade button is hidden and the token count
// is shown without a price.
void PlayerAbilityPopup::InitialCurrentAbility() {
    currenAbilityConfig = Row(OfferedStep(Unlocked()));
    if (upgrade) upgrade->gameObject().SetActive(currenAbilityConfig != nullptr);
    if (!currenAbilityConfig) {
        if (levelText) levelText->text = engine::Localization::Translate(kAllLearnedTerm);
        if (abilityCoinText) abilityCoinText->text = std::to_string(Tokens());
        return;
    }
    // The level shown is the one before the step on offer: while step 6 is on offer, the text says
    // 5.
    if (levelText)
        levelText->text = fmt::format("{} {}", engine::Localization::Translate("Level"),
                                      currenAbilityConfig->levelCondition - 1);
    // A balance equal to the cost is enough and stays uncoloured. With 30 tokens and a cost of 50,
    // the 30 is red and "/50" follows in the normal colour.
    const int tokens = Tokens();
    if (abilityCoinText)
        abilityCoinText->text =
            tokens < currenAbilityConfig->cost
                ? fmt::format("<color=red>{}</color>/{}", tokens, currenAbilityConfig->cost)
                : fmt::format("{}/{}", tokens, currenAbilityConfig->cost);
}

// The offer is worked out first, since it decides whether the upgrade button is active, and the
// tutorial shows its hand only on an active button.
void PlayerAbilityPopup::InitializePopup(const std::any& /*data*/) {
    InitialCurrentAbility();
    if (upgrade) upgrade->SetUpEvent([this] { UpgradeAbility(); }, true);
    if (skinPopupButton) skinPopupButton->SetUpEvent([this] { OpenSkin(); }, true);
    ShowAllAbilities();
    ShowTutorial();
}

void PlayerAbilityPopup::SetScroll(float value) {
    // The value counts down the list from its top.
    if (scrollbar) scrollbar->SetVerticalNormalizedPosition(1 - std::clamp(value, 0.0f, 1.0f));
}

void PlayerAbilityPopup::ShowAllAbilities() {
    // The cards are built once. Later openings keep them and the scroll position, and purchases
    // update them one at a time.
    if (!abilities.empty()) return;
    auto* tables = SingletonSceneScript<DataConfigLoader>::Instance();
    engine::World* world = engine::World::Current();
    if (!tables || !world || !container) return;
    for (const auto& row : tables->PlayerAbilitiesReader()->GetAllAbilities()) {
        const bool small = row->id == static_cast<int>(PlayerAbilityType::Income) ||
                           row->id == static_cast<int>(PlayerAbilityType::MovementSpeed);
        const engine::Blueprint* blueprint = small ? smallAbilityController : bigAbilityController;
        if (!blueprint) continue;
        engine::GameObject* card = world->Instantiate(*blueprint, &container->transform());
        card->SetName(fmt::format("Ability_{}", row->levelCondition));
        // Looked up by the base class, so big and small cards are set up through the same virtual
        // calls.
        auto* item = card->GetComponent<AbilityItemController>();
        if (!item) continue;
        item->Setup(row->levelCondition);
        card->SetActive(true);
        abilities[row->levelCondition] = item;
    }
    // Starts the list near the player's progress: level 6 gives 5 * 0.01 = 0.05, a normalized
    // position of 0.95.
    SetScroll(static_cast<float>(Unlocked() - 1) * kScrollPerStep);
}

void PlayerAbilityPopup::ShowTutorial() {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    if (!tutorial || !tutorial->CheckTutorial(TutorialIndexEnum::UpgradeAbility)) return;
    engine::Ref<PlayerAbilityPopup> self(this);
    DelayedCall(kTutorialDelaySeconds, [self] {
        // Everything is looked up again, because the dialog, its button or the tutorial may have
        // gone during the delay.
        TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
        if (!self || !tutorial || !self->upgrade || !self->upgrade->gameObject().activeInHierarchy()) return;
        auto* image = self->upgrade->gameObject().GetComponent<engine::Image>();
        engine::Image* copy = tutorial->ShowMaskUI(
            image, true,
            [self] {
                if (self) self->UpgradeAbility();
            },
            1);
        // Without a masked copy, the hand points at the button itself.
        const engine::Vec3 at = copy ? copy->transform().position() : self->upgrade->transform().position();
        constexpr float kReferenceWidth = 1080;  // the hand's offset is given for this width
        // The offset scales with the screen: at a width of 540 it is half as large, (25, -25, 0).
        const engine::Vec3 offset =
            engine::Vec3(50, -50, 0) * (engine::Canvas::ScreenSize().x / kReferenceWidth);
        tutorial->ShowTopUITutorial(at + offset, PopupPositionType::None, false, 1.5f, 0);
    });
}

// With too few tokens nothing is saved or charged: 30 tokens against a cost of 50 open the offer
// for the missing 20. Otherwise the step is saved, the tokens are taken and the next step is put
// on offer.
void PlayerAbilityPopup::UpgradeAbility() {
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    if (!save || !currenAbilityConfig) return;
    const int tokens = Tokens();
    const int cost = currenAbilityConfig->cost;
    if (tokens < cost) {
        engine::log::Warn("Ability Coin {} but need {}", tokens, cost);
        // The upgrade step's mask would cover the offer: let the player buy first.
        TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
        if (tutorial && tutorial->CheckTutorial(TutorialIndexEnum::UpgradeAbility)) tutorial->HideTutorial();
        if (auto* popups = SingletonSceneScript<PopupUI>::Instance())
            popups->ShowPopup<TokenOfferPopup>(cost - tokens, true, true);
        return;
    }
    if (auto* sound = SingletonSceneScript<SoundController>::Instance())
        sound->PlaySound(SoundIDEnum::ID_16, 1);
    // Copied, as is the cost, because InitialCurrentAbility replaces currenAbilityConfig before
    // the method has finished with them.
    const int bought = currenAbilityConfig->levelCondition;
    if (auto found = abilities.find(bought); found != abilities.end() && found->second)
        found->second->FillAbilityConfig();
    // Saved before the tokens change, so that a refresh set off by ABILITY_COIN_CHANGED already
    // reads the new level and offers the next step.
    save->PlayerAbilitiesLocalData()->UnlockPassive(bought);
    save->AbilityCoinLocalData()->AddCurrencyAndNotify(-cost);
    InitialCurrentAbility();
    if (TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance())
        tutorial->PassTutorial(TutorialIndexEnum::UpgradeAbility);
    const int offered = OfferedStep(bought);
    engine::log::Info("Upgrade level ability {}", offered);
    if (const int index = EventIndexFor(offered); index >= 0) AdjustAnalytics::LogEvent(EventToken(index));
    // Step 2 keeps the list at its top; step 12 gives 10 * 0.01 = 0.1, a normalized position of
    // 0.9.
    SetScroll(static_cast<float>(bought - 2) * kScrollPerStep);
}

void PlayerAbilityPopup::OpenSkin() {
    HidePopup(nullptr, false);
    if (auto* popups = SingletonSceneScript<PopupUI>::Instance()) popups->ShowPopupOfClass(kSkinPopup);
}

// Listeners tell the closing dialogs apart by this name, so it has to match the text they compare
// with.
void PlayerAbilityPopup::HidePopup(UiResultAction endHide, bool isActive) {
    BasePopup::HidePopup(std::move(endHide), isActive);
    Observer::Instance().Notify(ObserverKey::CLOSE_POPUP, std::string("PlayerAbilityPopup"));
}
