#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/web/WebRequest.h"

namespace Engine {

// The fields of a web form, encoded as the body of a POST the way a browser sends a form
// ("application/x-www-form-urlencoded": name=value pairs joined by "&", blanks as "+").
class WebForm {
public:
    void AddField(std::string name, std::string value);

    WebRequest::Bytes Data() const;
    // The "Content-Type" that goes with Data.
    WebRequest::Headers Headers() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace Engine
