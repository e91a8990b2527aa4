#pragma once

#include "engine/math/Vector2.h"
#include "engine/resources/DataReader.h"

namespace foundation {

// Where one tutorial step's hole sits, as a rectangle's layout values.
struct ClickTutorialData {
    engine::Vector2 AnchoredPosition;
    engine::Vector2 AnchorMin;
    engine::Vector2 AnchorMax;
    engine::Vector2 SizeDelta;

    void Deserialize(const engine::DataReader& reader) {
        reader.Read("AnchoredPosition", AnchoredPosition);
        reader.Read("AnchorMin", AnchorMin);
        reader.Read("AnchorMax", AnchorMax);
        reader.Read("SizeDelta", SizeDelta);
    }
};

}  // namespace foundation
