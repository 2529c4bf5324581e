/*
 * Keeps one process-wide list of named JSON producers in the order they were first registered;
 * registering a name again swaps its function in place.
 */
#include "app/StateProbe.h"

#include <algorithm>

namespace app {
namespace {
// Built on first use, so registering works even during static initialisation.
std::vector<StateField>& Fields() {
    static std::vector<StateField> fields;
    return fields;
}
}  // namespace

void RegisterStateField(std::string name, std::function<std::string()> json) {
    auto& fields = Fields();
    auto it = std::find_if(fields.begin(), fields.end(), [&](const StateField& f) { return f.name == name; });
    if (it != fields.end()) {
        it->json = std::move(json);
        return;
    }
    fields.push_back({std::move(name), std::move(json)});
}

const std::vector<StateField>& StateFields() {
    return Fields();
}

}  // namespace app
