#pragma once

namespace engine {

class RectTransform;

// Lays out a UI subtree now: fitters from the leaves up (a parent's size waits for its children's), then
// groups from the root down (a child group places its own children in its final size).
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
