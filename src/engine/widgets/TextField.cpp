/*
 * Holds a UTF-8 string that grows and shrinks at its end from the typed characters of each frame
 * while the field is focused. OnUpdate sends each character to type or eraseLast; type asks
 * accepted first, and both hand the whole new text to set, which stores, shows and emits it.
 * Lengths are counted in decoded code points, not bytes. Focus is tied to the pointer events'
 * selected object: when the selection moves away, the next update ends the edit.
 */
#include "engine/widgets/TextField.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/events/PointerEvents.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/TextWidget.h"

namespace Engine {
namespace {

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool isAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

}  // namespace

void TextField::SetText(std::string_view text) {
    set(text, true);
}

void TextField::SetTextWithoutNotify(std::string_view text) {
    set(text, false);
}

void TextField::set(std::string_view text, bool notify) {
    std::u32string characters = DecodeUtf8(text);
    // Cutting the decoded form cannot split a multi-byte character: a limit of 3 keeps all of a
    // three-letter text that takes six bytes.
    if (limit_ > 0 && characters.size() > static_cast<size_t>(limit_)) {
        characters.resize(static_cast<size_t>(limit_));
    }
    std::string kept = EncodeUtf8(characters);
    // Compared after the cut, so a text that differs only beyond the limit raises no signal.
    if (kept == text_) {
        return;
    }
    text_ = std::move(kept);
    show();
    if (notify) {
        ValueChanged.Emit(text_);
    }
}

void TextField::SetContentType(FieldContent content) {
    content_ = content;
    show();
}

void TextField::SetCharacterLimit(int limit) {
    limit_ = std::max(0, limit);
    // Trims the present text, with a signal if it got shorter. Passing text_ to its own setter
    // works because set decodes it into a separate buffer before replacing it.
    SetText(text_);
}

void TextField::SetTextDisplay(TextWidget* display) {
    display_ = display;
    show();
}

void TextField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    show();
}

void TextField::show() {
    if (TextWidget* display = display_.Get()) {
        bool hidden = content_ == FieldContent::Password || content_ == FieldContent::Pin;
        // One asterisk for each code point, so a two-byte letter does not show as two.
        display->SetText(hidden ? std::string(DecodeUtf8(text_).size(), '*') : text_);
    }
    if (Graphic* placeholder = placeholder_.Get()) {
        placeholder->SetEnabled(text_.empty());
    }
}

void TextField::Focus() {
    if (IsInteractable() && !focused_) {
        focused_ = true;
        // OnUpdate compares the selection with this object; without this call it would end the
        // edit at once.
        PointerEvents::SetSelected(GetSceneObject());
    }
}

void TextField::EndEdit() {
    if (!focused_) {
        return;
    }
    // Cleared before the signal, so a listener that calls EndEdit again returns early instead of
    // emitting twice.
    focused_ = false;
    EditEnded.Emit(text_);
}

void TextField::OnPointerClick(PointerEventData& /*data*/) {
    Focus();
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

// Returns the character to append, or 0 to refuse it. The limit and content type are checked
// before the validator is asked, and a replacement the validator returns is not checked against
// the content type again.
char32_t TextField::accepted(char32_t c) const {
    std::u32string characters = DecodeUtf8(text_);
    size_t position = characters.size();
    if (limit_ > 0 && position >= static_cast<size_t>(limit_)) {
        return 0;
    }
    switch (content_) {
        case FieldContent::Standard:
        case FieldContent::Password:
            break;
        case FieldContent::IntegerNumber:
            if (!isDigit(c) && !(c == U'-' && position == 0)) {
                return 0;
            }
            break;
        case FieldContent::DecimalNumber:
            // "-1.5" can be typed in full; a second point or a later minus sign is refused.
            if (!isDigit(c) && !(c == U'-' && position == 0) &&
                !(c == U'.' && characters.find(U'.') == std::u32string::npos)) {
                return 0;
            }
            break;
        case FieldContent::Alphanumeric:
            if (!isDigit(c) && !isAsciiLetter(c)) {
                return 0;
            }
            break;
        case FieldContent::Pin:
            if (!isDigit(c)) {
                return 0;
            }
            break;
    }
    if (!validator_) {
        return c;
    }
    try {
        return validator_(text_, position, c);
    } catch (const std::exception& e) {
        Log::Error(std::string("A text field's validator failed; the character is refused: ") + e.what());
    } catch (...) {
        Log::Error("A text field's validator failed; the character is refused");
    }
    return 0;
}

void TextField::type(char32_t character) {
    if (char32_t kept = accepted(character)) {
        std::string text = text_;
        AppendUtf8(text, kept);
        set(text, true);
    }
}

void TextField::eraseLast() {
    // Removes a whole code point, as dropping one byte could leave broken UTF-8. An accent stored
    // as its own code point goes before its letter.
    std::u32string characters = DecodeUtf8(text_);
    if (!characters.empty()) {
        characters.pop_back();
        set(EncodeUtf8(characters), true);
    }
}

void TextField::OnUpdate() {
    if (!focused_) {
        return;
    }
    // Checked before the input is read, so text typed after the selection moved elsewhere does not
    // land here.
    if (PointerEvents::Selected() != GetSceneObject() || !IsInteractable()) {
        EndEdit();
        return;
    }
    for (char32_t c : DecodeUtf8(Input::InputString())) {
        // The rest of the frame's text is dropped: "ab", a line break and "cd" add only "ab".
        if (c == U'\n' || c == U'\r') {
            EndEdit();
            return;
        }
        // Other control characters, such as a tab, match neither branch and are ignored.
        if (c == U'\b') {
            eraseLast();
        } else if (c >= 0x20) {
            type(c);
        }
    }
    if (Input::KeyWentDown(Key::Backspace)) {
        eraseLast();
    }
    // A line break in the text has already returned above, so this serves a Return key that comes
    // without one.
    if (Input::KeyWentDown(Key::Return)) {
        EndEdit();
    }
}

}  // namespace Engine
