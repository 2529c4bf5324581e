/*
 * Runs the choice, purchase and wearing of skins. The first opening builds the cards from the skin
 * table, later ones replay their animations, and both end by choosing the first row. ChooseSkin is
 * the centre: a card's callback, the opening and a purchase go through it, and it sets
 * `currentSkinConfig`, which the buttons act on. What the dialog shows is worked out from the
 * save, so changes are saved before the display is refreshed.
 */
#include "player/screens/PlayerSkinPopup.h"

#include <fmt/format.h>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/ui/PopupUI.h"
#include "engine/scene/World.h"
#include "player/screens/PlayerAbilityPopup.h"

namespace {

GameDataController* Saves() {
    return SingletonSceneScript<GameDataController>::Instance();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

// Searched for on first use and kept; a later call searches again if the reference has become
// empty.
SkinPreviewController* PlayerSkinPopup::Preview() {
    if (!skinPreviewController)
        skinPreviewController = engine::World::Current()->FindObjectOfType<SkinPreviewController>(true);
    return skinPreviewController.Get();
}

void PlayerSkinPopup::Start() {
    if (GemButton* buy = buyButton.Get())
        buy->Setup(
            3, [this] { BuySkin(); }, [this] { return CheckGemCondition(); });
    if (UIButton* select = selectButton.Get()) select->SetUpEvent([this] { SelectedSkin(); }, true);
    if (UIButton* ability = abilityButton.Get()) ability->SetUpEvent([this] { OpenAbility(); }, true);
    if (SkinPreviewController* preview = Preview(); preview && previewImage)
        previewImage->texture = preview->RenderTexture();
}

void PlayerSkinPopup::InitializePopup(const std::any&) {
    // The loaded rows also serve as the sign that the cards exist; while the table has given none,
    // the next opening tries again.
    if (allConfigs.empty()) {
        auto* tables = SingletonSceneScript<DataConfigLoader>::Instance();
        if (tables && tables->SkinConfigReader()) allConfigs = tables->SkinConfigReader()->GetAllSkinConfig();
        engine::GameObject* parent = container.Get();
        for (const std::shared_ptr<SkinConfig>& row : allConfigs) {
            if (!skinItemBlueprint || !parent) break;
            engine::GameObject* made =
                engine::World::Current()->Instantiate(*skinItemBlueprint, &parent->transform());
            auto* card = made->GetComponent<SkinItemController>();
            if (!card) continue;
            card->SetupItem(row,
                            [this](std::shared_ptr<SkinConfig> chosen) { ChooseSkin(std::move(chosen)); });
            skinItemControllers.emplace_back(card);
            if (auto* tween = made->GetComponent<engine::TweenAnimation>()) {
                // The card has already been added, so the count starts at 1: the first card waits
                // 0.1 and the third 0.3, which makes them appear in turn.
                for (const engine::Tween& each : tween->tweens())
                    each.SetDelay(static_cast<float>(skinItemControllers.size()) * kCardDelayStep);
                animations.emplace_back(tween);
            }
            made->SetActive(true);
        }
    } else {
        for (const engine::Ref<engine::TweenAnimation>& tween : animations)
            if (engine::TweenAnimation* live = tween.Get()) live->Restart();
    }
    if (!allConfigs.empty()) ChooseSkin(allConfigs.front());
}

// One of three states results: a locked skin can be bought, an owned one can be worn, and the worn
// one shows its mark. Without a save the skin counts as locked. A null row changes nothing.
void PlayerSkinPopup::ChooseSkin(std::shared_ptr<SkinConfig> row) {
    if (!row) return;
    currentSkinConfig = row;
    Observer::Instance().Notify(ObserverKey::CHOOSE_SKIN, row->id);
    GameDataController* saves = Saves();
    ::SkinLocalData* skins = saves ? saves->SkinLocalData() : nullptr;
    const bool unlocked = skins && skins->IsUnlockedSkin(row->id);
    Show(lockSkinObj, !unlocked);
    // The information is for locked skins without an income bonus, while the bonus is shown for
    // owned skins too.
    Show(skinInformationObj, !unlocked && row->incomeBonus == 0);
    if (bonusPercentText) bonusPercentText->text = fmt::format("+ {}%", row->incomeBonus);
    Show(skinBonusObj, row->incomeBonus > 0);
    // Set up again for each choice, so that the button carries this row's price.
    if (GemButton* buy = buyButton.Get())
        buy->Setup(
            row->unlockConditionAmount, [this] { BuySkin(); }, [this] { return CheckGemCondition(); });
    ChangeSkinItem();
    const bool selected = skins && skins->GetSelectedSkinId() == row->id;
    ChangeButtonStatus(!unlocked && !selected, unlocked && !selected, selected);
}

// Having exactly the price is enough: 50 gems buy a skin that costs 50. Without a chosen row or a
// save the answer is false.
bool PlayerSkinPopup::CheckGemCondition() const {
    GameDataController* saves = Saves();
    return currentSkinConfig && saves &&
           saves->GemLocalData()->GetCurrency() >=
               static_cast<float>(currentSkinConfig->unlockConditionAmount);
}

void PlayerSkinPopup::BuySkin() {
    if (!currentSkinConfig || !CheckGemCondition()) return;
    // Not null here, because CheckGemCondition has just returned true, which it does only with a
    // save.
    GameDataController* saves = Saves();
    saves->GemLocalData()->AddCurrencyAndNotify(-currentSkinConfig->unlockConditionAmount);
    saves->SkinLocalData()->UnlockSkin(currentSkinConfig->id);
    Show(lockSkinObj, false);
    // Wears the skin before ChooseSkin reads the save again; in the other order ChooseSkin would
    // offer the new skin for wearing instead of marking it as worn.
    SelectedSkin();
    ChooseSkin(currentSkinConfig);
}

void PlayerSkinPopup::SelectedSkin() {
    if (!currentSkinConfig) return;
    ChangeButtonStatus(false, false, true);
    if (GameDataController* saves = Saves()) saves->SkinLocalData()->SetSelectedSkinId(currentSkinConfig->id);
    ChangeSkinItem();
}

// Pairs cards and rows by index, so both lists must keep the same order.
void PlayerSkinPopup::ChangeSkinItem() {
    for (size_t i = 0; i < skinItemControllers.size() && i < allConfigs.size(); ++i) {
        SkinItemController* card = skinItemControllers[i].Get();
        if (!card) continue;
        // Clearing comes before SetupItem, which puts the worn mark back where it belongs. If A is
        // worn and B is chosen, A loses both marks here and then regains the worn one. Rows are
        // compared by pointer, which works because the chosen row comes from allConfigs.
        if (allConfigs[i] != currentSkinConfig) card->UnSelectSkin();
        card->SetupItem(allConfigs[i],
                        [this](std::shared_ptr<SkinConfig> chosen) { ChooseSkin(std::move(chosen)); });
    }
}

void PlayerSkinPopup::ChangeButtonStatus(bool isBuy, bool isSelectable, bool isSelected) {
    if (buyButton) buyButton->gameObject().SetActive(isBuy);
    if (selectButton) selectButton->gameObject().SetActive(isSelectable);
    Show(selectedObj, isSelected);
}

void PlayerSkinPopup::OpenAbility() {
    HidePopup(nullptr, false);
    if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance())
        popups->ShowPopup<PlayerAbilityPopup>();
}
