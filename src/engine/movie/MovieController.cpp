/*
 * Plays a queue of movie files through a replaceable playback and puts its current picture on a
 * material. The playback's Ended signal drives the queue: onEnded opens and starts the next
 * waiting file. The listener captures this object, so it is disconnected before the playback is
 * replaced or the controller goes away.
 */
#include "engine/movie/MovieController.h"

#include "engine/render/Material.h"

namespace Engine {

MovieController::MovieController() : playback_(MoviePlayback::Create()) {
    attach();
}

MovieController::~MovieController() {
    playback_->Ended().Disconnect(endedListener_);
}

void MovieController::UsePlayback(std::unique_ptr<MoviePlayback> playback) {
    playback_->Ended().Disconnect(endedListener_);
    playback_ = std::move(playback);
    // Connected before the file is reopened, so that an end signalled by the new playback is
    // heard. The playback must not be null.
    attach();
    if (!file_.empty()) {
        playback_->Open(file_);
    }
}

void MovieController::SetFile(const std::string& path, MovieFileMode mode) {
    if (mode == MovieFileMode::Append && !file_.empty()) {
        waiting_.push_back(path);
        return;
    }
    // Other modes leave the waiting files in place to follow the new one.
    if (mode == MovieFileMode::ReplaceAll) {
        waiting_.clear();
    }
    file_ = path;
    playback_->Open(path);
}

void MovieController::Stop() {
    // Emptied first, so that an end signalled while stopping would find no file to go on to.
    waiting_.clear();
    playback_->Stop();
}

void MovieController::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    showPicture();
}

void MovieController::OnLateUpdate() {
    // Repeated because the playback may hand out a different texture from one frame to the next.
    showPicture();
}

void MovieController::attach() {
    endedListener_ = playback_->Ended().Connect([this] { onEnded(); });
}

void MovieController::onEnded() {
    if (waiting_.empty() || playback_->Status() == MovieStatus::Error) {
        return;
    }
    // Copied before the pop, which destroys the front element. With b and c waiting when a ends, b
    // opens and plays and c stays.
    file_ = waiting_.front();
    waiting_.pop_front();
    playback_->Open(file_);
    playback_->Play();
}

void MovieController::showPicture() {
    if (material_) {
        material_->SetMainTexture(playback_->FrameTexture());
    }
}

}  // namespace Engine
