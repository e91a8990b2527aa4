#pragma once

#include <deque>
#include <utility>

namespace foundation {

struct QueueExtension {
    // Moves every element of addQueue into queue, oldest first; addQueue ends empty.
    template <typename T>
    static void AddRange(std::deque<T>& queue, std::deque<T>& addQueue) {
        while (!addQueue.empty()) {
            queue.push_back(std::move(addQueue.front()));
            addQueue.pop_front();
        }
    }
};

}  // namespace foundation
