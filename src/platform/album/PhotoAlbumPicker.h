#pragma once

#include "platform/ServiceSlot.h"
#include "platform/album/IPhotoAlbumPicker.h"
#include "platform/album/LocalPhotoAlbumPicker.h"

namespace Platform {

using PhotoAlbumPicker = ServiceSlot<IPhotoAlbumPicker, LocalPhotoAlbumPicker>;

}  // namespace Platform
