/*
 * Tracks which targets count as created and which one is active for read-backs, using file-wide
 * variables without locking. StoreRender creates on demand and the destructor releases, so each
 * creation is matched by one decrement.
 */
#include "engine/render/RenderTexture.h"

#include <utility>

#include "engine/render/RenderBackend.h"

namespace engine {
namespace {
RenderTexture* activeTarget = nullptr;
int createdTargets = 0;
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth) : w(width), h(height), depthBits(depth) {}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Create() {
    if (created) return;
    created = true;
    ++createdTargets;
}

void RenderTexture::Release() {
    // Done before the early return, because a target that was never created can still be active
    // and the pointer must not outlive it.
    if (activeTarget == this) activeTarget = nullptr;
    drawn.clear();
    if (!created) return;
    if (RenderBackend* backend = RenderBackend::Current()) backend->ForgetTarget(*this);
    created = false;
    --createdTargets;
}

void RenderTexture::StoreRender(std::vector<std::string> objects) {
    Create();
    drawn = std::move(objects);
    // Release empties the names but leaves this count alone.
    ++renders;
}

RenderTexture* RenderTexture::active() { return activeTarget; }
void RenderTexture::SetActive(RenderTexture* target) { activeTarget = target; }
int RenderTexture::CreatedCount() { return createdTargets; }

}  // namespace engine
