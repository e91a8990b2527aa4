#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/Scripts/Common/WeightData.h"

namespace foundation {

// Picks an item with probability proportional to its positive weight. Given a list, it keeps that very list
// (later changes show in the picks), so the list must outlive the randomizer.
template <typename T>
class WeightRandomizer {
public:
    using Items = std::vector<WeightData<T>>;

    WeightRandomizer() : items(&own) {}
    explicit WeightRandomizer(Items& list) : items(&list) {}
    // A list made for this randomizer alone is kept inside it.
    explicit WeightRandomizer(Items&& list) : own(std::move(list)), items(&own) {}
    WeightRandomizer(const WeightRandomizer& other)
        : own(other.own), items(other.items == &other.own ? &own : other.items) {}
    WeightRandomizer& operator=(const WeightRandomizer& other) {
        own = other.own;
        items = other.items == &other.own ? &own : other.items;
        return *this;
    }

    void SetItems(Items& list) { items = &list; }
    void AddItem(T data, float weight) { items->emplace_back(std::move(data), weight); }
    const Items& GetItems() const { return *items; }

    float TotalWeight() const {
        float total = 0.f;
        for (const auto& item : *items) {
            if (item.Weight > 0.f) total += item.Weight;
        }
        return total;
    }

    // T{} for an empty list. Ties at a boundary go to the earlier item; when nothing qualifies (rounding,
    // negative weights) the first item.
    T GetRandomItem() const {
        if (items->empty()) return T{};
        const float r = engine::Random::Range(0.f, TotalWeight());
        float sum = 0.f;
        for (const auto& item : *items) {
            sum += item.Weight;
            if (r <= sum) return item.Data;
        }
        return items->front().Data;
    }

private:
    Items own;
    Items* items;
};

}  // namespace foundation
