/*
 * Shows one skin as a card and reports taps to the callback given in SetupItem. Two marks are kept
 * apart: `selectObject` for the card the player tapped and `itemSelectedObject` for the skin that
 * is worn. SetupItem can be repeated at will and works out the worn mark, background and lock from
 * the save, while SELECT_SKIN turns the worn mark on between those calls.
 */
#include "player/screens/SkinItemController.h"

#include <fmt/format.h>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "engine/assets/Resources.h"

namespace {

::SkinLocalData* Skins() {
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    return saves ? saves->SkinLocalData() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

void SkinItemController::Start() {
    Observer::Instance().AddObserver(ObserverKey::SELECT_SKIN,
                                     Observer::Bind(this, &SkinItemController::ChangeSelectedSkin));
    subscribed_ = true;
    if (UIButton* button = itemButton.Get()) button->SetUpEvent([this] { OnSelectSkin(); }, true);
}

void SkinItemController::OnDestroy() {
    if (subscribed_)
        Observer::Instance().RemoveObserver(ObserverKey::SELECT_SKIN,
                                            Observer::Bind(this, &SkinItemController::ChangeSelectedSkin));
}

// The row and callback are stored even when the row is null, but the card's look then stays as it
// was. An icon that can't be loaded leaves the previous picture.
void SkinItemController::SetupItem(std::shared_ptr<SkinConfig> row,
                                   std::function<void(std::shared_ptr<SkinConfig>)> callback) {
    config = std::move(row);
    onSelectSkin = std::move(callback);
    if (!config) return;
    if (skinIconImage)
        if (auto sprite =
                engine::Resources::TryLoad<engine::Sprite>(std::string(kFolder) + "Icon/" + config->id))
            skinIconImage->sprite = sprite;
    CheckSelectedSkin();
    CheckUnlockSkin();
}

bool SkinItemController::SelectedSkin() const {
    ::SkinLocalData* skins = Skins();
    return config && skins && skins->GetSelectedSkinId() == config->id;
}

void SkinItemController::CheckSelectedSkin() {
    if (!config) return;
    const bool selected = SelectedSkin();
    const char* background = selected ? "Selected" : "Unselect";
    Show(itemSelectedObject, selected);
    // A bonus decides the background even for the worn skin: a worn skin with a bonus of 10 gets
    // "Bonus" and "+ 10%", and only its mark shows that it is worn.
    if (config->incomeBonus > 0) {
        background = "Bonus";
        if (engine::Text* text = incomeBonusText.Get()) {
            text->text = fmt::format("+ {}%", config->incomeBonus);
            // The object to switch on is two levels above the text, so the text must keep its
            // place in the card's hierarchy.
            if (engine::Transform* up = text->transform().parent(); up && up->parent())
                up->parent()->gameObject().SetActive(true);
        }
    }
    if (engine::Image* image = backgroundImage.Get())
        if (auto sprite = engine::Resources::TryLoad<engine::Sprite>(std::string(kFolder) + background))
            image->sprite = sprite;
}

void SkinItemController::CheckUnlockSkin() {
    ::SkinLocalData* skins = Skins();
    // Without a row or a save the lock is hidden.
    Show(lockObject, config && skins && !skins->IsUnlockedSkin(config->id));
}

void SkinItemController::OnSelectSkin() {
    // Set before the callback, which may refresh the cards; PlayerSkinPopup then clears this mark
    // on the cards that weren't chosen.
    Show(selectObject, true);
    if (onSelectSkin) onSelectSkin(config);
}

// Only turns the mark on. The card worn before loses its mark through UnSelectSkin or the next
// CheckSelectedSkin.
void SkinItemController::ChangeSelectedSkin(const Observer::Payload& payload) {
    const auto* id = std::any_cast<std::string>(&payload);
    if (id && config && *id == config->id) Show(itemSelectedObject, true);
}

// Hides the worn mark as well, even on the worn skin, so SetupItem or CheckSelectedSkin has to
// follow to restore it.
void SkinItemController::UnSelectSkin() {
    Show(selectObject, false);
    Show(itemSelectedObject, false);
}
