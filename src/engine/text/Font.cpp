/*
 * Opens a font from a path or from bytes in memory and hands out its faces by pixel size, style
 * and outline width. Both ways in end at openChecked, which opens the font once at the probe size
 * before a caller gets it. At and OutlineAt then fill two maps on demand through openFace, and the
 * glyph lookups and Resolve work on the faces At gives back. The maps own the faces, and callers
 * hold bare pointers.
 */
#include "engine/text/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/text/FontLibrary.h"

namespace Engine {
namespace {

// The size a font is checked at when opened; glyph indices and coverage do not depend on it.
constexpr int kProbeSize = 16;
// Fallbacks are followed this far at most, so that a loop of fallbacks cannot hang a layout.
constexpr int kMaxFallbackDepth = 8;
constexpr const char* kDefaultCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The two low bits carry the style, so each size and style has its own key: 16 bold italic gives
// 16 * 4 + 1 + 2 = 67.
int faceKey(int pixelSize, bool bold, bool italic) {
    return pixelSize * 4 + (bold ? 1 : 0) + (italic ? 2 : 0);
}

std::string describe(const std::string& source, int faceIndex) {
    return source + " (face " + std::to_string(faceIndex) + ")";
}

}  // namespace

Font::Font(std::shared_ptr<FontLibrary> library, std::string source, int faceIndex,
           std::shared_ptr<const std::string> bytes)
    : library_(std::move(library)),
      source_(std::move(source)),
      faceIndex_(faceIndex),
      bytes_(std::move(bytes)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Open(const std::string& path, int faceIndex) {
    auto library = FontLibrary::Acquire();
    if (!library) {
        return nullptr;
    }
    return openChecked(std::shared_ptr<Font>(new Font(std::move(library), path, faceIndex, nullptr)));
}

std::shared_ptr<Font> Font::FromBytes(std::string bytes, int faceIndex, const std::string& name) {
    auto library = FontLibrary::Acquire();
    if (!library) {
        return nullptr;
    }
    auto data = std::make_shared<const std::string>(std::move(bytes));
    return openChecked(std::shared_ptr<Font>(new Font(std::move(library), name, faceIndex, std::move(data))));
}

std::shared_ptr<Font> Font::openChecked(std::shared_ptr<Font> font) {
    if (font->faceIndex_ < 0) {
        Log::Error("Font face index must not be negative: " + describe(font->source_, font->faceIndex_));
        return nullptr;
    }
    if (_TTF_Font* probe = font->openHandle(kProbeSize)) {
        // The probe stays as the plain face at this size, so later At(kProbeSize) calls for the
        // family name and glyph indices find it already open.
        font->faces_.emplace(faceKey(kProbeSize, false, false), std::make_unique<SizedFont>(probe));
        return font;
    }
    Log::Error("Font cannot be read: " + describe(font->source_, font->faceIndex_) + ": " + TTF_GetError());
    return nullptr;
}

std::shared_ptr<Font> Font::OpenCjk() {
    return Open(Settings::GetOr(kCjkFontSetting, kDefaultCjkFont), Settings::GetInt(kCjkFaceSetting, 0));
}

void Font::Register(const std::string& resourcePath, const std::string& filePath, int faceIndex) {
    Resources::Register(resourcePath, [filePath, faceIndex] { return Open(filePath, faceIndex); });
}

void Font::RegisterCjk() {
    // The settings are read when the font is first loaded, so an override made before then counts.
    Resources::Register(kCjkResourcePath, [] { return OpenCjk(); });
}

std::shared_ptr<Font> Font::LoadCjk() {
    if (!Resources::Exists(kCjkResourcePath)) {
        RegisterCjk();
    }
    return Resources::Load<Font>(kCjkResourcePath);
}

// Null bytes_ means source_ is a path to open; otherwise source_ is only a label.
_TTF_Font* Font::openHandle(int pixelSize) const {
    if (!bytes_) {
        return TTF_OpenFontIndex(source_.c_str(), pixelSize, faceIndex_);
    }
    // The stream reads bytes_ in place, so the bytes must outlive each face opened from them;
    // bytes_ is declared before the face maps and is therefore destroyed after them.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes_->data(), static_cast<int>(bytes_->size()));
    // The 1 makes SDL_ttf close the stream, on failure too, so it is not closed here.
    return stream ? TTF_OpenFontIndexRW(stream, 1, pixelSize, faceIndex_) : nullptr;
}

std::string Font::FamilyName() {
    SizedFont* probe = At(kProbeSize);
    const char* name = probe ? TTF_FontFaceFamilyName(probe->Native()) : nullptr;
    return name ? name : "";
}

SizedFont* Font::At(int pixelSize, bool bold, bool italic) {
    // Clamped before the key is made, so sizes 1024 and 5000 share one face under key 4096.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto [it, added] = faces_.try_emplace(faceKey(pixelSize, bold, italic));
    if (added) {
        // Kept empty when it cannot be opened, so that such a face is reported once and not tried again.
        it->second = openFace(pixelSize, bold, italic, 0);
    }
    return it->second.get();
}

SizedFont* Font::OutlineAt(int pixelSize, bool bold, bool italic, int outlineWidth) {
    if (outlineWidth < 1) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // The width fills the low 32 bits and the face key sits above it, so plain size 16 at widths 1
    // and 2 has keys (64 << 32) | 1 and (64 << 32) | 2.
    const uint64_t key =
        (static_cast<uint64_t>(faceKey(pixelSize, bold, italic)) << 32) | static_cast<uint32_t>(outlineWidth);
    auto [it, added] = outlines_.try_emplace(key);
    if (added) {
        it->second = openFace(pixelSize, bold, italic, outlineWidth);
    }
    return it->second.get();
}

std::unique_ptr<SizedFont> Font::openFace(int pixelSize, bool bold, bool italic, int outlineWidth) const {
    _TTF_Font* handle = openHandle(pixelSize);
    if (!handle) {
        Log::Error("Font cannot be opened at size " + std::to_string(pixelSize) + ": " +
                   describe(source_, faceIndex_) + ": " + TTF_GetError());
        return nullptr;
    }
    // Styles are set once per face: changing a face's style empties the library's glyph cache.
    TTF_SetFontStyle(handle, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    if (outlineWidth > 0) {
        TTF_SetFontOutline(handle, outlineWidth);
    }
    return std::make_unique<SizedFont>(handle);
}

bool Font::HasGlyph(char32_t codePoint) {
    return GlyphIndex(codePoint) != 0;
}

// Index 0 is the font's missing glyph, and is also the answer when the probe face cannot be
// opened.
uint32_t Font::GlyphIndex(char32_t codePoint) {
    SizedFont* probe = At(kProbeSize);
    return probe ? probe->Glyph(codePoint).index : 0;
}

ResolvedGlyph Font::Resolve(char32_t codePoint, int pixelSize, bool bold, bool italic) {
    SizedFont* own = At(pixelSize, bold, italic);
    if (!own) {
        return {};
    }
    ResolvedGlyph found{this, own, &own->Glyph(codePoint)};
    Font* candidate = fallback_.get();
    // The walk goes on only while the glyph is still the missing one, so a font that has the
    // character never asks its fallbacks. A fallback whose face cannot be opened is passed over
    // and its own fallback tried next; if eight bring nothing, found still holds this font's
    // missing glyph.
    for (int depth = 0; found.metrics->index == 0 && candidate && depth < kMaxFallbackDepth; ++depth) {
        if (SizedFont* face = candidate->At(pixelSize, bold, italic); face && face->HasGlyph(codePoint)) {
            found = {candidate, face, &face->Glyph(codePoint)};
        }
        candidate = candidate->fallback_.get();
    }
    return found;
}

}  // namespace Engine
