/*
 * Puts one filter on the three date fields as the view starts, so that only ASCII digits get in; a
 * null field is skipped.
 */
#include "scenes/shop/age/AgeVerificationView.h"

namespace Brevant::Scenes::Shop {

char32_t AgeVerificationView::DigitsOnly(const std::string& /*text*/, std::size_t /*position*/, char32_t added) {
    return added >= U'0' && added <= U'9' ? added : U'\0';
}

void AgeVerificationView::OnStart() {
    for (const Engine::Ref<Engine::TextField>& field : {yearText, monthText, dayText}) {
        if (field) {
            field->SetValidator(DigitsOnly);
        }
    }
}

}  // namespace Brevant::Scenes::Shop
