/*
 * Turns an API path into a RemoteUrl through DorroDataAPI's address joining.
 */
#include "network/DorroUrl.h"

#include "network/DorroDataAPI.h"

namespace Solvane::Http {

DorroUrl::DorroUrl(std::string_view path) : RemoteUrl(DorroDataAPI::GetURL(path)) {}

}  // namespace Solvane::Http
