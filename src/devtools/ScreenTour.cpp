#include "devtools/ScreenTour.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/loop/FrameDrawing.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/time/ServerTime.h"
#include "scenes/home/PageMainSceneHomeBannerView.h"
#include "scenes/home/loginbonus/ScrollableLoginBonusController.h"
#include "scenes/pregame/helpers/UIPopupHelperFilterController.h"
#include "scenes/puzzle/ScenePuzzleArgs.h"
#include "ui/dialogs/UIDialogOpenNotice.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefabBase.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Support {
namespace {

// The server clock's second at the start of each play, and so the play's seed.
constexpr std::int64_t kPlaySecond = 1'800'000'000;

struct TourState {
    Engine::Ref<ScreenTour> tour;
};

// The scene's word in the pictures' names, as a player calls the screen.
std::string sceneWord(const std::string& scene) {
    static const std::map<std::string, std::string> words{
        {"SceneBoot", "boot"},       {"SceneOpening", "opening"}, {"SceneTitle", "title"},
        {"SceneLoading", "loading"}, {"SceneHome", "home"},       {"ScenePuzzle", "play"}};
    const auto word = words.find(scene);
    return word != words.end() ? word->second : scene;
}

// An opening notice stands over the screen on a canvas of its own, in front of every popup frame.
std::string openNotice() {
    const auto* notice = Engine::SceneObject::FindComponentOfType<UI::UIDialogOpenNotice>();
    return notice && notice->IsActiveAndEnabled() ? notice->GetSceneObject()->Name() : std::string();
}

// A login bonus's sheet stands over Home on a canvas of its own, under the popup frames.
std::string loginBonusSheet() {
    const auto* sheet = Engine::SceneObject::FindComponentOfType<Scenes::Home::ScrollableLoginBonusController>();
    return sheet && sheet->IsActiveAndEnabled() ? sheet->GetSceneObject()->Name() : std::string();
}

// The helper filter stands over the helper list's frame on a canvas of its own.
std::string helperFilter() {
    const auto* filter = Engine::SceneObject::FindComponentOfType<App::PreGame::UIPopupHelperFilterController>();
    return filter && filter->IsActiveAndEnabled() ? filter->GetSceneObject()->Name() : std::string();
}

// The contents of the popup in front, by their template's name; empty with none open.
std::string frontPopup() {
    if (std::string notice = openNotice(); !notice.empty()) {
        return notice;
    }
    if (std::string filter = helperFilter(); !filter.empty()) {
        return filter;
    }
    const Engine::Ref<UI::UIPopupController> layer = UI::UIPopupController::Instance();
    if (!layer) {
        return loginBonusSheet();
    }
    Engine::Transform& grid = layer->Grid();
    for (int index = grid.ChildCount() - 1; index >= 0; --index) {
        Engine::SceneObject* child = grid.GetChild(index)->GetSceneObject();
        auto* frame = child->GetComponent<UI::UIPopupFramePrefabBase>();
        // A frame waiting to open is inactive; every active one has been set up.
        if (!child->ActiveInHierarchy() || !frame) {
            continue;
        }
        const auto& contents = frame->GetData().objPopupContents;
        return contents ? contents->Name() : "popup";
    }
    return loginBonusSheet();
}

void writePicture(const std::string& path) {
    const std::vector<std::uint8_t> png = Engine::ScreenCapture::Read()->EncodeToPng();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) {
        Engine::Log::Error("Cannot write the tour's picture " + path);
    }
}

}  // namespace

ScreenTour* ScreenTour::Start(std::string folder) {
    std::filesystem::create_directories(folder);
    Engine::SceneObject* object = Engine::SceneObject::Create("ScreenTour");
    object->MarkPersistent();
    auto* tour = object->AddComponent<ScreenTour>();
    tour->folder = std::move(folder);
    Engine::Session::Current().Get<TourState>().tour = tour;
    // Elapsed times (the hearts' recovery, the server clock between two answers) follow the frames, not
    // the machine's speed.
    Engine::MonotonicClock::FreezeForTests();
    // Nobody watches a tour frame by frame: only the frames whose pictures are taken are drawn.
    Engine::FrameDrawing::OnlyWhenAsked(true);
    Engine::Loop::AddHook(Engine::FramePhase::Input,
                          [] { Engine::MonotonicClock::AdvanceForTests(Engine::Time::UnscaledDeltaTime()); });
    Engine::Loop::AddHook(Engine::FramePhase::EndOfFrame, [] {
        if (ScreenTour* current = Current()) {
            current->writePending();
        }
    });
    return tour;
}

