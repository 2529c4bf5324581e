#pragma once
// Fields that the playtest tool's `state` command reports. The engine-level ones are
// built in; the game adds its own (money, level, popups...) as it registers its content.
#include <functional>
#include <string>
#include <vector>

namespace app {

struct StateField {
    std::string name;
    std::function<std::string()> json;  // the field's value as JSON text
};

void RegisterStateField(std::string name, std::function<std::string()> json);
const std::vector<StateField>& StateFields();

}  // namespace app
