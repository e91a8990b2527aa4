#pragma once

#include "engine/resources/DataReader.h"

namespace foundation {

// An item with a count.
template <typename T>
struct QuantityData {
    T Data{};
    int Quantity = 0;

    void Deserialize(const engine::DataReader& reader) {
        reader.Read("Data", Data);
        reader.ReadCount("Quantity", Quantity);
    }
};

}  // namespace foundation
