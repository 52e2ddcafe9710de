/*
 * Joins the path to the base address configured at construction.
 */
#include "network/api/DorroUrl.h"

#include "network/api/DorroDataAPI.h"

namespace Solvane::Http {

DorroUrl::DorroUrl(std::string_view path) : RemoteUrl(DorroDataAPI::GetURL(path)) {}

}  // namespace Solvane::Http
