#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Something that finishes later on the main thread (a scene load, a resource load, an HTTP request).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done; }
    float progress() const { return done ? 1.f : progressValue; }
    // Runs `callback` when done (at once when already done).
    void OnCompleted(std::function<void()> callback) {
        if (done) {
            callback();
        } else {
            completed.push_back(std::move(callback));
        }
    }

    void SetProgress(float value) { progressValue = value; }
    void Complete() {
        if (done) return;
        done = true;
        auto callbacks = std::move(completed);
        completed.clear();
        for (auto& c : callbacks) c();
    }

private:
    bool done = false;
    float progressValue = 0.f;
    std::vector<std::function<void()>> completed;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
