#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"
#include "services/IdListText.h"

namespace Brevant::Data::TypeMap::ContentOpen {

// The contents whose opening has been announced to the player. The list request is the empty request.
struct GetContentTypeList : AppResBase {
    std::string getContentTypeList;  // the content types as a JSON array text

    // The content types, read from the text once and held after; none when the text is no list of
    // them, which the caller must not take for a list without any.
    const std::optional<std::vector<std::int32_t>>& DecodeContentTypes() {
        return IdListText::DecodeOnce(decodeData, getContentTypeList);
    }

    SOLVANE_RECORD(GetContentTypeList, getContentTypeList, decodeData)

private:
    std::optional<std::vector<std::int32_t>> decodeData;  // the server never sends it
};

struct AddContentTypeReq {
    std::int32_t contentType = 0;

    SOLVANE_RECORD(AddContentTypeReq, contentType)
};

struct AddContentTypeRes : AppResBase {
    std::int32_t addContentType = 0;  // the content type registered

    bool IsSuccess() const { return addContentType > 0; }

    SOLVANE_RECORD(AddContentTypeRes, addContentType)
};

}  // namespace Brevant::Data::TypeMap::ContentOpen
