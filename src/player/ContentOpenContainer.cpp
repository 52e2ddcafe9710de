/*
 * Fills the table of announced content types and adds a type once the server has accepted its
 * report. Both paths turn a bare number into a row with the same helper.
 */
#include "player/ContentOpenContainer.h"

#include <utility>

namespace Brevant::App::ClientData {
namespace {

using Data::Record::ContentOpen::ContentOpenRecord;

ContentOpenRecord announcedRow(std::int32_t contentType) {
    ContentOpenRecord row;
    row.contentType = contentType;
    return row;
}

}  // namespace

void ContentOpenContainer::Load(std::function<void()> onEnd) {
    loadFromDeviceOrServer(PlayerRequests::Current().getAnnouncedContents, &announcedRow, std::move(onEnd));
}

void ContentOpenContainer::Report(std::int32_t type, std::function<void()> onSuccess,
                                  std::function<void()> onError) {
    // The row is built from the number the server answers with. The callback holds a plain this,
    // so the container must outlive the request.
    reportToServer(
        PlayerRequests::Current().addAnnouncedContent, type,
        [this](std::int32_t added) { Register(announcedRow(added), nullptr); }, std::move(onSuccess),
        std::move(onError));
}

}  // namespace Brevant::App::ClientData
