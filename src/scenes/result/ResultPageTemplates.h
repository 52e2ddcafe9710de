#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace Brevant::Scenes::GameResult {

// The object templates of the result pages ("GameResult/...") and of the new-voice popup and the member
// information panel ("Common/MemberInfomation/..."), each laid out for the reference portrait screen.
class ResultPageTemplates {
public:
    static constexpr const char* PagesDirectory = "GameResult";
    static constexpr const char* MemberInfoDirectory = "Common/MemberInfomation";

    static std::vector<std::shared_ptr<Engine::Asset>> Pages();
    static std::vector<std::shared_ptr<Engine::Asset>> MemberInfo();
};

}  // namespace Brevant::Scenes::GameResult
