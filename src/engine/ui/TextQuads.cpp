#include "engine/ui/TextQuads.h"

#include "engine/core/Session.h"

namespace Engine {
namespace {

struct TextQuadSource {
    TextQuads::Source source;
};

}  // namespace

void TextQuads::SetSource(Source source) {
    Session::Current().Get<TextQuadSource>().source = std::move(source);
}

void TextQuads::Build(const TextLayout& layout, std::vector<GlyphQuad>& quads) {
    const Source& source = Session::Current().Get<TextQuadSource>().source;
    if (source) {
        source(layout, quads);
    }
}

}  // namespace Engine
