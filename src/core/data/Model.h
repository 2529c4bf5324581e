#pragma once
// Scene names.
struct Model {
    static constexpr const char* SCENE_LOADING = "Loading";
    static constexpr const char* SCENE_PROTOTYPE = "Prototype";
    static constexpr const char* SAMPLE_SCENE = "SampleScene";
    static constexpr const char* Intro = "Intro";
    static constexpr int ExpPlayer = 0;
};

// A logging switch whose log call does nothing.
struct ZKDebug {
    enum class LogLevel { Info = 0, Warning = 1, Error = 2 };
    static inline bool EnableLogging = true;
    static void Log(const char*, LogLevel = LogLevel::Info) {}
};
