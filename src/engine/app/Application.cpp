#include "engine/app/Application.h"

#include <algorithm>
#include <chrono>

#include "engine/json/JsonText.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {

// Engine settings are read with their defaults when the caller did not declare them (tests).
std::string StringSetting(const Settings& s, const std::string& key, const std::string& fallback) {
    return s.Has(key) ? s.GetString(key) : fallback;
}

int IntSetting(const Settings& s, const std::string& key, int fallback) {
    return s.Has(key) ? s.GetInt(key) : fallback;
}

void ConfigurePermissions(const Settings& s, Permissions& permissions, Logger& log) {
    if (!s.Has("permissions")) return;
    const auto object = JsonText::Parse<nlohmann::json>(s.GetString("permissions"));
    if (!object || !object->is_object()) return;
    for (const auto& [name, value] : object->items()) {
        auto state = value.is_string() ? Permissions::ParseState(value.get<std::string>()) : std::nullopt;
        if (state) permissions.Set(name, *state);
        else log.Error("settings: permission \"" + name + "\" must be \"grant\", \"deny\" or \"ask\"");
    }
}

}  // namespace

Application::Application(ApplicationOptions options, Settings settings)
    : options_(std::move(options)),
      settings_(std::move(settings)),
      clock_(options_.framesPerSecond, options_.realTime),
      random_(options_.seed),
      assets_(options_.assetDir, log_),
      tasks_(log_),
      credentials_(options_.dataDir, StringSetting(settings_, "credentialStore", "auto"), log_),
      prefs_(options_.dataDir, log_, credentials_),
      http_(networkStep_, log_),
      phone_(log_, overlay_, IntSetting(settings_, "androidApiLevel", 33)),
      cameras_(log_),
      gallery_(log_, platformCalls_),
      // The frame clock: virtual time headless, the steady clock in real time.
      trustedTime_([this] {
          return std::chrono::steady_clock::time_point{} +
                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                     std::chrono::duration<double>(clock_.Time()));
      }),
      vibrator_(log_),
      outside_(log_, platformCalls_),
      io_(networkStep_, clock_),
      audio_(std::make_unique<NullAudioDevice>()),
      renderer_(std::make_unique<NullRenderer>()),
      scene_(std::make_unique<Scene>(*this)) {
    viewport_.SetWindowSize(options_.windowWidth, options_.windowHeight);
    http_.SetTimeout(std::chrono::seconds(std::max(1, IntSetting(settings_, "httpTimeoutSeconds", 30))));
    ConfigurePermissions(settings_, phone_.Permissions(), log_);
}

Application::~Application() {
    // Behaviours go first, while the services they use in OnDestroy still exist.
    scene_.reset();
}

void Application::SetRenderer(std::unique_ptr<engine::Renderer> renderer) { renderer_ = std::move(renderer); }
void Application::SetAudioDevice(std::unique_ptr<AudioDevice> device) { audio_ = std::move(device); }
void Application::SetEventSource(std::unique_ptr<EventSource> source) { events_ = std::move(source); }

// Notifications come between frames too: what waits for its Start gets it first, then hears them.
void Application::NotifyPause(bool paused) {
    scene_->RunStarts();
    scene_->NotifyPause(paused);
}
void Application::NotifyFocus(bool focused) {
    phone_.OnFocusChanged();
    scene_->RunStarts();
    scene_->NotifyFocus(focused);
}

void Application::StepPlatform() {
    phone_.Step(*this);
    platformCalls_.Run();
    overlay_.Sync(*scene_);
}

void Application::NotifyQuit() {
    if (quitNotified_) return;
    quitNotified_ = true;
    scene_->NotifyQuit();
}

void Application::ApplyLayout() {
    // Pre-order lists parents first; nested groups must size themselves before their parents place them.
    const std::vector<LayoutGroup*>& groups = scene_->ActiveLayoutGroups();
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) (*it)->Apply();
}

void Application::RunFrame() {
    clock_.Tick();
    const double now = clock_.Time();
    scheduler_.SetNow(now);
    tasks_.SetClock(now, clock_.FrameCount());

    // Each step that can deliver an event (window, phone, pointer, reply) first starts what the steps
    // before it enabled, so no behaviour is called back before its Start.
    scene_->RunStarts();
    if (events_) events_->Pump(*this);
    scene_->RunStarts();
    StepPlatform();
    input_.BeginFrame();
    scene_->RunStarts();
    ui_.Process(*scene_, input_);
    scene_->RunStarts();
    networkStep_.Poll();
    scene_->RunStarts();
    scene_->RunUpdates();
    scheduler_.Run(now);
    tasks_.ResumeDue();
    tweens_.Update(clock_.DeltaTime());
    ApplyLayout();
    renderer_->Render(*this);
    tasks_.ResumeEndOfFrame();
    scene_->FlushDestroyed();
}

void Application::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) RunFrame();
}

void Application::Run(int64_t maxFrames) {
    for (int64_t i = 0; !quitRequested_ && (maxFrames <= 0 || i < maxFrames); ++i) RunFrame();
}

}  // namespace engine
