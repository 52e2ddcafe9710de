#include "foundation/records/MsgPackWriter.h"

#include <string>

#include "foundation/records/MsgPackFormatError.h"

namespace Solvane::Http {

void MsgPackWriter::append(const std::uint8_t* bytes, std::size_t count) {
    out_->insert(out_->end(), bytes, bytes + count);
}

void MsgPackWriter::tooLong(const char* what) {
    throw MsgPackFormatError(std::string(what) + " too long for MessagePack");
}

void MsgPackWriter::pastTheRoom() {
    throw MsgPackFormatError("packed past the room made for the value");
}

}  // namespace Solvane::Http
