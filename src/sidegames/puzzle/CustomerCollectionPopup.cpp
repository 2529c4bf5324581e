/*
 * Builds one card per collection on the first opening and refreshes the same cards on later ones.
 * Setup fills a card's fixed content from the tables, then hands over to UICanChanged, which reads
 * the saved record and picks the completed, current or locked look. A tap on the current card goes
 * back through its openPopup callback to the dialog, which opens the jigsaw and hides itself.
 */
#include "sidegames/puzzle/CustomerCollectionPopup.h"

#include <fmt/format.h>

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/data/FeatureReaders.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "core/services/SoundIDEnum.h"
#include "core/ui/PopupUI.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sidegames/puzzle/MiniGameJigsaw.h"
#include "sidegames/puzzle/MiniGameJigsawSpriteUtils.h"

using UI::Presenter::Base::PopupUI;

void CustomerCollectionItem::Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void CustomerCollectionItem::Setup(const std::string& collectionId, std::function<void()> open,
                                   bool hasEffect) {
    // The id has to be stored before UICanChanged, which finds the card's state by it. Icon, name
    // and bonus are set only here; a refresh leaves them alone.
    id = collectionId;
    openPopup = std::move(open);
    DataConfigLoader* tables = SingletonSceneScript<DataConfigLoader>::Instance();
    if (tables) {
        config = tables->PuzzleCollectionConfig()->GetConfig(id);
        // The collection row names a customer, and that customer's tip is the bonus shown. If
        // either row is missing, the bonus reads 0.
        if (config) configData = tables->CustomerConfig()->GetConfig(config->customerID);
    }
    if (config) {
        if (icon)
            icon->sprite =
                Utils::LoadSprite(MiniGameJigsaw::Scripts::MiniGameJigsawSpriteUtils::CardPath(config->id));
        if (nameText) nameText->text = config->name;
    }
    if (bonusText) bonusText->text = fmt::format("{}", configData ? configData->tip : 0);
    UICanChanged(hasEffect);
}

void CustomerCollectionItem::UICanChanged(bool hasEffect) {
    Show(tutorialObj, false);
    // Starting from zero replays the pop-in at each refresh; the default OutBack ease overshoots
    // full size before settling.
    transform().SetLocalScale(engine::Vec3(0));
    engine::Tweens::Scale(transform(), 1.0f, duration).SetEase(typeEffect).SetUpdate(true);
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!saves) return;
    CollectionLocalData& record = *saves->CollectionLocalData();
    const CollectionItemData* mine = record.GetCollectionData(id);
    const CollectionItemData* current = record.GetCurrentCollection();
    // Completion is tested first, so a finished card never gets the jigsaw handler, even if it is
    // still the current one. A collection without saved data that is not current falls through to
    // the locked look.
    if (mine && mine->isCompleted) {
        Show(captureObj, true);
        Show(newObj, false);
        UnlockedItem();
    } else if (current && current->id == id) {
        Show(captureObj, false);
        Show(newObj, true);
        if (itemButton) {
            engine::Ref<CustomerCollectionItem> self(this);
            itemButton->SetUpEvent(
                [self] {
                    if (self && self->openPopup) self->openPopup();
                },
                true);
            itemButton->InteractionButton(true);
        }
        // The hint is hidden at the top of each refresh and appears 3 s later, on this one
        // collection and only while it is current.
        if (id == kTutorialCollection) {
            engine::Ref<CustomerCollectionItem> self(this);
            DelayedCall(kTutorialDelay, [self] {
                if (self) Show(self->tutorialObj, true);
            });
        }
        // With the effect, lockObj is left as it is until the swing ends, when UnlockEffect hides
        // it.
        if (hasEffect)
            UnlockEffect();
        else
            Show(lockObj, false);
    } else {
        LockItem();
    }
}

void CustomerCollectionItem::LockItem() {
    Show(lockObj, true);
    Show(captureObj, false);
    Show(newObj, false);
    if (itemButton) {
        // The empty handler replaces the one a card may still hold from when it was current.
        itemButton->SetUpEvent([] {}, true);
        itemButton->InteractionButton(false);
    }
}

void CustomerCollectionItem::UnlockedItem() {
    if (itemButton) {
        itemButton->SetUpEvent([] {}, true);
        itemButton->InteractionButton(false);
    }
    Show(lockObj, false);
}

void CustomerCollectionItem::UnlockEffect() {
    engine::Ref<CustomerCollectionItem> self(this);
    // The swing turns the card about z while the pop-in scales it, so the two tweens drive
    // different properties of one transform.
    engine::Tweens::PunchRotation(transform(), {0, 0, 45}, kUnlockSeconds, 5, 1)
        .SetEase(engine::Ease::InOutElastic)
        .SetUpdate(true)
        .OnComplete([self] {
            if (!self) return;
            if (engine::GameObject* sparkle = self->newParticleImage.Get()) {
                // Parenting the sparkle to the card and zeroing its local position puts it at the
                // card's origin. It is activated before Play, and the lock is hidden even if there
                // is no sparkle.
                sparkle->transform().SetParent(&self->transform(), false);
                sparkle->transform().SetLocalPosition(engine::Vec3(0));
                sparkle->SetActive(true);
                if (auto* particles = sparkle->GetComponent<engine::ParticleSystem>()) particles->Play();
            }
            Show(self->lockObj, false);
        });
}

void CustomerCollectionPopup::Start() {
    if (!puzzleButton) return;
    engine::Ref<CustomerCollectionPopup> self(this);
    puzzleButton->SetUpEvent(
        [self] {
            if (self) self->OpenPuzzlePopup();
        },
        true);
}

void CustomerCollectionPopup::InitializePopup(const std::any& data) {
    // Opened without data, as the jigsaw's collection button does, the cast gives null and no
    // unlock effect plays.
    const bool* flag = std::any_cast<bool>(&data);
    const bool hasEffect = flag && *flag;
    // The list also serves as the "already built" mark. If the tables, blueprint or container are
    // missing it stays empty, and the next opening tries again.
    if (items.empty()) {
        DataConfigLoader* tables = SingletonSceneScript<DataConfigLoader>::Instance();
        if (tables && CustomerItem && collectionContainer) {
            engine::Ref<CustomerCollectionPopup> self(this);
            for (const auto& row : tables->PuzzleCollectionConfig()->GetConfigs()) {
                engine::GameObject* made =
                    engine::World::Current()->Instantiate(*CustomerItem, &collectionContainer->transform());
                made->SetName("Card_" + row->id);
                made->SetActive(true);
                if (auto* card = made->GetComponent<CustomerCollectionItem>()) {
                    card->Setup(
                        row->id,
                        [self] {
                            if (self) self->OpenPuzzlePopup();
                        },
                        hasEffect);
                    items.emplace_back(card);
                }
            }
        }
    } else {
        for (auto& card : items)
            if (card) card->UICanChanged(hasEffect);
    }
    if (SoundController* sounds = SingletonSceneScript<SoundController>::TryInstance())
        sounds->PlaySound(SoundIDEnum::ID_9, 1);
}

void CustomerCollectionPopup::OpenPuzzlePopup() {
    if (PopupUI* popups = SingletonSceneScript<PopupUI>::Instance())
        popups->ShowPopup<MiniGameJigsaw::Scripts::MiniGameJigsaw>();
    // Runs even when PopupUI is unavailable, so the dialog closes either way.
    HidePopup(nullptr, false);
}
