#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/app/BuildPaths.h"
#include "engine/app/NetworkStep.h"
#include "engine/app/Random.h"
#include "engine/app/Settings.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/EventSource.h"
#include "engine/input/Input.h"
#include "engine/log/Logger.h"
#include "engine/net/HttpClient.h"
#include "engine/net/IoService.h"
#include "engine/net/Reachability.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/CameraDevice.h"
#include "engine/platform/DeferredCalls.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/OverlayText.h"
#include "engine/platform/TrustedClock.h"
#include "engine/platform/Vibration.h"
#include "engine/render/AssetLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Scene.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TaskRunner.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

struct ApplicationOptions {
    std::string dataDir;                    // where preferences and credentials live
    std::string assetDir = BuildPaths::AssetDir();  // the built sprites/ and sounds/
    bool realTime = false;                  // pace frames by the wall clock
    uint64_t seed = 1;
    int framesPerSecond = 30;
    int windowWidth = 720;  // pixels
    int windowHeight = 1280;
};

// Owns every engine service and the scene, and runs the frame in a fixed order: platform events →
// input → network poll → Update → named calls and tasks → tweens → layout and render → end-of-frame
// tasks → deferred destroys, with the pending Starts run before each of the first three and before
// Update. Everything runs on the calling thread. Tests build a fresh one each.
class Application {
public:
    Application(ApplicationOptions options, Settings settings);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Logger& Log() { return log_; }
    engine::Settings& Config() { return settings_; }
    engine::Clock& Time() { return clock_; }
    engine::Random& Rng() { return random_; }
    engine::Input& GetInput() { return input_; }
    engine::Viewport& View() { return viewport_; }
    engine::Scheduler& Scheduler() { return scheduler_; }
    TaskRunner& Tasks() { return tasks_; }
    TweenManager& Tweens() { return tweens_; }
    UiEventSystem& Ui() { return ui_; }
    AudioDevice& Audio() { return *audio_; }
    engine::Renderer& GetRenderer() { return *renderer_; }
    AssetLibrary& Assets() { return assets_; }
    engine::Reachability& Network() { return reachability_; }
    NetworkStep& NetworkPoll() { return networkStep_; }
    Preferences& Prefs() { return prefs_; }
    CredentialStore& Credentials() { return credentials_; }
    HttpClient& Http() { return http_; }
    const DeviceInfo& Device() const { return device_; }
    AndroidBridge& Phone() { return phone_; }
    CameraDevice& Cameras() { return cameras_; }
    engine::Gallery& Gallery() { return gallery_; }
    TrustedClock& TrustedTime() { return trustedTime_; }
    Vibration& Vibrator() { return vibrator_; }
    OutsideServices& Outside() { return outside_; }
    OverlayText& Overlay() { return overlay_; }
    IoService& Io() { return io_; }
    Scene& GetScene() { return *scene_; }
    const std::string& DataDir() const { return options_.dataDir; }

    void SetRenderer(std::unique_ptr<engine::Renderer> renderer);
    void SetAudioDevice(std::unique_ptr<AudioDevice> device);
    void SetEventSource(std::unique_ptr<EventSource> source);

    void RunFrame();
    void RunFrames(int count);
    // Runs frames until a quit is requested (or maxFrames, when above zero).
    void Run(int64_t maxFrames = 0);
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // App notifications, forwarded to every active behaviour.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    // Tells behaviours the app is quitting (once).
    void NotifyQuit();

    // Recomputes layout groups (children before parents), as the render step does.
    void ApplyLayout();

private:
    void StepPlatform();

    ApplicationOptions options_;
    Logger log_;
    engine::Settings settings_;
    engine::Clock clock_;
    engine::Random random_;
    engine::Input input_;
    engine::Viewport viewport_;
    AssetLibrary assets_;
    engine::Scheduler scheduler_;
    TaskRunner tasks_;
    TweenManager tweens_;
    UiEventSystem ui_;
    engine::Reachability reachability_;
    NetworkStep networkStep_;
    CredentialStore credentials_;
    Preferences prefs_;
    HttpClient http_;
    DeviceInfo device_;
    DeferredCalls platformCalls_;  // answers of the phone stand-ins, run in the platform step
    OverlayText overlay_;
    AndroidBridge phone_;
    CameraDevice cameras_;
    engine::Gallery gallery_;
    TrustedClock trustedTime_;
    Vibration vibrator_;
    OutsideServices outside_;
    IoService io_;  // after the step it polls in
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<EventSource> events_;
    bool quitRequested_ = false;
    bool quitNotified_ = false;
    std::unique_ptr<Scene> scene_;  // last: behaviours may reach every service while they are destroyed
};

}  // namespace engine
