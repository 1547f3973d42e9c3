#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace vt {

/// Sorts so that `before(a, b)` puts a first, and ties keep their order.
/// The standard sorts may run off the ends when `before` contradicts itself. This one always leaves the same items, in
/// an order that is the same on every machine. If `before` throws, nothing has moved.
template <typename Item, typename Before = std::less<>>
void StableSort(std::vector<Item>& items, Before before = {}) {
    const size_t count = items.size();
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), 0);

    std::vector<size_t> merged(count);
    const auto mergeRuns = [&](size_t start, size_t middle, size_t end) {
        size_t left = start;
        size_t right = middle;
        for (size_t place = start; place < end; ++place) {
            const bool takeRight = left == middle || (right < end && before(items[order[right]], items[order[left]]));
            merged[place] = order[takeRight ? right++ : left++];
        }
    };
    for (size_t run = 1; run < count; run *= 2) {
        for (size_t start = 0; start < count; start += 2 * run) {
            mergeRuns(start, std::min(start + run, count), std::min(start + 2 * run, count));
        }
        order.swap(merged);
    }

    std::vector<Item> sorted;
    sorted.reserve(count);
    for (const size_t index : order) {
        sorted.push_back(std::move(items[index]));
    }
    items = std::move(sorted);
}

}  // namespace vt
