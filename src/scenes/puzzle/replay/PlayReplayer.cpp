/*
 * Feeds a stored play back into a running scene and checks that it unfolds the same way. Prepare
 * and PutReserve act before the scene opens; Attach then makes this object the input source and
 * hooks the end of the frame. Poll delivers the entry kept for frame_, and afterFrame advances
 * frame_ and compares a digest when one is due. The cursors nextFrame_ and nextDigest_ move
 * forward only, so both lists in the record must be in ascending frame order. The first mismatch,
 * of the start or of a digest, stays in divergence_ and ends the digest comparing.
 */
#include "scenes/puzzle/replay/PlayReplayer.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/ServerTime.h"
#include "player/teams/Unit.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/popup/UIPopupEncoreConfirm.h"
#include "scenes/puzzle/ScenePuzzle.h"
#include "scenes/puzzle/modes/EndRequestLog.h"
#include "scenes/puzzle/replay/PlayDigest.h"
#include "scenes/puzzle/replay/PlayDriver.h"
#include "scenes/puzzle/replay/PlayPresses.h"

namespace Brevant::Scenes::Puzzle {

PlayReplayer::PlayReplayer(PlayRecord record) : record_(std::move(record)) {}

// The hook captures this object and the input source points at it, so both are taken back before
// it goes. A replayer that was not attached leaves the current source alone.
PlayReplayer::~PlayReplayer() {
    if (attached_) {
        Engine::Loop::RemoveHook(endHook_);
        Engine::Input::SetSource(nullptr);
    }
}

void PlayReplayer::HoldClockAt(int64_t second) {
    Engine::MonotonicClock::FreezeForTests();
    // A tick is 100 ns, so a second is 10,000,000 ticks: second 3 becomes the epoch plus
    // 30,000,000.
    Solvane::Http::Util::ServerTime::SetNow(Solvane::DateTime(
        Solvane::DateTime::UnixEpochTicks + second * 10'000'000, Solvane::DateTimeKind::Utc));
}

// The generator is seeded from the server clock's second: held there, the replay draws the same.
void PlayReplayer::Prepare() const {
    HoldClockAt(record_.seedSecond);
    PuzzleOptions& options = PuzzleOptions::Current();
    for (const auto& [name, value] : record_.options) {
        if (name == "GameTime") {
            options.SetGameTime(static_cast<float>(value));
        }
    }
}

void PlayReplayer::PutReserve(ScenePuzzleArgs& args) const {
    if (!record_.start.reserve.empty() && args.Unit) {
        args.Unit->SetReserver(record_.start.reserve);
    }
}

void PlayReplayer::CheckStart(const PlayRecord::Start& here) {
    PlayRecord::Start expected = record_.start;
    // A record made before the reserve was kept says nothing of it.
    if (expected.reserve.empty()) {
        expected.reserve = here.reserve;
    }
    // An earlier divergence is kept. Frame 0 stands for the start.
    if (here != expected && !divergence_) {
        divergedFrame_ = 0;
        divergence_ = "the start: the play started with " + here.Text() + " where the record has " +
                      expected.Text();
    }
}

void PlayReplayer::Attach(ScenePuzzle& scene) {
    scene_ = Engine::Ref<ScenePuzzle>(&scene);
    attached_ = true;
    endHook_ = Engine::Loop::AddHook(Engine::FramePhase::EndOfFrame, [this] { afterFrame(); });
    scene.OnPlayClosed.Connect([this] {
        if (!scene_) {
            return;
        }
        ScenePuzzleModel& model = scene_->Model();
        // frame_ counts the frames finished before the close; a play without a logged end request
        // gets an empty string.
        reached_ = PlayRecord::End{model.GetScore(),    model.GetGold(), model.GetMaxCombo(), model.GetMaxChain(),
                                   static_cast<int32_t>(scene_->State()), frame_,
                                   EndRequestLog::Last().value_or(std::string())};
    });
    // The deleter does nothing: the engine gets a shared pointer but no ownership, and the
    // destructor must withdraw it.
    Engine::Input::SetSource(std::shared_ptr<Engine::InputSource>(this, [](Engine::InputSource*) {}));
}

bool PlayReplayer::Done() const {
    return nextFrame_ >= record_.frames.size();
}

void PlayReplayer::Poll() {
    // Wait frames are skipped here and in afterFrame alike, which keeps frame_ in step with the
    // record.
    if (PlayDriver::IsWaitFrame()) {
        return;
    }
    // Asked before the lookup, because the offer can be up on a frame that has no entry.
    answerEncore();
    // With entries at frames 0 and 5, frames 1 to 4 deliver nothing and the cursor waits.
    if (Done() || record_.frames[nextFrame_].frame != frame_) {
        return;
    }
    const PlayRecord::Frame& frame = record_.frames[nextFrame_++];
    if (frame.pause) {
        Engine::Application::NotifyPause(*frame.pause);
    }
    if (frame.focus) {
        Engine::Application::NotifyFocus(*frame.focus);
    }
    for (const std::string& press : frame.presses) {
        if (scene_) {
            PlayPresses::Press(*scene_, press);
        }
    }
    for (const PlayRecord::Touch& touch : frame.touches) {
        switch (touch.phase) {
            case PlayRecord::Phase::Down:
                Engine::Input::InjectTouchDown(touch.finger, touch.x, touch.y);
                break;
            case PlayRecord::Phase::Move:
                Engine::Input::InjectTouchMove(touch.finger, touch.x, touch.y);
                break;
            case PlayRecord::Phase::Up:
                Engine::Input::InjectTouchUp(touch.finger, touch.x, touch.y);
                break;
            case PlayRecord::Phase::Cancel:
                Engine::Input::InjectTouchCancel(touch.finger);
                break;
        }
    }
    if (frame.back) {
        Engine::Input::InjectKeyDown(Engine::Key::Escape);
        Engine::Input::InjectKeyUp(Engine::Key::Escape);
    }
}

// The recorded answer is given the frame the offer is up, as the player's press was.
void PlayReplayer::answerEncore() {
    UIPopupEncoreConfirm* offer = UIPopupEncoreConfirm::Current();
    if (!offer || !record_.encoreAnswer) {
        return;
    }
    if (*record_.encoreAnswer == "yes") {
        offer->OnYes();
    } else {
        offer->OnNo();
    }
}

void PlayReplayer::afterFrame() {
    if (PlayDriver::IsWaitFrame()) {
        return;
    }
    // Counted first: a digest kept for 60 is compared once frames 0 to 59 have run.
    ++frame_;
    if (divergence_ || (scene_ && scene_->IsEndRequested()) || nextDigest_ >= record_.digests.size() || record_.digests[nextDigest_].frame != frame_ ||
        !scene_) {
        return;
    }
    const std::string here = PlayDigest::Of(*scene_);
    const PlayRecord::Digest& kept = record_.digests[nextDigest_++];
    if (here != kept.value) {
        divergedFrame_ = frame_;
        divergence_ = "frame " + std::to_string(frame_) + ": digest " + here + " where the record has " + kept.value;
    }
}

}  // namespace Brevant::Scenes::Puzzle
