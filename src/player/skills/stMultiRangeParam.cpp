/*
 * Builds the JSON text that holds a list of circles, going through the list once and leaving the
 * form of each circle to the record serializer.
 */
#include "player/skills/stMultiRangeParam.h"

#include "foundation/data/JsonUtilityEx.h"

namespace Brevant::Scenes::Puzzle {

std::string stMultiRangeParam::ToJSON(const std::optional<std::vector<stMultiRangeParam>>& circles) {
    if (!circles) {
        return {};
    }
    // An empty list still gives a whole object, {"multiRange":[]}, unlike a missing one.
    std::string json = R"({"multiRange":[)";
    for (size_t i = 0; i < circles->size(); ++i) {
        if (i > 0) {
            json += ',';
        }
        json += Extensions::JsonUtilityEx::ToJson((*circles)[i]);
    }
    return json + "]}";
}

}  // namespace Brevant::Scenes::Puzzle
