#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "foundation/time/DateTime.h"
#include "services/notice/OpenNoticeMessages.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant {

// The opening notices: the queue of pictures the last home visit's answer listed, kept on the device,
// and the notices the player hid for the rest of the day. Each notice shows at most once in a run.
class OpenNoticeValue : public Common::Utility::StoredValueBase {
public:
    using Notice = Data::TypeMap::Notice::GetPopupNotice;

    // The stored object; a fresh one when none is stored or it does not read back.
    static OpenNoticeValue GetOpenNoticeValue();
    static void SetOpenNoticeValue(OpenNoticeValue& value);

    // Queues the server's notices, highest priority first, leaving out the hidden ones and those without
    // a picture, and starts loading each picture so that it is there when its turn comes. A new day of
    // the game's calendar shows the hidden ones again.
    void ApiOpenNotice(const std::vector<Notice>& popupNotices);

    // Shows the queued notices one after another, each once in the run, and then calls onFinish; a
    // picture that does not load is passed over. Runs on a screen's routine host, a step a frame.
    static Engine::Routine OpenNotice(std::shared_ptr<OpenNoticeValue> value, std::function<void()> onFinish);

    std::vector<std::int32_t> SkipNoticeList;
    std::vector<std::int32_t> OpenNoticeList;
    std::vector<std::string> OpenNoticeAssetList;
    // The instant of the last list, universal, as invariant text.
    std::string GetOpenNoticeTime;

    SOLVANE_RECORD(OpenNoticeValue, SkipNoticeList, OpenNoticeList, OpenNoticeAssetList, GetOpenNoticeTime)
    SOLVANE_STORED_KEY(OpenNoticeValue, "Brevant.OpenNoticeValue")

private:
    bool isSameGameDay(Solvane::DateTime now) const;
    void popHead();
};

}  // namespace Brevant
