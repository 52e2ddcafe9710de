#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/album/IPhotoAlbumPicker.h"

namespace Platform {

// The local stand-in of the photo-album picker: it shows nothing, keeps every request in order and
// answers at once with what a test scripted: a fixture file picked, a cancel (the default) or a failure.
class LocalPhotoAlbumPicker : public IPhotoAlbumPicker {
public:
    void Show(const AlbumPickRequest& request, Answer answer) override {
        requests_.push_back(request);
        if (answer) {
            answer(next_);
        }
    }

    void ScriptPick(const std::filesystem::path& fixture) {
        next_ = {AlbumPickResult::Kind::Picked, fixture.string(), {}};
    }
    void ScriptCancel() { next_ = {}; }
    void ScriptFailure(std::string reason) { next_ = {AlbumPickResult::Kind::Failed, {}, std::move(reason)}; }

    const std::vector<AlbumPickRequest>& Requests() const { return requests_; }

private:
    std::vector<AlbumPickRequest> requests_;
    AlbumPickResult next_;
};

}  // namespace Platform
