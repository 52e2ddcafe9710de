#pragma once

#include "framework/base/BaseSingletonComponent.h"

namespace Brevant::UI {

// The busy sign shown while the client waits for the server. Without a root object there is no sign.
class LoadingSign : public Core::Manager::BaseSingletonComponent<LoadingSign> {
public:
    static void SetEnable(bool enable);
    static bool IsEnabled();

private:
    bool shown = false;
};

}  // namespace Brevant::UI
