/*
 * Keeps typed key-value pairs in a session-wide Store and mirrors them in one binary file. The
 * first access reads the file through readStore and decode; after that, reads and changes touch
 * memory only, and changes set a dirty flag. Save encodes the whole map and replaces the file
 * through AtomicFile, either when called or from the quit callback that the first access
 * registers. The public operations take the store's mutex, and the helpers that receive a Store
 * expect it to be held already.
 */
#include "engine/device/Preferences.h"

#include <bit>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <variant>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Application.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<std::string, int32_t, float>;
using Values = std::map<std::string, Value>;

constexpr std::string_view kMagic = "BRVPREFS";
constexpr uint32_t kFormatVersion = 1;
constexpr const char* kFileName = "preferences.dat";

// These numbers are written to the file, so changing one would make existing files read wrongly.
enum class ValueType : uint8_t { Text = 1, Int = 2, Float = 3 };

// File layout, little-endian: magic, format version (u32), entry count (u32), then per entry a type byte,
// the key (u32 length, bytes) and the value (text: u32 length, bytes; int and float: 4 bytes), and last
// an FNV-1a hash (u64) of everything before it. The hash is what tells a whole file from a damaged one.
uint64_t fnv1a(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : bytes) {
        // Plain char may be signed; without the cast a byte from 0x80 up would be sign-extended
        // and flip the hash's upper bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Writes the lowest byte first whatever the machine's byte order: 300 in four bytes becomes 2c 01
// 00 00.
void putUnsigned(std::string& out, uint64_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

void putText(std::string& out, const std::string& text) {
    putUnsigned(out, text.size(), 4);
    out += text;
}

// Numbers are stored as their bit patterns, so a float comes back exactly and -1 is written as
// four ff bytes.
struct PayloadWriter {
    std::string& out;
    void operator()(const std::string& text) const { putText(out, text); }
    void operator()(int32_t number) const { putUnsigned(out, static_cast<uint32_t>(number), 4); }
    void operator()(float number) const { putUnsigned(out, std::bit_cast<uint32_t>(number), 4); }
};

struct TypeOf {
    ValueType operator()(const std::string&) const { return ValueType::Text; }
    ValueType operator()(int32_t) const { return ValueType::Int; }
    ValueType operator()(float) const { return ValueType::Float; }
};

std::string encode(const Values& values) {
    std::string out(kMagic);
    putUnsigned(out, kFormatVersion, 4);
    putUnsigned(out, values.size(), 4);
    for (const auto& [key, value] : values) {
        out.push_back(static_cast<char>(std::visit(TypeOf{}, value)));
        putText(out, key);
        std::visit(PayloadWriter{out}, value);
    }
    // The argument is computed before the call appends anything, so the hash covers just the bytes
    // ahead of it.
    putUnsigned(out, fnv1a(out), 8);
    return out;
}

// Consumes a borrowed byte view from the front; the bytes must outlive the reader. An empty result
// means too few bytes were left. A failed Text may already have consumed its length field, so
// reading cannot be resumed after it.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<uint64_t> Unsigned(int byteCount) {
        if (bytes_.size() < static_cast<size_t>(byteCount)) {
            return std::nullopt;
        }
        uint64_t value = 0;
        for (int i = 0; i < byteCount; ++i) {
            value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes_[i])) << (8 * i);
        }
        bytes_.remove_prefix(static_cast<size_t>(byteCount));
        return value;
    }

    std::optional<std::string> Text() {
        auto size = Unsigned(4);
        // The length comes from the file, so it is checked against the remaining bytes before any
        // text is copied.
        if (!size || *size > bytes_.size()) {
            return std::nullopt;
        }
        std::string text(bytes_.substr(0, *size));
        bytes_.remove_prefix(*size);
        return text;
    }

    bool AtEnd() const { return bytes_.empty(); }

private:
    std::string_view bytes_;
};

std::optional<Value> readValue(Reader& in, uint64_t type) {
    switch (static_cast<ValueType>(type)) {
        case ValueType::Text:
            if (auto text = in.Text()) {
                return Value(std::move(*text));
            }
            return std::nullopt;
        case ValueType::Int:
            if (auto bits = in.Unsigned(4)) {
                return Value(static_cast<int32_t>(static_cast<uint32_t>(*bits)));
            }
            return std::nullopt;
        case ValueType::Float:
            if (auto bits = in.Unsigned(4)) {
                return Value(std::bit_cast<float>(static_cast<uint32_t>(*bits)));
            }
            return std::nullopt;
    }
    // Reached for a type byte that is none of the three; the entry's length is then unknown, so
    // decode gives up.
    return std::nullopt;
}

// All or nothing: an empty result stands for any mismatch, and no partly read map gets out.
std::optional<Values> decode(std::string_view bytes) {
    constexpr size_t kHashSize = 8;
    // The minimum of 16 bytes, 8 of magic and 8 of hash, keeps the subtraction below from wrapping
    // around.
    if (bytes.size() < kMagic.size() + kHashSize || bytes.substr(0, kMagic.size()) != kMagic) {
        return std::nullopt;
    }
    std::string_view body = bytes.substr(0, bytes.size() - kHashSize);
    Reader hash(bytes.substr(body.size()));
    if (hash.Unsigned(kHashSize) != fnv1a(body)) {
        return std::nullopt;
    }
    Reader in(body.substr(kMagic.size()));
    auto version = in.Unsigned(4);
    auto count = in.Unsigned(4);
    // An empty optional differs from any number, so this rejects a missing version as well as a
    // different one.
    if (version != kFormatVersion || !count) {
        return std::nullopt;
    }
    Values values;
    // The count only bounds the loop and reserves nothing; if it says 5 and the bytes hold 3
    // entries, the fourth read fails and the whole file is refused.
    for (uint64_t i = 0; i < *count; ++i) {
        auto type = in.Unsigned(1);
        std::optional<std::string> key = type ? in.Text() : std::nullopt;
        std::optional<Value> value = key ? readValue(in, *type) : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        values[std::move(*key)] = std::move(*value);
    }
    // Bytes left after the last entry mean that the count and the content disagree, so they are
    // refused too.
    return in.AtEnd() ? std::optional<Values>(std::move(values)) : std::nullopt;
}

