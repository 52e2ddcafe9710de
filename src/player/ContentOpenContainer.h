#pragma once

#include "services/contentopen/ContentOpenRecord.h"
#include "storage/records/UserDataTable.h"

namespace Brevant::App::ClientData {

// The contents whose opening was already announced, kept on the device. Its lookups and reports come
// with the screens that announce contents.
class ContentOpenContainer : public Data::UserDataTable<Data::Record::ContentOpen::ContentOpenRecord> {};

}  // namespace Brevant::App::ClientData
