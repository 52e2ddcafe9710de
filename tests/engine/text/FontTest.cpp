/*
 * Opens fonts from files, from bytes and from settings, and checks their metrics, kerning, glyph
 * coverage and lifetime. Most tests measure with the fixture's latin and cjk fonts, by asking a
 * font for a pixel size and the result for glyphs. Many expected values come from relations, such
 * as twice the size giving about twice the advance, from the font library itself or from a second
 * font opened on the same file.
 */
#include "engine/text/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/text/TextFixture.h"
#include "engine/text/TextLayout.h"
#include "support/LogCapture.h"
#include "support/SettingOverrides.h"
#include "support/TempDir.h"
#include "support/allocation/AllocationMeter.h"

namespace {
namespace FontTests {

using Engine::Font;
using TextTesting::kCjkFontPath;
using TextTesting::kLatinFontPath;

std::string readFile(const std::string& path) {
    // Binary mode keeps the bytes unchanged, and the stream buffer iterators skip no whitespace. A
    // file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FontTest : public TextTesting::TextFixture {};

TEST_F(FontTest, AFontThatCannotBeReadGivesNoFontAndAnErrorNamingIt) {
    TestSupport::TempDir dir;
    const std::string notAFont = (dir / "notes.ttf").string();
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the font is opened.
    std::ofstream(notAFont) << "plain text, not a font";
    const std::string missing = (dir / "missing.ttf").string();
    struct Case {
        std::string path;
        int face;
    };
    for (const Case& c :
         {Case{missing, 0}, Case{notAFont, 0}, Case{kLatinFontPath, 3}, Case{kLatinFontPath, -1}}) {
        // A new capture for each case, so the count of one error does not include the cases
        // before.
        TestSupport::LogCapture log;
        EXPECT_FALSE(Font::Open(c.path, c.face)) << c.path;
        ASSERT_EQ(log.Errors().size(), 1u) << c.path;
        EXPECT_NE(log.Errors()[0].find(c.path), std::string::npos) << log.Errors()[0];
    }
    TestSupport::LogCapture log;
    EXPECT_FALSE(Font::FromBytes("garbage", 0, "bundled.ttf"));
    EXPECT_EQ(log.Count("bundled.ttf"), 1u);
}

TEST_F(FontTest, MetricsAtEachSize) {
    Engine::SizedFont* small = latin->At(20);
    Engine::SizedFont* large = latin->At(40);
    ASSERT_TRUE(small && large);
    EXPECT_EQ(latin->At(20), small);
    EXPECT_GT(small->Ascent(), 0);
    EXPECT_LT(small->Descent(), 0);
    EXPECT_GE(small->LineHeight(), small->Ascent() - small->Descent());
    // The margin of 2 leaves room for each size being rounded to pixels on its own.
    EXPECT_NEAR(large->Glyph(U'M').advance, 2 * small->Glyph(U'M').advance, 2);
    EXPECT_NEAR(large->LineHeight(), 2 * small->LineHeight(), 2);
    // DejaVu Sans kerns "AV" closer; glyphs of different faces are not kerned.
    EXPECT_LT(large->Kerning(U'A', U'V'), 0);
    EXPECT_EQ(large->Kerning(U'A', U'日'), 0);
    // Sizes out of range are clamped, and the equal pointers show that a clamped size shares the
    // entry of the limit.
    EXPECT_EQ(latin->At(0), latin->At(Font::kMinPixelSize));
    EXPECT_EQ(latin->At(1 << 30), latin->At(Font::kMaxPixelSize));
}

// Every printable ASCII pair gives the library's kerning, and once the glyphs were measured and one pair
// was asked the others take no new storage, as a score counting up meets new digit pairs for a long while.
TEST_F(FontTest, AsciiKerningIsTheLibrarysAndTakesNoStorageAfterTheFirstPair) {
    Engine::SizedFont* face = latin->At(32);
    ASSERT_TRUE(face);
    // Measures the glyphs beforehand, so storage they need is not counted against the pairs. The
    // range 0x20 to 0x7F holds 96 characters, giving 9216 pairs below.
    for (char32_t c = U' '; c < 0x80; ++c) {
        face->Glyph(c);
    }
    face->Kerning(U'A', U'V');
    std::size_t allocations = 0;
    int kerned = 0;
    for (char32_t before = U' '; before < 0x80; ++before) {
        for (char32_t after = U' '; after < 0x80; ++after) {
            // Made just before the call and read just after, so allocations by the comparison
            // below do not count.
            const TestSupport::AllocationMeter meter;
            const int kerning = face->Kerning(before, after);
            allocations += meter.Allocations();
            ASSERT_EQ(kerning, TTF_GetFontKerningSizeGlyphs32(face->Native(), before, after))
                << static_cast<char>(before) << static_cast<char>(after);
            kerned += kerning != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(allocations, 0u);
    // Guards against a match of nothing but zeros.
    EXPECT_GT(kerned, 0);
}

TEST_F(FontTest, GlyphCoverageAndIndices) {
    EXPECT_TRUE(latin->HasGlyph(U'A'));
    EXPECT_FALSE(latin->HasGlyph(U'日'));
    EXPECT_TRUE(cjk->HasGlyph(U'日'));
    EXPECT_TRUE(cjk->HasGlyph(U'\U00020BB7'));
    EXPECT_NE(latin->GlyphIndex(U'A'), latin->GlyphIndex(U'B'));
    // Glyph index 0 is the font format's missing glyph.
    EXPECT_EQ(latin->GlyphIndex(U'日'), 0u);
    EXPECT_EQ(cjk->FamilyName(), "Noto Sans CJK JP");
    EXPECT_EQ(latin->FamilyName(), "DejaVu Sans");
}

TEST_F(FontTest, AFontFromBytesMeasuresAsTheFile) {
    // The string read here is gone after this statement, though glyphs are measured later, so the
    // font must hold the bytes itself.
    std::shared_ptr<Font> fromBytes = Font::FromBytes(readFile(kLatinFontPath), 0, "DejaVuSans.ttf");
    ASSERT_TRUE(fromBytes);
    EXPECT_EQ(fromBytes->At(30)->Glyph(U'g').advance, latin->At(30)->Glyph(U'g').advance);
    EXPECT_EQ(fromBytes->At(30, true)->LineHeight(), latin->At(30, true)->LineHeight());
    EXPECT_EQ(fromBytes->GlyphIndex(U'g'), latin->GlyphIndex(U'g'));
}

TEST_F(FontTest, TheJapaneseFaceIsNamedBySettingsAndRegisteredAsAResource) {
    TestSupport::SettingOverrides settings;
    std::shared_ptr<Font> configured = Font::OpenCjk();
    ASSERT_TRUE(configured);
    EXPECT_EQ(configured->Source(), kCjkFontPath);
    EXPECT_EQ(configured->FaceIndex(), 0);

    Font::RegisterCjk();
    auto registered = Engine::Resources::Load<Font>(Font::kCjkResourcePath);
    ASSERT_TRUE(registered);
    EXPECT_EQ(Engine::Resources::Load<Font>(Font::kCjkResourcePath), registered);
    EXPECT_EQ(registered->Name(), "CJK");
    EXPECT_EQ(Font::LoadCjk(), registered) << "a registered face is shared, not opened again";
    // Takes the face out of the registry, so the next load has to open it itself.
    Engine::Resources::Unregister(Font::kCjkResourcePath);
    EXPECT_EQ(Font::LoadCjk()->Source(), kCjkFontPath) << "the first load registers it";
    EXPECT_TRUE(Engine::Resources::Exists(Font::kCjkResourcePath));
    Engine::Resources::Unregister(Font::kCjkResourcePath);

    // Another face of the same collection, and a file that is not there.
    settings.Set(Font::kCjkFaceSetting, "1");
    EXPECT_EQ(Font::OpenCjk()->FamilyName(), "Noto Sans CJK KR");
    settings.Set(Font::kCjkFontSetting, "/no/such/font.ttc");
    TestSupport::LogCapture log;
    EXPECT_FALSE(Font::OpenCjk());
    EXPECT_EQ(log.Count("/no/such/font.ttc"), 1u);
}

// A font kept past the end of its session (as the resources registry may keep one) still works, and
// closes its faces before the font library is shut down.
TEST_F(FontTest, AFontOutlivesItsSession) {
    std::shared_ptr<Font> kept = latin;
    const int advance = kept->At(20)->Glyph(U'x').advance;
    latin.reset();
    cjk.reset();
    RestartSession();
    // Size 24 was not asked for in this test before the restart, so the kept font must still be
    // able to provide a new size.
    EXPECT_GT(kept->At(24)->Glyph(U'x').advance, advance);
    std::shared_ptr<Font> fresh = Font::Open(kLatinFontPath);
    ASSERT_TRUE(fresh);
    // Closing the old font must leave the fresh one usable.
    kept.reset();
    EXPECT_EQ(fresh->At(20)->Glyph(U'x').advance, advance);
}

TEST_F(FontTest, FontsAndLayoutNeedNoVideo) {
    const auto layout = Engine::TextLayout::Make("日本語 text", StyleOf(cjk), 500, 100);
    // Three Japanese characters, a space and four letters make 8: the space counts as a glyph.
    EXPECT_EQ(layout.Glyphs().size(), 8u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace FontTests
}  // namespace
