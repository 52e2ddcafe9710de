/*
 * Records a running play by listening to the engine's loop. Input, presses, pause and focus
 * changes gather in one pending frame, which the input hook files under the current frame number
 * when a counted frame runs. The end-of-frame hook then advances the number and takes the periodic
 * digest. Wait frames do neither, so their input stays pending. When the play closes, its results
 * become the record's end.
 */
#include "scenes/puzzle/replay/PlayRecorder.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "puzzle/view/popup/UIPopupEncoreConfirm.h"
#include "scenes/puzzle/ScenePuzzle.h"
#include "scenes/puzzle/modes/EndRequestLog.h"
#include "scenes/puzzle/replay/PlayDigest.h"
#include "scenes/puzzle/replay/PlayDriver.h"
#include "scenes/puzzle/replay/PlayPresses.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// Other phases give nothing, so a finger that merely rests adds no touch to the record.
std::optional<PlayRecord::Phase> phaseOf(Engine::TouchPhase phase) {
    switch (phase) {
        case Engine::TouchPhase::Began:
            return PlayRecord::Phase::Down;
        case Engine::TouchPhase::Moved:
            return PlayRecord::Phase::Move;
        case Engine::TouchPhase::Ended:
            return PlayRecord::Phase::Up;
        case Engine::TouchPhase::Canceled:
            return PlayRecord::Phase::Cancel;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Keeps the header's start, seeds, options and encore answer; whatever a run produces is emptied,
// and the build becomes this program's.
PlayRecorder::PlayRecorder(PlayRecord header) : record_(std::move(header)) {
    record_.build = PlayRecord::Build::Current();
    record_.frames.clear();
    record_.digests.clear();
    record_.end.reset();
}

PlayRecorder::~PlayRecorder() {
    detach();
}

void PlayRecorder::Attach(ScenePuzzle& scene) {
    detach();
    scene_ = Engine::Ref<ScenePuzzle>(&scene);
    attached_ = true;
    frame_ = 0;
    next_ = {};
    inputHook_ = Engine::Loop::AddHook(Engine::FramePhase::Input, [this] { readInput(); });
    endHook_ = Engine::Loop::AddHook(Engine::FramePhase::EndOfFrame, [this] { afterFrame(); });
    pauseListener_ = Engine::Application::PauseChanged().Connect([this](bool paused) { pending().pause = paused; });
    focusListener_ = Engine::Application::FocusChanged().Connect([this](bool focused) { pending().focus = focused; });
    scene.OnPlayClosed.Connect([this] {
        if (!scene_) {
            return;
        }
        ScenePuzzleModel& model = scene_->Model();
        record_.end = PlayRecord::End{model.GetScore(),    model.GetGold(), model.GetMaxCombo(), model.GetMaxChain(),
                                      static_cast<int32_t>(scene_->State()), frame_,
                                      EndRequestLog::Last().value_or(std::string())};
    });
}

// Stamps the number at each call, so input kept over wait frames ends up with the number of the
// counted frame that files it.
PlayRecord::Frame& PlayRecorder::pending() {
    next_.frame = frame_;
    return next_;
}

bool PlayRecorder::Press(std::string_view name) {
    if (!scene_ || !PlayPresses::IsKnown(name)) {
        return false;
    }
    // Noted before the press and whether or not the button is there, so a replay gives the same
    // name at the same frame.
    pending().presses.emplace_back(name);
    return PlayPresses::Press(*scene_, name);
}

// Runs after the frame's input has been applied: what the frame sees is what it is given again.
// A wait frame's input is kept with the frame of play that follows it.
void PlayRecorder::readInput() {
    if (UIPopupEncoreConfirm* offer = UIPopupEncoreConfirm::Current(); offer && record_.encoreAnswer) {
        if (*record_.encoreAnswer == "yes") {
            offer->OnYes();
        } else {
            offer->OnNo();
        }
    }
    PlayRecord::Frame& frame = pending();
    for (int i = 0; i < Engine::Input::TouchCount(); ++i) {
        const Engine::Touch touch = Engine::Input::GetTouch(i);
        if (const auto phase = phaseOf(touch.phase)) {
            frame.touches.push_back({touch.fingerId, *phase, touch.x, touch.y});
        }
    }
    // Combined with the earlier value, so a key pressed in a wait frame is not lost.
    frame.back = frame.back || Engine::Input::KeyWentDown(Engine::Key::Escape);
    if (PlayDriver::IsWaitFrame()) {
        return;
    }
    if (!frame.Empty()) {
        record_.frames.push_back(std::move(frame));
    }
    // The frame may have been moved from, so the next one starts from a fresh value.
    next_ = {};
}

void PlayRecorder::afterFrame() {
    if (PlayDriver::IsWaitFrame()) {
        return;
    }
    ++frame_;
    // The count has already advanced: the first digest is numbered 60 and follows frames 0 to 59.
    // None is taken once the end is requested.
    if (scene_ && !scene_->IsEndRequested() && frame_ % PlayRecord::DigestInterval == 0) {
        record_.digests.push_back({frame_, PlayDigest::Of(*scene_)});
    }
}

// Attach and the destructor both call this, so the flag makes a call without hooks do nothing.
void PlayRecorder::detach() {
    if (!attached_) {
        return;
    }
    Engine::Loop::RemoveHook(inputHook_);
    Engine::Loop::RemoveHook(endHook_);
    Engine::Application::PauseChanged().Disconnect(pauseListener_);
    Engine::Application::FocusChanged().Disconnect(focusListener_);
    attached_ = false;
}

}  // namespace Brevant::Scenes::Puzzle
