/*
 * Tracks the current backend in a plain pointer that construction sets and destruction clears,
 * without owning it.
 */
#include "engine/render/RenderBackend.h"

#include "engine/core/Debug.h"

namespace engine {
namespace {
RenderBackend* current = nullptr;
}  // namespace

RenderBackend* RenderBackend::Current() { return current; }

RenderBackend::RenderBackend() {
    if (current) Debug::LogError("[RenderBackend] a second backend replaces the first");
    current = this;
}

RenderBackend::~RenderBackend() {
    // A replaced backend that dies later must not unset its successor.
    if (current == this) current = nullptr;
}

}  // namespace engine