ScreenTour* ScreenTour::Current() {
    return Engine::Session::Current().Get<TourState>().tour.Get();
}

std::string ScreenTour::shown(const std::string& screen) const {
    const std::string popup = frontPopup();
    std::string name = screen.empty() ? sceneWord(Engine::SceneManager::ActiveSceneName()) : screen;
    for (char& letter : name) {
        if (letter == ' ' || letter == '-') {
            letter = '_';
        }
    }
    return popup.empty() ? name : name + "_" + popup;
}

bool ScreenTour::settled() const {
    return shownFrames >= SettleFrames && !UI::PopUpAnimeParameter::IsProgress() &&
           !Core::Manager::ScreenTransitionManager::IsSwitching();
}

bool ScreenTour::Holds(const std::string& screen) {
    const std::string name = shown(screen);
    if (name != lastShown) {
        lastShown = name;
        shownFrames = 0;
    }
    // The player and the tour itself may both ask in one frame.
    // A frame that waits out a load stops the screen's time, and does not count towards its settling.
    if (const std::int64_t frame = Engine::Time::FrameCount(); frame != lastCounted) {
        lastCounted = frame;
        shownFrames += Engine::Time::UnscaledDeltaTime() > 0.0f ? 1 : 0;
    }
    if (name == "home" && names.contains(name) && holdsForBannerGlide()) {
        return true;
    }
    // The result screen between its pages is its empty ground.
    if (names.contains(name) || name == "result") {
        return false;
    }
    // A play runs on by itself and is not held; its board does not yet come out alike from run to run.
    if (name == "play") {
        return false;
    }
    if (!settled()) {
        return true;
    }
    Take(name);
    return true;
}

bool ScreenTour::holdsForBannerGlide() {
    const auto* carousel = Engine::SceneObject::FindComponentOfType<Scenes::Home::PageMainSceneHomeBannerView>();
    if (names.contains(BannerGlideName) || !carousel || carousel->BannerCount() < 2 || !carousel->centerBanner) {
        return false;
    }
    const std::int64_t frame = Engine::Time::FrameCount();
    if (frame == lastGlideFrame) {
        return true;
    }
    lastGlideFrame = frame;
    if (Engine::Time::UnscaledDeltaTime() == 0.0f) {
        return true;
    }
    glideFrames = carousel->centerBanner->GetIsCentering() ? glideFrames + 1 : 0;
    if (glideFrames == GlideFrames) {
        Take(BannerGlideName);
    }
    return true;
}

void ScreenTour::Take(const std::string& name) {
    if (names.contains(name)) {
        return;
    }
    names.insert(name);
    pending.push_back((std::filesystem::path(folder) / (name + ".png")).string());
    Engine::FrameDrawing::AskForThisFrame();
}

void ScreenTour::writePending() {
    for (const std::string& path : pending) {
        writePicture(path);
        Engine::Log::Info("The tour took " + path);
    }
    pending.clear();
}

// The boot's first logo, which nobody acts on, is taken once it is in full view. A play draws from the
// server clock's second as its scene opens: while the switch to it runs, the tour's clock stands at one.
void ScreenTour::OnUpdate() {
    if (sceneWord(Engine::SceneManager::ActiveSceneName()) == "boot") {
        Holds("boot");
    }
    // The curtain between two scenes, the first frame it is closed over the whole screen.
    if (const auto* curtain = Engine::SceneObject::FindComponentOfType<UI::SceneChange>();
        curtain && curtain->IsClosed() && Core::Manager::ScreenTransitionManager::IsSwitching()) {
        Take(CurtainName);
    }
    const Engine::Ref<Core::Manager::ScreenTransitionManager> transitions =
        Core::Manager::ScreenTransitionManager::Instance();
    if (transitions && std::dynamic_pointer_cast<Brevant::Scenes::Puzzle::ScenePuzzleArgs>(transitions->PendingSceneArgs())) {
        Solvane::Http::Util::ServerTime::SetNow(Solvane::DateTime(
            Solvane::DateTime::UnixEpochTicks + kPlaySecond * 10'000'000, Solvane::DateTimeKind::Utc));
    }
}

}  // namespace Brevant::Support
