#pragma once

#include "services/userflag/UserFlagRecords.h"
#include "storage/records/UserDataTable.h"

namespace Brevant::App::ClientData {

// The stages played on this device with their play counts, kept on the device. Its counting comes
// with the stage screens.
class MusicFlagContainer : public Data::UserDataTable<Data::TypeMap::UserFlag::MusicFlag> {};

}  // namespace Brevant::App::ClientData
