// libFuzzer target: the play record reader takes any text as a recorded play, or refuses it naming the
// field (PlayRecord::Refused), as `--replay` turns into its exit code 2; never another exception, a crash
// or a hang. A record it takes is written out and read again to the same text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/QuietLog.h"
#include "scenes/puzzle/replay/PlayRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog();
    using Brevant::Scenes::Puzzle::PlayRecord;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        // Past the build's check too, which the seeds' records would otherwise stop at.
        const PlayRecord record = PlayRecord::FromText(text, nullptr, false);
        const std::string written = record.ToText();
        if (PlayRecord::FromText(written, nullptr, false).ToText() != written) {
            __builtin_trap();  // a record taken did not read back as written
        }
    } catch (const PlayRecord::Refused&) {
    }
    return 0;
}