// The mutex guards all other fields. While loaded is false, values says nothing about the file;
// dirty means that memory holds changes not yet written. An empty folder selects the persistent
// data folder.
struct Store {
    static constexpr SessionStage kSessionStage = SessionStage::Device;
    std::mutex mutex;
    Values values;
    bool loaded = false;
    bool dirty = false;
    fs::path folder;
    bool savesOnQuit = false;
};

Store& store() {
    return Session::Current().Get<Store>();
}

fs::path filePathLocked(const Store& s) {
    fs::path folder = s.folder.empty() ? fs::path(ApplicationFolders::PersistentDataPath()) : s.folder;
    return folder / kFileName;
}

// Moving the file away keeps the next Save from overwriting it. An earlier ".damaged" file is
// replaced, so only the latest is kept.
void setAsideDamaged(const fs::path& path) {
    fs::path aside = path;
    aside += ".damaged";
    std::error_code ec;
    fs::rename(path, aside, ec);
    Log::Error("the preference store " + path.string() + " is damaged; starting empty" +
               (ec ? " (it could not be moved aside: " + ec.message() + ")"
                   : ", the file is kept as " + aside.string()));
}

Values readStore(const fs::path& path) {
    std::error_code ec;
    // Whatever a crash left in the temporary file never became the store; it only gets in the way.
    fs::remove(AtomicFile::TemporaryPath(path), ec);
    // No file is the ordinary first start and is not logged.
    if (!fs::exists(path, ec)) {
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        Log::Error("the preference store " + path.string() + " cannot be opened; starting empty");
        return {};
    }
    // A read that stops early leaves the hash unmatched, so it is caught as damage below.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (auto values = decode(bytes)) {
        return std::move(*values);
    }
    setAsideDamaged(path);
    return {};
}

// Gate for every access to the values: it reads the file if that has not happened since the last
// forget. The quit callback has its own flag, so reloading or changing the folder does not
// register it twice.
Store& loaded(Store& s) {
    if (!s.loaded) {
        s.values = readStore(filePathLocked(s));
        s.loaded = true;
        s.dirty = false;
    }
    if (!s.savesOnQuit) {
        s.savesOnQuit = true;
        Application::AddQuitCallback([] { Preferences::Save(); });
    }
    return s;
}

template <typename T>
T getTyped(const std::string& key, const T& fallback) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    const Values& values = loaded(s).values;
    auto it = values.find(key);
    if (it == values.end()) {
        return fallback;
    }
    // A key stored under another type counts as missing: after SetInt("a", 3), GetString("a", "x")
    // returns "x".
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

void set(const std::string& key, Value value) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    loaded(s).values[key] = std::move(value);
    // Set even when the new value equals the old one, so the next Save writes the file again.
    s.dirty = true;
}

// Drops unsaved changes without writing them; the next access reads the file again. The folder and
// the quit registration stay.
void forget(Store& s) {
    s.values.clear();
    s.loaded = false;
    s.dirty = false;
}

}  // namespace

bool Preferences::HasKey(const std::string& key) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return loaded(s).values.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    if (loaded(s).values.erase(key) > 0) {
        s.dirty = true;
    }
}

void Preferences::DeleteAll() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    loaded(s).values.clear();
    // The file is not removed here; the next Save replaces it with one that has no entries.
    s.dirty = true;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return getTyped<std::string>(key, fallback);
}
int32_t Preferences::GetInt(const std::string& key, int32_t fallback) {
    return getTyped<int32_t>(key, fallback);
}
float Preferences::GetFloat(const std::string& key, float fallback) {
    return getTyped<float>(key, fallback);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    set(key, value);
}
void Preferences::SetInt(const std::string& key, int32_t value) {
    set(key, value);
}
void Preferences::SetFloat(const std::string& key, float value) {
    set(key, value);
}

bool Preferences::Save() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    // A store that was not loaded cannot have changes, so quitting or saving without prior use
    // touches no file and counts as success.
    if (!s.loaded || !s.dirty) {
        return true;
    }
    fs::path path = filePathLocked(s);
    try {
        AtomicFile::Write(path, encode(s.values));
    } catch (const std::exception& e) {
        Log::Error(std::string("the preference store could not be saved: ") + e.what());
        return false;
    }
    // Cleared only after the write succeeded, so a failed Save leaves the changes marked and a
    // later one tries again.
    s.dirty = false;
    return true;
}

std::filesystem::path Preferences::FilePath() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return filePathLocked(s);
}

void Preferences::UseFolder(const std::filesystem::path& folder) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    // Changes not yet saved to the former folder are lost here, so call Save first if they matter.
    forget(s);
    s.folder = folder;
}

void Preferences::Reload() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    forget(s);
}

}  // namespace Engine
