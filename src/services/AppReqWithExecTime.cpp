/*
 * Stamps a request with the current DateUtil time as Unix time, replacing any earlier stamp.
 */
#include "services/AppReqWithExecTime.h"

#include "foundation/time/DateTimeExtension.h"
#include "foundation/time/DateUtil.h"

namespace Brevant::Data::TypeMap {

void AppReqWithExecTime::stampNow() {
    executeTime = Extensions::DateTimeExtension::ToUnixTime(Common::Utility::DateUtil::Now());
}

}  // namespace Brevant::Data::TypeMap
