/*
 * Two one-way flags guard the service, so repeated enabling or disposing of a tracker passes on at
 * most one start and one release, and a release only after a start.
 */
#include "platform/analytics/AnalyticsTracker.h"

#include "platform/analytics/AnalyticsService.h"

namespace Platform {

void AnalyticsTracker::OnEnable() {
    if (started_ || disposed_) {
        return;
    }
    started_ = true;
    AnalyticsService::Get().StartTracker(settings);
}

void AnalyticsTracker::LogScreen(const std::string& screenName) {
    if (started_ && !disposed_) {
        AnalyticsService::Get().LogScreen(screenName);
    }
}

void AnalyticsTracker::Dispose() {
    if (disposed_) {
        return;
    }
    // Set even when nothing was started, so a later enable can no longer start the tracker.
    disposed_ = true;
    if (started_) {
        AnalyticsService::Get().Dispose();
    }
}

}  // namespace Platform
