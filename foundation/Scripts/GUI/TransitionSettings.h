#pragma once

#include <functional>

namespace HjExtension::GUI {

// The one-shot callbacks of a curtain transition, registered in a chain on what ShowTransition returns.
class TransitionSettings {
public:
    std::function<void()> onOpenComplete;
    std::function<void()> onClose;
    std::function<void()> onFinished;

    TransitionSettings& OnOpenComplete(std::function<void()> callback) {
        onOpenComplete = std::move(callback);
        return *this;
    }
    TransitionSettings& OnClose(std::function<void()> callback) {
        onClose = std::move(callback);
        return *this;
    }
    TransitionSettings& OnFinish(std::function<void()> callback) {
        onFinished = std::move(callback);
        return *this;
    }
};

}  // namespace HjExtension::GUI
