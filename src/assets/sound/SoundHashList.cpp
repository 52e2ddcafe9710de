/*
 * Reads and writes the line-based bank lists. Parse cuts the text at each LF and lets lineOf split
 * a line and check its name; one bad line rejects the whole text, so a caller does not get part of
 * a list. AppendLine builds text in the same form and WriteDeviceList stores it.
 */
#include "assets/sound/SoundHashList.h"

#include <optional>

#include "assets/contents/FileManager.h"
#include "assets/sound/SoundBankName.h"
#include "engine/core/WholeNumber.h"
#include "foundation/defines/SoundDefine.h"

namespace Brevant::Core::Manager {
namespace {

// Room reserved up front, not a limit: longer lists still grow.
constexpr std::size_t kBankListCapacity = 100;
constexpr char kDelimiter = Define::SoundDefine::HashDelimiter;

std::optional<AcbHashListData> lineOf(std::string_view line) {
    const std::size_t first = line.find(kDelimiter);
    const std::string_view name = line.substr(0, first);
    if (first == std::string_view::npos || !SoundBankName::IsValid(name)) {
        return std::nullopt;
    }
    const std::string_view rest = line.substr(first + 1);
    const std::size_t second = rest.find(kDelimiter);
    AcbHashListData entry{std::string(name), std::string(rest.substr(0, second)), 0};
    if (second != std::string_view::npos) {
        // For "a.acb,ff,12,x" the rest is "ff,12,x": the hash is "ff", and the size text "12,x" is
        // cut at its own delimiter to "12".
        const std::string_view sizeText = rest.substr(second + 1);
        std::optional<std::uint64_t> size =
            Engine::WholeNumber<std::uint64_t>(sizeText.substr(0, sizeText.find(kDelimiter)));
        if (!size) {
            return std::nullopt;
        }
        entry.FileSize = *size;
    }
    return entry;
}

}  // namespace

SoundHashList::Parsed SoundHashList::Parse(std::string_view text) {
    Parsed parsed;
    if (text.empty()) {
        return parsed;
    }
    parsed.entries.reserve(kBankListCapacity);
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without LF ends the loop by leaving the text empty.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty()) {
            continue;
        }
        std::optional<AcbHashListData> entry = lineOf(line);
        if (!entry) {
            parsed.entries.clear();
            parsed.invalidLine = number;
            return parsed;
        }
        parsed.entries.push_back(std::move(*entry));
    }
    parsed.valid = true;
    return parsed;
}

void SoundHashList::AppendLine(std::string& text, std::string_view name, std::string_view hash) {
    // The name "a.acb" with the hash "ff" gives "a.acb,ff" and LF, which Parse reads back with a
    // size of 0.
    text.append(name).push_back(kDelimiter);
    text.append(hash).push_back('\n');
}

bool SoundHashList::WriteDeviceList(std::string_view text) {
    return FileManager::WriteText(FileManager::DataType::Sound,
                                  std::string(Define::SoundDefine::AcbHashListName), text, true);
}

}  // namespace Brevant::Core::Manager
