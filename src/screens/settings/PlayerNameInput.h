#pragma once
// The field in which the player types the inn's name: it starts with the stored name and a
// submitted text becomes the new name (an empty or blank one keeps the old name). At most
// kMaxNameCharacters characters, so that the name fits its sign.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/InputField.h"

class PlayerNameInput : public engine::Component {
  public:
    static constexpr int kMaxNameCharacters = 16;

    engine::Ref<engine::InputField> inputField;

    void Start() override;
    // The typed text without control characters and outer blanks; empty when nothing is left.
    static std::string CleanName(const std::string& typed);
    void OnSubmit(const std::string& text);
};
