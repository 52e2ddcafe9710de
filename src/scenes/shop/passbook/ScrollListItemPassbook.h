#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "platform/quenta/TransactionHistory.h"
#include "ui/list/ScrollListItemBase.h"

namespace Brevant::Scenes::Shop {

// One jewel movement of the history: its day and time on the device's clock, its reason, and the change
// of the paid and the free jewels with their signs.
class ScrollListItemPassbook : public UI::ScrollListItemBase {
public:
    static constexpr const char* DateFormat = "yyyy-MM-ddTHH:mm:sszzz";
    static constexpr const char* ShownDateFormat = "yyyy/MM/dd";
    static constexpr const char* ShownTimeFormat = "HH:mm";

    // A date that does not read leaves the day and the time blank.
    void UpdateDisplay(const QuentaGameLib::Transaction& transaction);
    // The list's number-changed notification: hands the row to OnUpdateNumber.
    void OnChangeNumber(int number);

    Engine::Ref<Engine::TextWidget> date;
    Engine::Ref<Engine::TextWidget> time;
    Engine::Ref<Engine::TextWidget> charge;
    Engine::Ref<Engine::TextWidget> free;
    Engine::Ref<Engine::TextWidget> reason;
    std::function<void(int, ScrollListItemPassbook&)> OnUpdateNumber;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::Scenes::Shop
