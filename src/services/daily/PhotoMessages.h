#pragma once

#include "foundation/records/Record.h"
#include "services/AppResBase.h"

namespace Brevant::Data::TypeMap::Photo {

// The photography request is the empty request.
struct PhotoDataRecord {
    bool isOk = false;  // the studio may take the shot

    SOLVANE_RECORD(PhotoDataRecord, isOk)
};

struct UpdatePhotoRes : AppResBase {
    PhotoDataRecord photography;

    SOLVANE_RECORD(UpdatePhotoRes, photography)
};

}  // namespace Brevant::Data::TypeMap::Photo
