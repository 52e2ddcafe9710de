#include "engine/text/TextLabel.h"

namespace Engine {

void TextLabel::SetText(std::string_view text) {
    if (text != text_) {
        text_ = text;
        changed();
    }
}

void TextLabel::SetStyle(const TextStyle& style) {
    if (style != style_) {
        style_ = style;
        changed();
    }
}

void TextLabel::SetBox(float width, float height) {
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        // The preferred sizes do not depend on the box.
        layout_.reset();
    }
}

const TextLayout& TextLabel::Layout() {
    if (!layout_) {
        layout_ = TextLayout::Make(text_, style_, width_, height_);
        ++layoutCount_;
    }
    return *layout_;
}

float TextLabel::PreferredWidth() {
    if (!preferredWidth_) {
        preferredWidth_ = TextLayout::PreferredWidth(text_, style_);
    }
    return *preferredWidth_;
}

float TextLabel::PreferredHeight(float width) {
    if (!preferredHeight_ || preferredHeight_->first != width) {
        preferredHeight_.emplace(width, TextLayout::PreferredHeight(text_, style_, width));
    }
    return preferredHeight_->second;
}

void TextLabel::changed() {
    layout_.reset();
    preferredWidth_.reset();
    preferredHeight_.reset();
}

}  // namespace Engine
