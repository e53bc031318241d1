#pragma once

#include <vector>

#include "core/util/util_hub.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"

// Weighted draws and shuffles. All use the run's shared generator, so that a seed repeats them.
namespace qm {

// Draws keys from a table of weights, which it borrows: WeightedRandomizer(table).TakeOne().
template <class T>
class WeightedRandomizer {
public:
    explicit WeightedRandomizer(const OrderedMap<T, int>& spawnRate) : spawnRate(spawnRate) {}

    // T's default value when no weight is positive.
    T TakeOne() const {
        std::vector<int> weights;
        for (const auto& entry : spawnRate) weights.push_back(entry.second);
        const int index = UtilHub::RandomElementByWeight(weights);
        return index < 0 ? T{} : spawnRate.begin()[index].first;
    }

private:
    const OrderedMap<T, int>& spawnRate;
};

// Draws indexes by fractional weights, in logarithmic time.
class RandomMagicBag {
public:
    explicit RandomMagicBag(const std::vector<float>& weights) : RandomMagicBag(weights, std::identity()) {}
    // One index for each source, weighted by `selector`.
    template <class T, class Selector>
    RandomMagicBag(const std::vector<T>& sources, Selector selector) {
        for (const T& source : sources) cumulativeWeights.push_back(totalWeight += selector(source));
    }

    // -1 from an empty bag.
    int Take() const {
        const auto found = std::lower_bound(cumulativeWeights.begin(), cumulativeWeights.end(),
                                            Random::Float(0, totalWeight));
        return std::min(static_cast<int>(found - cumulativeWeights.begin()), Count(cumulativeWeights) - 1);
    }

private:
    std::vector<float> cumulativeWeights;
    float totalWeight = 0;
};

template <class List>
void Shuffle(List& items) {
    for (int i = Count(items) - 1; i > 0; --i) std::swap(items[i], items[Random::Int(0, i + 1)]);
}

// Empties `inputList` into a new list, in random order.
template <class T>
std::vector<T> ShuffleList(std::vector<T>& inputList) {
    Shuffle(inputList);
    return std::exchange(inputList, {});
}

}  // namespace qm
