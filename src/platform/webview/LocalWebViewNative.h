#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/webview/IWebViewNative.h"

namespace Platform {

// The local stand-in of a native web view: it draws nothing and keeps every placement it was given and
// every address it was asked to load, in order, and how often it was shown. A load stays open until the
// test finishes it.
class LocalWebViewNative : public IWebViewNative {
public:
    void SetFrame(const WebViewEdgeInsets& insets) override { frames_.push_back(insets); }
    void Load(const std::string& url, std::function<void(bool loaded)> onFinished) override {
        loads_.push_back(url);
        pendingLoad_ = std::move(onFinished);
    }
    void Show() override { ++showCount_; }

    // False when no load is open.
    bool FinishLoading(bool loaded) {
        if (!pendingLoad_) {
            return false;
        }
        auto finished = std::move(pendingLoad_);
        pendingLoad_ = nullptr;
        finished(loaded);
        return true;
    }

    const std::vector<WebViewEdgeInsets>& Frames() const { return frames_; }
    const std::vector<std::string>& Loads() const { return loads_; }
    int ShowCount() const { return showCount_; }

private:
    std::vector<WebViewEdgeInsets> frames_;
    std::vector<std::string> loads_;
    std::function<void(bool)> pendingLoad_;
    int showCount_ = 0;
};

// Makes local stand-ins and keeps them, in the order made, for tests to reach.
class LocalWebViewFactory : public IWebViewFactory {
public:
    std::shared_ptr<IWebViewNative> Create() override {
        auto view = std::make_shared<LocalWebViewNative>();
        made_.push_back(view);
        return view;
    }

    const std::vector<std::shared_ptr<LocalWebViewNative>>& Made() const { return made_; }

private:
    std::vector<std::shared_ptr<LocalWebViewNative>> made_;
};

}  // namespace Platform
