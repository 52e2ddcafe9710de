#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/events/PointerHandlers.h"
#include "engine/widgets/Selectable.h"

namespace Engine {

class Graphic;
class TextWidget;

// Which characters a field takes, before its own validator is asked.
enum class FieldContent {
    Standard,       // anything
    IntegerNumber,  // digits, and a minus sign at the start
    DecimalNumber,  // digits, one point, and a minus sign at the start
    Alphanumeric,   // ASCII letters and digits
    Password,       // anything, shown as asterisks
    Pin,            // digits, shown as asterisks
};

// A line of text typed by the player. A click focuses it; while it is focused (and selected: a press
// elsewhere ends the edit) the frame's typed text (the window's text input or injected text) is added
// at the end, character by character, through the content type, the length limit and the validator;
// Backspace takes the last character back and Return ends the edit. There is no composition window and
// no caret to move: typing always goes to the end. ValueChanged tells each change of the text,
// EditEnded the text when an edit ends. A validator that throws refuses the character, and the throw
// is logged.
class TextField : public Selectable, public IPointerClick {
public:
    // Returns the character to add (possibly another), or 0 to refuse it.
    using Validator = std::function<char32_t(const std::string& text, std::size_t position, char32_t added)>;

    Signal<std::string> ValueChanged;
    Signal<std::string> EditEnded;

    const std::string& Text() const { return text_; }
    // Cut to the length limit; the content type and validator are for typing.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    FieldContent ContentType() const { return content_; }
    void SetContentType(FieldContent content);
    // In characters; 0 for no limit.
    int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);
    void SetValidator(Validator validator) { validator_ = std::move(validator); }
    // Where the text is shown, and what shows while it is empty.
    void SetTextDisplay(TextWidget* display);
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return focused_; }
    void Focus();
    void EndEdit();

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void set(std::string_view text, bool notify);
    void type(char32_t character);
    void eraseLast();
    char32_t accepted(char32_t character) const;
    void show();

    std::string text_;
    FieldContent content_ = FieldContent::Standard;
    int limit_ = 0;
    Validator validator_;
    Ref<TextWidget> display_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

}  // namespace Engine
