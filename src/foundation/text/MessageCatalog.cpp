/*
 * Turns the bytes of an MO file into a table of views and answers singular and plural lookups from
 * it. FromMo and FromFile check the size, place the bytes in a shared string and hand it to parse,
 * which checks the tables through MoReader before it builds entries. Keys and texts point into
 * that string, so the catalog has to hold it as long as its entries; copies of a catalog share it.
 * Format errors found on the way are rethrown by both entry points with a prefix saying that the
 * catalog is damaged.
 */
#include "foundation/text/MessageCatalog.h"

#include <fstream>
#include <utility>

#include "foundation/text/MoFormatError.h"

namespace Solvane::Localize {
namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kSwappedMagic = 0xde120495;
// Seven 32-bit words; the last one parse reads starts at byte 24.
constexpr size_t kHeaderSize = 28;

// Reads the 32-bit words of an MO file in the byte order its magic number gives, refusing any read
// outside the file.
class MoReader {
public:
    explicit MoReader(std::string_view bytes) : bytes_(bytes) {
        // This has to come before the magic number is read, because the private word() does no
        // bounds check of its own.
        if (bytes.size() < kHeaderSize) {
            throw MoFormatError("file of " + std::to_string(bytes.size()) +
                                " bytes is shorter than its header");
        }
        uint32_t magic = word(0, false);
        if (magic != kMagic && magic != kSwappedMagic) {
            throw MoFormatError("no MO magic number");
        }
        // The magic was read as little-endian, so a big-endian file shows it with its bytes
        // reversed; later reads through Word() follow this flag.
        swapped_ = magic == kSwappedMagic;
    }

    uint32_t Word(uint64_t offset) const {
        // The sum is done in 64 bits: an offset near the top of the 32-bit range stays large after
        // adding 4 instead of wrapping to a small, seemingly valid one.
        if (offset + 4 > bytes_.size()) {
            throw MoFormatError("word at " + std::to_string(offset) + " lies outside the file");
        }
        return word(static_cast<size_t>(offset), swapped_);
    }

    // The string whose length and offset stand at the given descriptor position.
    std::string_view String(uint64_t descriptor) const {
        uint64_t length = Word(descriptor);
        uint64_t offset = Word(descriptor + 4);
        // The first test keeps the subtraction from going below zero. In a file of 100 bytes,
        // offset 90 allows a length of 10 and refuses 11; offset 100 with length 0 is a valid
        // empty string.
        if (offset > bytes_.size() || length > bytes_.size() - offset) {
            throw MoFormatError("string of " + std::to_string(length) + " bytes at " +
                                std::to_string(offset) + " runs past the end of the file");
        }
        return bytes_.substr(static_cast<size_t>(offset), static_cast<size_t>(length));
    }

    // Refuses a table of count entries of entrySize bytes at offset that does not lie inside the file.
    void CheckTable(uint64_t offset, uint64_t count, uint64_t entrySize, const char* what) const {
        // Dividing the remaining room avoids a product that could overflow. With 100 bytes, offset
        // 28 and entries of 8 bytes, 72 / 8 = 9 entries fit and a count of 10 is refused.
        if (offset > bytes_.size() || count > (bytes_.size() - offset) / entrySize) {
            throw MoFormatError(std::string(what) + " of " + std::to_string(count) + " entries at " +
                                std::to_string(offset) + " runs past the end of the file");
        }
    }

private:
    uint32_t word(size_t offset, bool swapped) const {
        auto byte = [&](size_t i) {
            // Without the step through unsigned char, a byte of 0x80 or more could be
            // sign-extended where char is signed and would spoil the higher bits of the word.
            return static_cast<uint32_t>(static_cast<unsigned char>(bytes_[offset + i]));
        };
        return swapped ? (byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3))
                       : (byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0));
    }

    std::string_view bytes_;
    bool swapped_ = false;
};

// The form at index among the NUL-separated forms of a translation; absent past the last one.
std::optional<std::string_view> formAt(std::string_view forms, size_t index) {
    // Each round drops one form and its separator: for "a\0b\0c" and index 1, "a" goes and "b" is
    // returned. An empty form counts as present.
    for (; index > 0; --index) {
        size_t end = forms.find('\0');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        forms.remove_prefix(end + 1);
    }
    return forms.substr(0, forms.find('\0'));
}

void checkSize(uint64_t size) {
    if (size > MessageCatalog::kMaxFileBytes) {
        throw MoFormatError("file of " + std::to_string(size) + " bytes is larger than the limit of " +
                            std::to_string(MessageCatalog::kMaxFileBytes));
    }
}

