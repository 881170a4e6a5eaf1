#include "host/desktop/DesktopHost.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "host/standin/HostPrompt.h"
#include "host/standin/HostToast.h"

namespace {

constexpr const char* kFailureTitle = "Brawlvane";
constexpr const char* kFailureHeading = "游戏无法继续运行。";

std::filesystem::path UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "brawlvane";
    const char* home = std::getenv("HOME");
    if (!home || !*home) Fail("there is no home folder to save in; name a folder with --data-dir");
    return std::filesystem::path(home) / ".local/share/brawlvane";
}

std::filesystem::path MakeDataFolder(const std::filesystem::path& chosen) {
    const std::filesystem::path folder = chosen.empty() ? UserDataFolder() : chosen;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail("cannot make the data folder {}: {}", folder.string(), error.message());
    return folder;
}

constexpr Uint32 kQuitPollMs = 50;

void ShowBoxHere(const std::string& text, SDL_Window* parent) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kFailureTitle, text.c_str(), parent) != 0) {
        std::cerr << "The message cannot be shown in a window: " << SDL_GetError() << '\n';
    }
}

/// Whether the player or the system asked the game to end; a termination signal arrives as such a quit. The quit
/// stays queued for the main loop.
bool IsQuitAsked() {
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

/// The box runs a loop of its own that reads no quit, so a copy of the game shows it: started afresh, for the game's
/// own connection to the display must not be shared, and in a group of its own, so that whatever it starts ends with
/// it. Returns false where no such copy can be started.
bool ShowBoxAside(const std::string& text) {
    // Between the fork and the start, only calls that take no lock: what they need is made before.
    const std::string asked = Format("{}={}", DesktopHost::kFailureBoxVariable, text);
    std::vector<char*> variables;
    for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
    variables.push_back(const_cast<char*>(asked.c_str()));
    variables.push_back(nullptr);
    char name[] = "brawlvane";
    char* const arguments[] = {name, nullptr};
    std::cout.flush();
    std::cerr.flush();
    const pid_t box = fork();
    if (box < 0) return false;
    if (box == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execve("/proc/self/exe", arguments, variables.data());
        _exit(EXIT_FAILURE);
    }
    setpgid(box, box);
    for (int status = 0;;) {
        const pid_t ended = waitpid(box, &status, WNOHANG);
        if (ended < 0 && errno == EINTR) continue;
        if (ended == box) return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
        if (ended < 0) return false;
        if (IsQuitAsked()) {
            kill(-box, SIGKILL);
            while (waitpid(box, &status, 0) < 0 && errno == EINTR) {
            }
            return true;
        }
        SDL_Delay(kQuitPollMs);
    }
}

}  // namespace

DesktopHost::DesktopHost(const Options& options)
    : display_("Brawlvane", options.fullscreen ? Display::Mode::Fullscreen : Display::Mode::Window),
      dataFolder_(MakeDataFolder(options.dataFolder)),
      settings_(HostSettings::Load(dataFolder_)),
      ledger_(dataFolder_),
      input_(display_) {
    // Wait for the screen's refresh, but where the driver allows it, show a late frame at once.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!AudioDevice::Open()) Log::Info("There is no sound device, so the game runs silent.");
}

DesktopHost::~DesktopHost() { AudioDevice::Close(); }

void DesktopHost::Run(const std::function<void(float)>& step, const std::function<void(bool)>& setFocus) {
    pacer_.Restart();
    while (!quitting_) {
        const float seconds = pacer_.WaitForFrame();
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (!hasFocus_) {
            setFocus(false);
            SleepUntilFocused();
            if (hasFocus_) setFocus(true);
            continue;
        }
        step(seconds);
        input_.FollowTextEntry();
        display_.Present(renderHeightCap_);
        ShowPendingFailure();
        // The launch benchmark times the way to the first picture by this line.
        if (!std::exchange(hasPresented_, true)) Log::Info("The first frame is on the screen.");
    }
}

void DesktopHost::ShowFailureBox(const std::string& reason, SDL_Window* parent) {
    std::cerr << "Brawlvane cannot run: " << reason << '\n';
    const std::string text = Format("{}\n\n{}", kFailureHeading, reason);
    if (!ShowBoxAside(text)) ShowBoxHere(text, parent);
}

bool DesktopHost::ShowFailureBoxIfAsked() {
    const char* text = std::getenv(kFailureBoxVariable);
    if (!text) return false;
    ShowBoxHere(text, nullptr);
    return true;
}

void DesktopHost::ShowPendingFailure() {
    if (startFailure_.empty()) return;
    ShowFailureBox(std::exchange(startFailure_, {}), display_.Window());
    // The box held the loop, so the time it was open is no frame's.
    pacer_.Restart();
}

void DesktopHost::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) hasFocus_ = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) hasFocus_ = false;
    } else if (hasFocus_) {
        input_.Feed(event);
    }
}

void DesktopHost::SleepUntilFocused() {
    AudioDevice::SetSuspended(true);
    for (SDL_Event event; !hasFocus_ && !quitting_ && SDL_WaitEvent(&event);) {
        Handle(event);
        const bool isExposed = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
        if (isExposed) display_.Present(renderHeightCap_);
    }
    AudioDevice::SetSuspended(false);
    pacer_.Restart();
}

void DesktopHost::ShowToast(const std::string& text) { HostToast::Show(text); }
void DesktopHost::ShowPrivacyPage() { HostPrompt::ShowPrivacy(); }
void DesktopHost::ShowMoreGames() { HostPrompt::ShowMoreGames(); }
void DesktopHost::OpenAddress(const std::string& url) { HostPrompt::ShowAddress(url); }

void DesktopHost::RequestAdvert(const std::string& kind) { Log::Info(Format("Advert asked for: {}", kind)); }

bool DesktopHost::RequestVideo(const std::string&, RewardCallback onReward) {
    return HostPrompt::AskVideo(std::move(onReward));
}

bool DesktopHost::RequestPurchase(const std::string& key, PurchaseCallback onPurchase) {
    return HostPrompt::AskPurchase(ledger_.Confirming(key, std::move(onPurchase)));
}

void DesktopHost::ScheduleNotification(const Notification& notification) {
    Log::Info(Format("Notification {} in {:.0f} s: {}", notification.id, notification.delaySeconds, notification.body));
}

void DesktopHost::CancelNotifications() { Log::Info("Notifications cancelled"); }

std::string DesktopHost::DeviceId() {
    if (!deviceId_.empty()) return deviceId_;
    const std::string file = dataFolder_ / "device-id";
    deviceId_ = ReadFile(file).value_or("");
    if (!deviceId_.empty()) return deviceId_;
    deviceId_ = Format("{:016x}{:016x}", Random::Entropy(), Random::Entropy());
    try {
        WriteFile(file, deviceId_);
    } catch (const std::exception& error) {
        // A full disk is no reason to stop the game; a later run writes an id of its own.
        Log::Warning(Format("The device id is not kept: {}", error.what()));
    }
    return deviceId_;
}

std::string DesktopHost::DeviceName() { return Format("{} desktop", SDL_GetPlatform()); }

int DesktopHost::DisplayHeight() {
    SDL_DisplayMode mode{};
    const bool isKnown = SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(display_.Window()), &mode) == 0;
    return isKnown ? mode.h : kScreenHeight;
}
