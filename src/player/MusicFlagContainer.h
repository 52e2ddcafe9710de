#pragma once

#include "services/MusicFlag.h"
#include "storage/records/UserDataTable.h"

namespace Brevant::App::ClientData {

// The stages played on this device with their play counts, kept on the device. Its counting comes
// with the stage screens.
class MusicFlagContainer : public Data::UserDataTable<Data::Record::MusicFlag::MusicFlag> {};

}  // namespace Brevant::App::ClientData
