/*
 * Shows one transaction in a row of the recycled history list. A new number reaches
 * OnChangeNumber, whose callback looks up the record and calls UpdateDisplay on the same row.
 */
#include "scenes/shop/passbook/ScrollListItemPassbook.h"

#include <optional>
#include <string>

#include "foundation/extensions/IntExtension.h"
#include "foundation/time/DateTime.h"

namespace Brevant::Scenes::Shop {
namespace {

void write(const Engine::Ref<Engine::TextWidget>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

void ScrollListItemPassbook::UpdateDisplay(const QuentaGameLib::Transaction& transaction) {
    // The offset is applied on reading: the time comes out on the device's clock.
    const std::optional<Solvane::DateTime> at = Solvane::DateTime::TryParseExact(transaction.getDate(), DateFormat);
    // For example, 2024-01-05T09:30:00+09:00 shows as 2024/01/05 and 09:30 on a device at +09:00.
    // Blanks are written on failure because a reused row would otherwise keep the previous
    // record's date.
    write(date, at ? at->ToString(ShownDateFormat) : std::string());
    write(time, at ? at->ToString(ShownTimeFormat) : std::string());
    write(reason, transaction.getReason());
    write(charge, Extensions::IntExtension::ToSignedString(transaction.getCharge()));
    write(free, Extensions::IntExtension::ToSignedString(transaction.getFree()));
}

void ScrollListItemPassbook::OnChangeNumber(int number) {
    // Before the view has set the callback, a number changes nothing.
    if (OnUpdateNumber) {
        OnUpdateNumber(number, *this);
    }
}

void ScrollListItemPassbook::OnDestroy() {
    OnUpdateNumber = nullptr;
    UI::ScrollListItemBase::OnDestroy();
}

}  // namespace Brevant::Scenes::Shop
