#pragma once
#include <algorithm>
#include <vector>

#include "arrange/arrangement.h"

// The order a reader takes boxes on a screen: row by row from the top, each row from the left.
// A box joins the row of the row's first box when each one's middle lies within the other's
// height, so a tall box (the board beside a column of buttons) makes a row of its own.

namespace accessibility {

template <class T, class BoxOf>
void sortInReadingOrder(std::vector<T>& items, BoxOf boxOf) {
    struct Entry {
        arrange::Rect box;
        std::size_t index;
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < items.size(); ++i) entries.push_back({boxOf(items[i]), i});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.box.y < b.box.y; });
    std::vector<T> sorted;
    for (std::size_t first = 0; first < entries.size();) {
        const arrange::Rect& head = entries[first].box;
        std::size_t end = first + 1;
        const auto inRow = [&](const arrange::Rect& b) {
            return b.centreY() < head.y + head.h && head.centreY() >= b.y &&
                   head.centreY() < b.y + b.h;
        };
        while (end < entries.size() && inRow(entries[end].box)) ++end;
        std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(first),
                         entries.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Entry& a, const Entry& b) { return a.box.x < b.box.x; });
        for (std::size_t i = first; i < end; ++i) sorted.push_back(items[entries[i].index]);
        first = end;
    }
    items = std::move(sorted);
}

}  // namespace accessibility
