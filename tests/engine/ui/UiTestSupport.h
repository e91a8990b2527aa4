#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// An overlay canvas on the default 1080x1920 screen: its world space is screen pixels.
inline engine::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    engine::GameObject& go = engine::GameObject::Create(name);
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.UpdatePlacement();
    return canvas;
}

// A child rectangle anchored at its parent's bottom-left corner, its own bottom-left at `at`.
inline engine::GameObject& MakeRect(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                    engine::Vector2 size, bool withImage = true) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.transform().SetParent(parent.transform(), false);
    auto& r = engine::RectTransform::Of(go);
    r.SetAnchors({0, 0}, {0, 0});
    r.SetPivot({0, 0});
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(at);
    if (withImage) go.AddComponent<engine::Image>();
    return go;
}

}  // namespace uitest
