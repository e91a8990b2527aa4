/*
 * Makes objects and callbacks whose calls add to one shared total, read through Sink.
 */
#include "RawObjects.h"

namespace rawloop {
namespace {
int g_sink = 0;

struct Counter : Updatable {
    void Update() override { ++g_sink; }
};
}  // namespace

std::unique_ptr<Updatable> MakeUpdatable() { return std::make_unique<Counter>(); }
std::function<void()> MakeCallback(int index) {
    // Odd indices add one, even ones nothing: 3 gives 1, 4 gives 0.
    return [index] { g_sink += index & 1; };
}
int Sink() { return g_sink; }

}  // namespace rawloop
