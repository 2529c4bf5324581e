/*
 * Loads the stored name into the field at start and writes each submitted text back to the save
 * through CleanName.
 */
#include "screens/settings/PlayerNameInput.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "engine/scene/GameObject.h"

void PlayerNameInput::Start() {
    if (!inputField) return;
    inputField->characterLimit = kMaxNameCharacters;
    if (auto* save = SingletonSceneScript<GameDataController>::Instance())
        inputField->SetTextWithoutNotify(save->PlayerLevelLocalData()->GetName());
    inputField->onSubmit.AddListener([this](const std::string& text) { OnSubmit(text); }, this);
}

std::string PlayerNameInput::CleanName(const std::string& typed) {
    std::string name;
    // UTF-8 letters use bytes from 0x80 up; without the cast a signed char would make them
    // negative and drop them.
    for (const char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) name += c;  // no control characters
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // For "  My Inn " the first kept index is 2 and the last is 7, so 7 - 2 + 1 = 6 characters
    // remain.
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

void PlayerNameInput::OnSubmit(const std::string& text) {
    if (auto* save = SingletonSceneScript<GameDataController>::Instance())
        save->PlayerLevelLocalData()->SetName(CleanName(text));
}
