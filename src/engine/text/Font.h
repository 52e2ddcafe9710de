#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/text/SizedFont.h"

namespace Engine {

class Font;
class FontLibrary;

// Which face draws a character: its font, that font's face at the size and style, and the glyph.
struct ResolvedGlyph {
    Font* font = nullptr;
    SizedFont* face = nullptr;
    const GlyphMetrics* metrics = nullptr;
};

// A face of a TrueType or OpenType font file (a collection holds several, picked by index), opened at
// each pixel size and style on first use. A font may name a fallback for the characters it has no glyph
// for, as a Latin face leans on a Japanese one. A font is used from one thread at a time.
class Font : public Asset, public std::enable_shared_from_this<Font> {
public:
    // Sizes outside this range are drawn at its nearest end: far larger ones overflow the library's
    // fixed-point sizes, and every size asked for keeps a face open.
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 1024;
    // The setting naming the file of the Japanese face, and the one naming its index in that file.
    static constexpr const char* kCjkFontSetting = "text.cjk_font";
    static constexpr const char* kCjkFaceSetting = "text.cjk_font_face";
    static constexpr const char* kCjkResourcePath = "Fonts/CJK";

    // None, with a logged error naming the file, when it is missing, unreadable, not a font or has no
    // such face.
    static std::shared_ptr<Font> Open(const std::string& path, int faceIndex = 0);
    // The same from the bytes of a font file; `name` stands for the file in messages.
    static std::shared_ptr<Font> FromBytes(std::string bytes, int faceIndex, const std::string& name);
    // The face the settings name for Japanese text.
    static std::shared_ptr<Font> OpenCjk();

    // A font registered with the resources opens on its first load.
    static void Register(const std::string& resourcePath, const std::string& filePath, int faceIndex);
    static void RegisterCjk();
    // The resource of the Japanese face, registered on first use: every caller shares one font.
    static std::shared_ptr<Font> LoadCjk();
    // What a text whose style names no font is set in: the application's default font, which is the
    // Japanese face the settings name, so that any label the game places reads without a font of its own.
    static std::shared_ptr<Font> Default() { return LoadCjk(); }

    ~Font() override;

    // The file, or the name given with the bytes.
    const std::string& Source() const { return source_; }
    int FaceIndex() const { return faceIndex_; }
    std::string FamilyName();

    const std::shared_ptr<Font>& Fallback() const { return fallback_; }
    void SetFallback(std::shared_ptr<Font> fallback) { fallback_ = std::move(fallback); }

    // The face at a size (clamped to the range above) and style; none, with a logged error, when it
    // cannot be opened. Stays valid as long as the font.
    SizedFont* At(int pixelSize, bool bold = false, bool italic = false);
    // The same face drawn as an outline `outlineWidth` pixels wide around each glyph, for pictures of
    // outlines only: the library widens the line and glyph metrics of such a face by the outline, so a
    // layout measures with At. None for a width below 1, or, with a logged error, when it cannot be
    // opened. Stays valid as long as the font.
    SizedFont* OutlineAt(int pixelSize, bool bold, bool italic, int outlineWidth);

    bool HasGlyph(char32_t codePoint);
    uint32_t GlyphIndex(char32_t codePoint);
    // This font's glyph, or the first fallback's that has one for the character; this font's missing
    // glyph when none has. Nothing when this font's face cannot be opened at the size.
    ResolvedGlyph Resolve(char32_t codePoint, int pixelSize, bool bold, bool italic);

private:
    Font(std::shared_ptr<FontLibrary> library, std::string source, int faceIndex,
         std::shared_ptr<const std::string> bytes);
    static std::shared_ptr<Font> openChecked(std::shared_ptr<Font> font);
    _TTF_Font* openHandle(int pixelSize) const;
    std::unique_ptr<SizedFont> openFace(int pixelSize, bool bold, bool italic, int outlineWidth) const;

    std::shared_ptr<FontLibrary> library_;  // declared first, so it ends after the faces close
    std::string source_;
    int faceIndex_;
    std::shared_ptr<const std::string> bytes_;  // the library reads a face's data from here as it goes
    std::unordered_map<int, std::unique_ptr<SizedFont>> faces_;
    std::unordered_map<uint64_t, std::unique_ptr<SizedFont>> outlines_;
    std::shared_ptr<Font> fallback_;
};

}  // namespace Engine
