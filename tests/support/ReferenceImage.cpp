/*
 * Checks a picture against a stored PNG, or overwrites that PNG when the environment asks for it.
 * Update mode is decided first, then come a missing reference, the size and the pixels. Each
 * failed comparison saves the actual picture under BREVANT_TEST_PICTURES_DIR and names its path in
 * the message.
 */
#include "ReferenceImage.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace TestSupport {
namespace {

namespace fs = std::filesystem;

bool updatingReferences() {
    const char* value = std::getenv("BREVANT_UPDATE_REFERENCES");
    // The null test has to come first, since a std::string cannot be built from null. Only the
    // exact value "1" switches updating on; "true" does not.
    return value && std::string(value) == "1";
}

bool writePng(const Engine::Texture& picture, const fs::path& path) {
    // An output stream creates the file but not its folders, so without this a reference in a new
    // folder could not be written.
    fs::create_directories(path.parent_path());
    std::vector<uint8_t> png = picture.EncodeToPng();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // False when the file could not be opened, because the stream is then already in a failed
    // state.
    return static_cast<bool>(out);
}

// The first pixel off by more than the tolerance, described; empty when none is.
std::string firstDifference(const Engine::Texture& actual, const Engine::Texture& expected, int tolerance,
                            int& differing) {
    std::string first;
    differing = 0;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            Engine::Color32 a = actual.GetPixel(x, y);
            Engine::Color32 e = expected.GetPixel(x, y);
            // A pixel is judged by its worst channel, alpha included, not by a sum over the
            // channels.
            int worst = std::max(
                {std::abs(a.r - e.r), std::abs(a.g - e.g), std::abs(a.b - e.b), std::abs(a.a - e.a)});
            // The increment runs only for pixels beyond the tolerance, and its old value is 0 just
            // for the first of them, so all are counted but one is described. With tolerance 2,
            // channel values 100 and 102 pass, while 100 and 103 count as a difference.
            if (worst > tolerance && differing++ == 0) {
                std::ostringstream text;
                text << "pixel (" << x << ", " << y << ") is " << int(a.r) << "," << int(a.g) << ","
                     << int(a.b) << "," << int(a.a) << " where the reference has " << int(e.r) << ","
                     << int(e.g) << "," << int(e.b) << "," << int(e.a);
                first = text.str();
            }
        }
    }
    return first;
}

}  // namespace

::testing::AssertionResult MatchesReference(const Engine::Texture& actual, const std::string& referencePath,
                                            int tolerance) {
    fs::path reference = fs::path(BREVANT_TESTS_DIR) / referencePath;
    if (updatingReferences()) {
        return writePng(actual, reference) ? ::testing::AssertionSuccess() << "reference written"
                                           : ::testing::AssertionFailure() << "cannot write " << reference;
    }
    fs::path written = fs::path(BREVANT_TEST_PICTURES_DIR) / referencePath;
    auto expected = Engine::Texture::FromFile(reference);
    if (!expected) {
        writePng(actual, written);
        return ::testing::AssertionFailure()
               << "no reference at " << reference << "; the picture is at " << written
               << " (BREVANT_UPDATE_REFERENCES=1 makes it the reference)";
    }
    // Has to precede the pixel comparison, which loops over the actual picture's size and reads
    // the reference at the same coordinates.
    if (expected->Width() != actual.Width() || expected->Height() != actual.Height()) {
        writePng(actual, written);
        return ::testing::AssertionFailure()
               << "the picture is " << actual.Width() << " x " << actual.Height() << ", the reference "
               << expected->Width() << " x " << expected->Height() << "; the picture is at " << written;
    }
    int differing = 0;
    std::string first = firstDifference(actual, *expected, tolerance, differing);
    if (differing > 0) {
        writePng(actual, written);
        return ::testing::AssertionFailure() << differing << " pixels differ from " << reference << ", first "
                                             << first << "; the picture is at " << written;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace TestSupport
