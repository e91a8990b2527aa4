/*
 * Holds one entry of a weighted draw: with weights 1 and 3, the second entry is picked about three
 * times in four.
 */
#pragma once

#include <utility>

#include "engine/resources/DataReader.h"

namespace foundation {

// An item and its pick weight.
template <typename T>
struct WeightData {
    T Data{};
    float Weight = 0.f;

    WeightData() = default;
    WeightData(T data, float weight) : Data(std::move(data)), Weight(weight) {}

    void Deserialize(const engine::DataReader& reader) {
        reader.Read("Data", Data);
        reader.ReadWeight("Weight", Weight);
    }
};

}  // namespace foundation
