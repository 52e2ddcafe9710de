#pragma once

#include "platform/ServiceSlot.h"
#include "platform/mail/IMailComposer.h"
#include "platform/mail/LocalMailComposer.h"

namespace Platform {

using MailComposer = ServiceSlot<IMailComposer, LocalMailComposer>;

}  // namespace Platform
