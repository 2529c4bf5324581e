#pragma once
// Small helpers shared by many features: number parsing, enumeration names, waits, time
// texts, day boundaries, hierarchy walks and the coloured amount text of prices.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DateTime.h"
#include "core/data/EnumNames.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"

class Utils {
  public:
    // Invariant culture: decimal point, exponent and thousands separators accepted.
    // Text that is not a number gives 0 and `ok` false.
    static float ParseFloat(const std::string& text, bool* ok = nullptr);

    template <typename E>
    static std::optional<E> ConvertToEnum(const std::string& text) {
        return EnumFromName<E>(text);
    }
    template <typename E>
    static std::string ConvertEnumToString(E value) {
        return EnumToName(value);
    }
    template <typename E>
    static std::optional<std::string> GetStringEnumOfValue(int value) {
        return EnumNameOfNumber<E>(value);
    }

    // One shared wait per length, in scaled game time.
    static const engine::Seconds& GetWait(float seconds);
    static engine::Routine WaitForAction(std::function<void()> action, float seconds);

    // Whole hours (at least two digits), minutes and seconds: "26:03:04".
    static std::string GetTime(TimeSpan span);
    // Minutes and two-digit seconds: 185 gives "3:05".
    static std::string ConvertSecondsToTimeString(int totalSeconds);
    // True when today's local date is at least one day after the date of `time`.
    static bool CheckingNewDay(DateTime time);
    static DateTime StartOfDay(DateTime time);
    static DateTime EndOfDay(DateTime time);
    // White when affordable, orange-red when not.
    static std::string GetCurrencyValidString(int amount, bool valid);

    static void DeleteChilden(engine::Transform& transform);
    static void SetGameLayerRecursive(engine::GameObject& object, int layer);
    static void ChangeActiveSceneNodeList(const std::vector<engine::GameObject*>& objects, bool active);
    // Depth first from the root (itself and inactive objects included); null for an empty name.
    static engine::Transform* GetTransformByName(engine::Transform* root, const std::string& name);
    // Nearest first by squared distance; equal distances keep their order.
    template <typename T>
    static std::vector<T*> GetNearPositions(const engine::Vec3& position, const std::vector<T*>& components) {
        std::vector<T*> sorted = components;
        std::stable_sort(sorted.begin(), sorted.end(), [&](T* a, T* b) {
            const engine::Vec3 da = a->transform().position() - position,
                               db = b->transform().position() - position;
            return glm::dot(da, da) < glm::dot(db, db);
        });
        return sorted;
    }
    static std::string GetStringFromStringBuilder(const std::vector<std::string>& parts);
    // The sprite at an asset address, loaded at once; null (logged) when missing.
    static engine::SpritePtr LoadSprite(const std::string& address);
    // The centre of a UI element's rectangle in its canvas's units.
    static engine::Vec2 GetScreenPoint(engine::GameObject& image);
};
