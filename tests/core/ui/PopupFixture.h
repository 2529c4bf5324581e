#pragma once
// A running game for the popup and button tests: the two holders (CoreFixture), input,
// events, canvases, tweens, audio, recording stand-ins for the vibration motor and app
// analytics, the sound and vibration services, a main camera, and the popup manager on an
// overlay canvas of the reference size (1080 x 1920, one canvas unit a pixel).
//
// Test popups are templates registered as content would register them: a full-screen
// panel (which also blocks taps) carrying the popup class, a TweenAnimation of scale
// tweens and a close button "Close" at the top right.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "../CoreFixture.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "core/ui/BasePopup.h"
#include "core/ui/PopupUI.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/base/Log.h"
#include "engine/device/Platform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Blueprint.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace popuptest {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using UI::Presenter::Base::BasePopup;
using UI::Presenter::Base::PopupUI;

inline constexpr double kFrame = 1.0 / 60;
inline constexpr float kShowSeconds = 0.25f;  // each tween of a test popup, real time
inline const Vec2 kClosePoint{980, 1820};     // where the close buttons sit, screen pixels

struct RecordingVibration : engine::IVibration {
    void Vibrate(int milliseconds, int amplitude) override { pulses.push_back({milliseconds, amplitude}); }
    void Cancel() override {}
    bool hasDevice() const override { return true; }
    std::vector<std::pair<int, int>> pulses;
};

struct RecordingAnalytics : engine::IAnalyticsService {
    void LogEvent(std::string_view name, const std::vector<engine::AnalyticsParameter>&) override {
        events.emplace_back(name);
    }
    std::vector<std::string> events;
};

// Every InitializePopup of a test popup, in order: its class, and the number it was shown
// with when there was one ("PopupA 2").
inline std::vector<std::string> shows;

class TestPopup : public BasePopup {
  public:
    void InitializePopup(const std::any& data) override {
        const int* number = std::any_cast<int>(&data);
        shows.push_back(ReadableTypeName(typeid(*this)) + (number ? " " + std::to_string(*number) : ""));
    }
};
class PopupA : public TestPopup {};
class PopupB : public TestPopup {};
class PopupC : public TestPopup {};

struct PopupLayout {
    int tweenCount = 1;  // scale tweens in a row, kShowSeconds each
    bool fullScreen = false;
    // Adds what a particular popup needs to the template's root.
    std::function<void(GameObject&)> extra;
};

class PopupFixture : public CoreFixture {
  protected:
    void SetUp() override {
        CoreFixture::SetUp();
        shows.clear();
        // The library is the process's: keep what others registered, and put it back.
        for (const std::string& path : engine::BlueprintLibrary::Paths())
            savedTemplates.emplace_back(path, *engine::BlueprintLibrary::Find(path));
        for (const char* clip : {"Sounds/ID_2", "Sounds/ID_3"})
            engine::Resources::Register<engine::AudioClip>(clip, [clip] {
                return engine::AudioClip::FromSamples(clip, std::vector<float>(44100, 0.1f));
            });

        Launch();
        input = &world->AddService<engine::Input>();
        events = &world->AddService<engine::EventSystem>();
        world->AddService<engine::CanvasSystem>();
        world->AddService<engine::TweenService>();
        audio = &world->AddService<engine::AudioService>();
        engine::Settings settings;
        engine::PlatformParts parts = engine::Platform::Desktop(settings, folder);
        auto vibrationPart = std::make_unique<RecordingVibration>();
        auto analyticsPart = std::make_unique<RecordingAnalytics>();
        vibration = vibrationPart.get();
        analytics = analyticsPart.get();
        parts.vibration = std::move(vibrationPart);
        parts.analytics = std::move(analyticsPart);
        world->AddService<engine::Platform>(settings, std::move(parts));

        GameObject* services = world->CreateGameObject("Services");
        services->AddComponent<SoundController>();
        services->AddComponent<Base::Vibrate::VibrateController>();

        camera = world->CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();

        GameObject* root = world->CreateGameObject("PopupUI");
        root->AddComponent<engine::Canvas>()->sortingOrder = 50;  // over the HUD (20), as in the game scene
        root->AddComponent<engine::CanvasScaler>();
        popups = root->AddComponent<PopupUI>();
        Frame();
    }
    void TearDown() override {
        CoreFixture::TearDown();
        engine::BlueprintLibrary::Clear();
        for (auto& [path, blueprint] : savedTemplates) engine::BlueprintLibrary::Register(path, blueprint);
        engine::Resources::Clear();
    }

    // Registers the template of popup class T at "Assets/Popup/<T>.blueprint".
    template <typename T>
    void RegisterPopup(PopupLayout layout = {}) {
        const std::string name = ReadableTypeName(typeid(T));
        engine::BlueprintLibrary::Register(
            std::string(PopupUI::kPopupFolder) + "/" + name + ".blueprint",
            {name, [layout](GameObject& root) {
                 engine::RectTransform::Of(root).Stretch();
                 root.AddComponent<engine::Image>()->color = engine::Color::Hex(0x202030, 0.6f);
                 T* popup = root.AddComponent<T>();
                 popup->isFullScreen = layout.fullScreen;
                 auto* show = root.AddComponent<engine::TweenAnimation>();
                 for (int i = 0; i < layout.tweenCount; ++i) {
                     const float from = float(i) / layout.tweenCount, to = float(i + 1) / layout.tweenCount;
                     show->Add({.kind = engine::TweenKind::Scale,
                                .to = Vec3(to),
                                .from = Vec3(from),
                                .duration = kShowSeconds,
                                .autoplay = false});
                 }
                 GameObject* close = engine::CreateUiObject("Close", &root.transform());
                 engine::RectTransform::Of(*close).Place({1, 1}, {-40, -40}, {120, 120});
                 close->AddComponent<engine::Image>();
                 popup->closeButton = close->AddComponent<UIButton>();
                 if (layout.extra) layout.extra(root);
             }});
    }

    void Frame() { world->Frame(kFrame); }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) Frame();
    }
    void Tap(Vec2 at) {
        input->FingerDown(0, at);
        Frame();
        input->FingerUp(0, at);
        Frame();
    }
    // Taps the visible button of that name; false when none is tappable.
    bool TapButton(const std::string& name) {
        const std::optional<Vec2> at = events->TapPoint(name);
        if (!at) return false;
        Tap(*at);
        return true;
    }
    static bool Shown(const BasePopup* popup) { return popup && popup->gameObject().activeInHierarchy(); }

    engine::Input* input = nullptr;
    engine::EventSystem* events = nullptr;
    engine::AudioService* audio = nullptr;
    RecordingVibration* vibration = nullptr;
    RecordingAnalytics* analytics = nullptr;
    GameObject* camera = nullptr;
    PopupUI* popups = nullptr;

  private:
    std::vector<std::pair<std::string, engine::Blueprint>> savedTemplates;
};

}  // namespace popuptest
