/*
 * Shows the saved player name and refreshes it whenever the name topic fires. The topic's payload
 * is ignored and the name is read from the save, so the save must hold the new name before the
 * topic is sent.
 */
#include "screens/settings/PlayeNamePresenter.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "engine/scene/GameObject.h"

void PlayeNamePresenter::Start() {
    if (nameText) {
        // Markup typed into a name is shown as plain characters.
        nameText->supportRichText = false;
        nameText->resizeTextForBestFit = true;
    }
    Observer::Instance().AddObserver(ObserverKey::PLAYER_NAME_CHANGED,
                                     Observer::Bind(this, &PlayeNamePresenter::ChangePlayerName));
    subscribed = true;
    // The bus reports only later changes, so the first name is filled in here.
    ChangePlayerName({});
}

void PlayeNamePresenter::OnDestroy() {
    if (!subscribed) return;
    Observer::Instance().RemoveObserver(ObserverKey::PLAYER_NAME_CHANGED,
                                        Observer::Bind(this, &PlayeNamePresenter::ChangePlayerName));
}

void PlayeNamePresenter::ChangePlayerName(const Observer::Payload& /*payload*/) {
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    if (!save || !nameText) return;
    nameText->text = save->PlayerLevelLocalData()->GetName();
}
