#pragma once

#include <functional>
#include <string>

namespace Platform {

struct AlbumPickRequest {
    std::string title;
    // The name the native picker reports back under.
    std::string receiverName;
    // The longest side, in pixels, of the picture handed back.
    int maxSize = 0;
};

struct AlbumPickResult {
    enum class Kind { Picked, Cancelled, Failed };
    Kind kind = Kind::Cancelled;
    std::string path;    // the picked picture's file, when Picked
    std::string reason;  // what went wrong, when Failed
};

// The device's photo-album picker: the player picks a picture, or cancels. Main thread only.
class IPhotoAlbumPicker {
public:
    using Answer = std::function<void(const AlbumPickResult&)>;

    virtual ~IPhotoAlbumPicker() = default;
    // The answer comes once, perhaps later.
    virtual void Show(const AlbumPickRequest& request, Answer answer) = 0;
};

}  // namespace Platform
