#pragma once

#include <QRect>
#include <algorithm>
#include <vector>

// The order in which a pupil reads a screen: top to bottom, and left to right along a row. Boxes
// that start above the middle of a row's first box belong to that row, so that a check box and
// the list beside it, set a few twips apart, read as one line.
namespace ReadingOrder {

template <class Item, class BoxOf>
void sort(std::vector<Item> &items, BoxOf boxOf)
{
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item &a, const Item &b) { return boxOf(a).top() < boxOf(b).top(); });
    auto rowStart = items.begin();
    while (rowStart != items.end()) {
        const QRect first = boxOf(*rowStart);
        const int middle = first.top() + first.height() / 2;
        auto rowEnd = std::find_if(rowStart, items.end(), [&](const Item &item) { return boxOf(item).top() > middle; });
        std::stable_sort(rowStart, rowEnd, [&](const Item &a, const Item &b) { return boxOf(a).left() < boxOf(b).left(); });
        rowStart = rowEnd;
    }
}

} // namespace ReadingOrder
