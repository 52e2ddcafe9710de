#pragma once

#include <nlohmann/json.hpp>

namespace HomeTests {

// The payload of a home visit with nothing due (fixture A): no reward, thanks, pass, exchange, login
// bonus, ranking, notice, title or banner; the keys of changes in place of its own.
inline nlohmann::json NothingDueVisit(const nlohmann::json& changes = nlohmann::json::object()) {
    using Json = nlohmann::json;
    Json everytime = {
        {"isHoldingMissionTreasure", false},
        {"basicData", {{"actionNormal", 3}, {"medal", 0}, {"cardRefill", 0}}},
        {"presentData", {{"presentDataCount", 0}}},
        {"userMission", {{"daily", Json::array()}}},
        {"hasLoginBonus", 0},
        {"popTitles", Json::array()},
        {"helperThanks", {{"count", 0}, {"gold", 0}}},
        {"homeBannerList", Json::array()},
        {"popupNotice", Json::array()},
        {"cheeringBoost", {{"totalBoost", 0}}},
        {"tundrelPassportList", Json::array()},
        {"miniEvent", Json::array()},
        {"isSendableHeartFollowUser", false},
        {"rankingData", Json::array()},
        {"isHoldingSerialCode", false},
        {"serialCodeTypeList", Json::array()},
        {"exchangeData", {{"isExchange", false}}},
    };
    everytime.update(changes);
    return {{"getBasicDataEverytime", everytime}};
}

}  // namespace HomeTests
