#pragma once

#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/text/Utf8.h"
#include "support/EngineFixture.h"

namespace TextTesting {

inline const std::string kLatinFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const std::string kCjkFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// Both fonts opened in the test's own session; Latin text is set in DejaVu Sans and Japanese in Noto Sans
// CJK JP. Measurements compare one layout with another rather than with pixel counts of a font.
class TextFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        latin = Engine::Font::Open(kLatinFontPath);
        cjk = Engine::Font::Open(kCjkFontPath, 0);
        ASSERT_TRUE(latin && cjk) << "the test fonts are installed by fonts-dejavu-core and fonts-noto-cjk";
    }
    void TearDown() override {
        latin.reset();
        cjk.reset();
        EngineFixture::TearDown();
    }

    static Engine::TextStyle StyleOf(std::shared_ptr<Engine::Font> font, int size = 20) {
        Engine::TextStyle style;
        style.font = std::move(font);
        style.size = size;
        return style;
    }

    std::shared_ptr<Engine::Font> latin;
    std::shared_ptr<Engine::Font> cjk;
};

// Each line's characters as UTF-8.
inline std::vector<std::string> LineTexts(const Engine::TextLayout& layout) {
    std::vector<std::string> texts;
    for (const Engine::TextLine& line : layout.Lines()) {
        std::string text;
        for (const Engine::PlacedGlyph& glyph : layout.GlyphsOf(line)) {
            Engine::AppendUtf8(text, glyph.codePoint);
        }
        texts.push_back(text);
    }
    return texts;
}

}  // namespace TextTesting
