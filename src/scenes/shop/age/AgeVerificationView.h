#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Ref.h"
#include "engine/widgets/TextField.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Shop {

// The birth-date popup's three fields. Only the digits '0' to '9' can be typed into them; their lengths
// are the template's.
class AgeVerificationView : public UI::UIDialogView {
public:
    // The typed character when it is a digit, else 0, which drops it.
    static char32_t DigitsOnly(const std::string& text, std::size_t position, char32_t added);

    std::string Year() const { return textOf(yearText); }
    std::string Month() const { return textOf(monthText); }
    std::string Day() const { return textOf(dayText); }

    Engine::Ref<Engine::TextField> yearText;
    Engine::Ref<Engine::TextField> monthText;
    Engine::Ref<Engine::TextField> dayText;

protected:
    void OnStart() override;

private:
    static std::string textOf(const Engine::Ref<Engine::TextField>& field) { return field ? field->Text() : ""; }
};

}  // namespace Brevant::Scenes::Shop
