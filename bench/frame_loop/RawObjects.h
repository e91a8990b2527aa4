#pragma once

#include <functional>
#include <memory>

// The raw side of the frame-loop bench. Made in another translation unit, so the compiler sees neither
// the objects' type nor the callbacks' bodies where they are called: each call stays a real virtual or
// `std::function` call, as the engine's are.
namespace rawloop {

struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};

std::unique_ptr<Updatable> MakeUpdatable();
std::function<void()> MakeCallback(int index);
int Sink();

}  // namespace rawloop