// The "Plural-Forms:" line of the catalog header, if there is one.
std::optional<std::string_view> pluralFormsLine(std::string_view header) {
    constexpr std::string_view kName = "Plural-Forms:";
    size_t start = 0;
    while (start < header.size()) {
        size_t end = header.find('\n', start);
        // A last line without a newline passes npos on as its length, which substr cuts to the end
        // of the header.
        std::string_view line = header.substr(start, end == std::string_view::npos ? end : end - start);
        if (line.substr(0, kName.size()) == kName) {
            return line.substr(kName.size());
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace

MessageCatalog MessageCatalog::FromMo(std::string_view bytes) {
    try {
        // The size is checked before the bytes are copied, so an oversized input costs no second
        // buffer.
        checkSize(bytes.size());
        return parse(std::make_shared<const std::string>(bytes));
    } catch (const MoFormatError& error) {
        throw MoFormatError(std::string("damaged message catalog: ") + error.what());
    }
}

MessageCatalog MessageCatalog::parse(std::shared_ptr<const std::string> file) {
    const std::string_view bytes = *file;
    MoReader reader(bytes);
    uint32_t revision = reader.Word(4);
    // The upper 16 bits hold the major revision, of which 0 and 1 are accepted; the minor one in
    // the lower bits is ignored.
    if ((revision >> 16) > 1) {
        throw MoFormatError("unknown major revision " + std::to_string(revision >> 16));
    }
    uint64_t count = reader.Word(8);
    uint64_t originals = reader.Word(12);
    uint64_t translations = reader.Word(16);
    reader.CheckTable(originals, count, 8, "table of originals");
    reader.CheckTable(translations, count, 8, "table of translations");
    // The hash table must fit the file although it is not used: lookups go through the catalog's
    // own map.
    reader.CheckTable(reader.Word(24), reader.Word(20), 4, "hash table");

    MessageCatalog catalog;
    // Moving the pointer leaves the string where it is, so the views already taken from it stay
    // valid.
    catalog.bytes_ = std::move(file);
    // The table checks above have bounded count by the file size: at 4 MiB and 8 bytes an entry,
    // at most 524288.
    catalog.entries_.reserve(static_cast<size_t>(count));
    bool headerRead = false;
    for (uint64_t i = 0; i < count; ++i) {
        std::string_view original = reader.String(originals + i * 8);
        std::string_view translation = reader.String(translations + i * 8);
        // A plural entry's original is "singular\0plural"; lookups go by the singular.
        std::string_view key = original.substr(0, original.find('\0'));
        if (key.empty()) {
            // The header is read once: copies of it would make the reader scan one large text again
            // and again.
            if (auto line = headerRead ? std::nullopt : pluralFormsLine(translation)) {
                try {
                    // A plural rule that cannot be read refuses the whole catalog, and the
                    // conversion below lets it reach the caller as the same error type as other
                    // damage.
                    catalog.rule_ = PluralRule::FromHeader(*line);
                } catch (const std::invalid_argument& error) {
                    throw MoFormatError(error.what());
                }
            }
            headerRead = true;
            continue;
        }
        // An empty translation gets no entry, so its label is answered as if it were not in the
        // catalog. Of entries with the same key the first stays, since emplace does not replace.
        if (!translation.empty()) {
            catalog.entries_.emplace(key, Entry{translation, translation.substr(0, translation.find('\0'))});
        }
    }
    return catalog;
}

MessageCatalog MessageCatalog::FromFile(const std::filesystem::path& path) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    // On an error file_size returns the largest value of its type, so the error is tested before
    // size is used.
    if (error || !in) {
        throw std::runtime_error("message catalog cannot be read: " + path.string());
    }
    try {
        // Checked before the buffer is allocated, so the file's size cannot force a huge
        // allocation.
        checkSize(size);
        std::string bytes(static_cast<size_t>(size), '\0');
        // A file that has become shorter since its size was taken fails here. An empty file
        // passes, and MoReader then refuses it for lacking a header.
        if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            throw std::runtime_error("message catalog cannot be read: " + path.string());
        }
        return parse(std::make_shared<const std::string>(std::move(bytes)));
    } catch (const MoFormatError& error) {
        throw MoFormatError("damaged message catalog " + path.string() + ": " + error.what());
    }
}

const MessageCatalog::Entry* MessageCatalog::find(std::string_view label) const {
    auto it = entries_.find(label);
    return it == entries_.end() ? nullptr : &it->second;
}

std::string MessageCatalog::GetString(std::string_view label) const {
    const Entry* entry = find(label);
    return std::string(entry ? entry->first : label);
}

std::string MessageCatalog::pluralForm(std::string_view single, std::string_view plural, int64_t n) const {
    const Entry* entry = find(single);
    // The catalog's rule describes its translations, not the labels, so without an entry the
    // choice is simply by n: 1 gives single, while 0, 2 or -1 gives plural.
    if (!entry) {
        return std::string(n == 1 ? single : plural);
    }
    auto index = static_cast<size_t>(rule_.IndexFor(n));
    // The rule may name a form this entry lacks, such as index 2 where the translator gave two
    // forms; the first form then stands in.
    return std::string(formAt(entry->forms, index).value_or(entry->first));
}

}  // namespace Solvane::Localize
