/*
 * Implements the shared helpers, which are static and keep no state apart from the cache of waits
 * in GetWait. WaitForAction draws on that cache, while the day helpers all work from the date part
 * of a DateTime. The hierarchy helpers act directly on the objects they are given.
 */
#include "core/data/Utils.h"

#include <cstdlib>
#include <map>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

float Utils::ParseFloat(const std::string& text, bool* ok) {
    std::string clean;
    // Commas and blanks are dropped wherever they stand, so "1,250.5" is read as 1250.5.
    for (char c : text)
        if (c != ',' && c != ' ' && c != '\t' && c != '\r') clean += c;
    // Set to false up front so that both early returns report failure; only a complete parse sets
    // it to true.
    if (ok) *ok = false;
    if (clean.empty()) return 0;
    char* end = nullptr;
    const float value = std::strtof(clean.c_str(), &end);
    // The number must use up the whole text: "12abc" stops after "12" and gives 0.
    if (end != clean.c_str() + clean.size()) return 0;
    if (ok) *ok = true;
    return value;
}

const engine::Seconds& Utils::GetWait(float seconds) {
    // References to map elements stay valid as the map grows, so a returned wait can be held while
    // others are added.
    static std::map<float, engine::Seconds> waits;
    auto it = waits.find(seconds);
    if (it == waits.end()) it = waits.emplace(seconds, engine::Seconds(seconds)).first;
    return it->second;
}

// The action is taken by value so that the suspended routine owns its copy; the caller's may be
// gone by the time it runs.
engine::Routine Utils::WaitForAction(std::function<void()> action, float seconds) {
    co_await engine::Seconds(GetWait(seconds).seconds);
    if (action) action();
}

std::string Utils::GetTime(TimeSpan span) {
    const int64_t totalSeconds = span.ticks / TimeSpan::kTicksPerSecond;
    return fmt::format("{:02}:{:02}:{:02}", totalSeconds / 3600, totalSeconds / 60 % 60, totalSeconds % 60);
}

std::string Utils::ConvertSecondsToTimeString(int totalSeconds) {
    return fmt::format("{}:{:02}", totalSeconds / 60, totalSeconds % 60);
}

// Compares dates, not elapsed hours: a time of 23:59 yesterday already counts at 00:00 today.
bool Utils::CheckingNewDay(DateTime time) {
    return DateTime::Now().Date() >= time.Date().AddDays(1);
}

DateTime Utils::StartOfDay(DateTime time) {
    return time.Date();
}

DateTime Utils::EndOfDay(DateTime time) {
    // Steps back from the next midnight, so the result still falls on the day of `time`.
    return {time.Date().AddDays(1).ticks - 10'000};
}

std::string Utils::GetCurrencyValidString(int amount, bool valid) {
    return (valid ? "<color=#FFFFFF>" : "<color=#FF581C>") + std::to_string(amount);
}

void Utils::DeleteChilden(engine::Transform& transform) {
    for (engine::Transform* child : transform.children())
        engine::World::Current()->Destroy(&child->gameObject());
}

void Utils::SetGameLayerRecursive(engine::GameObject& object, int layer) {
    object.SetLayerRecursively(layer);
}

void Utils::ChangeActiveSceneNodeList(const std::vector<engine::GameObject*>& objects, bool active) {
    for (engine::GameObject* object : objects)
        if (object) object->SetActive(active);
}

engine::Transform* Utils::GetTransformByName(engine::Transform* root, const std::string& name) {
    if (!root || name.empty()) return nullptr;
    if (root->gameObject().name() == name) return root;
    for (engine::Transform* child : root->children())
        if (engine::Transform* found = GetTransformByName(child, name)) return found;
    return nullptr;
}

std::string Utils::GetStringFromStringBuilder(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += part;
    return joined;
}

engine::SpritePtr Utils::LoadSprite(const std::string& address) {
    return engine::Resources::Load<engine::Sprite>(address);
}

engine::Vec2 Utils::GetScreenPoint(engine::GameObject& image) {
    const engine::Vec2 screen = engine::RectTransform::Of(image).WorldRect().center();
    engine::Canvas* canvas = image.GetComponentInParent<engine::Canvas>();
    // Without a canvas, or with a scale that is not positive, the scale is 1. A centre at (200,
    // 100) under scale 2 gives (100, 50).
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    return screen / scale;
}
