// libFuzzer target: the records the game keeps on the device between runs. The first byte picks what
// the rest is read as:
//   0  a key-value store entry, read back as a stored object: the object, or one of the refusals the
//      store's safe read turns into defaults (std::invalid_argument, std::bad_cast, MsgPackFormatError);
//   1  a preference store file's entries, behind its header and before a hash made to fit, so that the
//      reader gets past the check that stops most damage: the store reads them or starts empty, and an
//      entry that holds a stored object's text reads back as the object or a refusal;
//   2  an object's values: it is stored and read back as it was.
// Never another exception, a crash, a hang or a leak.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <unistd.h>

#include "fuzz/QuietLog.h"
#include "engine/device/Preferences.h"
#include "foundation/records/MsgPackFormatError.h"
#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "foundation/time/DateTime.h"
#include "storage/kvs/SerializeUtil.h"
#include "storage/kvs/StoredKey.h"

namespace Fuzz {

struct Slot {
    std::int32_t id = 0;
    std::string label;
    SOLVANE_RECORD(Slot, id, label)
    friend bool operator==(const Slot&, const Slot&) = default;
};

class Kept : public Brevant::Common::Utility::StoredValueBase {
public:
    std::int32_t Count = 0;
    std::uint32_t Mask = 0;
    std::int64_t Wide = 0;
    bool Flag = false;
    std::string Text;
    Solvane::DateTime At;
    std::vector<Slot> Slots;
    std::optional<std::int32_t> Maybe;
    SOLVANE_RECORD(Kept, Count, Mask, Wide, Flag, Text, At, Slots, Maybe)
    SOLVANE_STORED_KEY(Kept, "Fuzz.Kept")
    friend bool operator==(const Kept& a, const Kept& b) {
        return a.Count == b.Count && a.Mask == b.Mask && a.Wide == b.Wide && a.Flag == b.Flag &&
               a.Text == b.Text && a.At == b.At && a.Slots == b.Slots && a.Maybe == b.Maybe;
    }
};

}  // namespace Fuzz

namespace {

using Brevant::Core::Manager::SerializeUtil;

std::optional<Fuzz::Kept> readEntry(std::string_view text) {
    try {
        return SerializeUtil::DeserializeObject<Fuzz::Kept>(text);
    } catch (const std::invalid_argument&) {
    } catch (const std::bad_cast&) {
    } catch (const Solvane::Http::MsgPackFormatError&) {
    }
    return std::nullopt;
}

// The preference file's own hash, FNV-1a over everything before it, made here so that the fuzzer's
// entries reach the reader behind it.
std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

void readPreferenceFile(std::string_view entries) {
    static const std::filesystem::path folder = [] {
        std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("stored_records_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    std::string bytes = "BRVPREFS";
    bytes += std::string("\x01\x00\x00\x00", 4);
    bytes += entries;
    const std::uint64_t hash = fnv1a(bytes);
    for (int i = 0; i < 8; ++i) {
        bytes.push_back(static_cast<char>((hash >> (8 * i)) & 0xff));
    }
    std::filesystem::remove(folder / "preferences.dat.damaged");
    std::ofstream(folder / "preferences.dat", std::ios::binary | std::ios::trunc) << bytes;
    Engine::Preferences::UseFolder(folder);
    (void)readEntry(Engine::Preferences::GetString(std::string(Fuzz::Kept::StoredKey)));
    (void)Engine::Preferences::GetInt("count");
    (void)Engine::Preferences::GetFloat("rate");
}

void storeValues(std::string_view values) {
    Fuzz::Kept kept;
    const auto take = [&values](std::size_t count) {
        const std::string_view taken = values.substr(0, count);
        values.remove_prefix(taken.size());
        std::uint64_t number = 0;
        for (const char c : taken) {
            number = (number << 8) | static_cast<unsigned char>(c);
        }
        return number;
    };
    kept.Count = static_cast<std::int32_t>(take(4));
    kept.Mask = static_cast<std::uint32_t>(take(4));
    kept.Wide = static_cast<std::int64_t>(take(8));
    kept.Flag = take(1) % 2 == 1;
    if (take(1) % 2 == 1) {
        kept.Maybe = static_cast<std::int32_t>(take(4));
    }
    const std::size_t slots = take(1) % 4;
    for (std::size_t i = 0; i < slots; ++i) {
        const auto id = static_cast<std::int32_t>(take(2));
        const std::size_t length = take(1) % 8;
        std::string label(values.substr(0, length));
        values.remove_prefix(label.size());
        kept.Slots.push_back({id, std::move(label)});
    }
    kept.Text = std::string(values);
    const std::optional<Fuzz::Kept> back = readEntry(SerializeUtil::SerializeObject(kept));
    if (!back || !(*back == kept)) {
        __builtin_trap();  // an object stored did not read back as it was
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog();
    if (size == 0) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            (void)readEntry(rest);
            break;
        case 1:
            readPreferenceFile(rest);
            break;
        default:
            storeValues(rest);
            break;
    }
    return 0;
}
