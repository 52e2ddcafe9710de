/*
 * Writes a value into a label through a composite format and reads the label's text back.
 */
#include "ui/display/FormatedText.h"

#include "foundation/text/CompositeFormat.h"

namespace Brevant::UI {

// Gives the formatted text, not the value: with the format "No. {0}", setting "5" makes this
// return "No. 5". Without a label it is empty.
std::string FormatedText::Text() const {
    return Label ? Label->Text() : std::string();
}

void FormatedText::SetText(const std::string& value) {
    if (Label) {
        Label->SetText(Solvane::CompositeFormat::Format(format, value));
    }
}

}  // namespace Brevant::UI
