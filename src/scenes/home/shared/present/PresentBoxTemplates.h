#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace Brevant::UI::PresentBox {

// The object templates of the present box's set ("PresentBox/..."): the box with its rows, the list of
// what a take brought and the skill-ticket popup. Laid out for the reference portrait screen.
class PresentBoxTemplates {
public:
    static constexpr const char* Directory = "PresentBox";
    static constexpr float Width = 620.0f;
    static constexpr float Height = 900.0f;
    static constexpr float RowHeight = 150.0f;
    // The template's own texts.
    static constexpr const char* ReceiveKey = "PresentBox_Receive";
    static constexpr const char* ReceiveAllKey = "PresentBox_ReceiveAll";
    static constexpr const char* HistoryKey = "PresentBox_History";
    static constexpr const char* ReceiptKey = "PresentBox_Receipt";
    static constexpr const char* ReceiptEmptyKey = "PresentBox_ReceiptEmpty";
    static constexpr const char* HistoryEmptyKey = "PresentBox_HistoryEmpty";
    static constexpr const char* AttentionKey = "PresentBox_Attention";
    static constexpr const char* SomeReceiveKey = "PresentBox_SomeReceive";
    static constexpr const char* SkillTicketKey = "PresentBox_SkillTicket";
    // The filter list's options, in the order of the filter's values.
    static constexpr const char* FilterKeys[] = {"PresentBox_FilterAll", "PresentBox_FilterHeartOther",
                                                 "PresentBox_FilterCardOther"};

    static std::vector<std::shared_ptr<Engine::Asset>> Set();
};

}  // namespace Brevant::UI::PresentBox
