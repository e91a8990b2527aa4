/*
 * Rebuilds a subtree's layout immediately in two passes, fitting sizes from the deepest objects up
 * and then placing children from the root down. Inactive children are skipped with everything
 * beneath them.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void FitUp(GameObject& go) {
    for (Transform* child : go.transform().Children()) {
        if (child->gameObject().activeSelf()) FitUp(child->gameObject());
    }
    // Runs after the children so that a parent's fitter sees their fitted sizes.
    for (ContentSizeFitter* f : go.GetComponents<ContentSizeFitter>()) {
        if (f->enabled()) f->Fit();
    }
}

void LayoutDown(GameObject& go) {
    // Runs before descending, since placing a child may resize it and its own group lays out
    // within that size.
    for (LayoutGroup* g : go.GetComponents<LayoutGroup>()) {
        if (g->enabled()) g->SetLayout();
    }
    for (Transform* child : go.transform().Children()) {
        if (child->gameObject().activeSelf()) LayoutDown(child->gameObject());
    }
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    FitUp(root.gameObject());
    LayoutDown(root.gameObject());
}

}  // namespace engine
