#pragma once

#include <QRect>
#include <algorithm>
#include <vector>

// The order in which a pupil reads a screen: top to bottom, and left to right along a row. A box
// belongs to the row of the first box above it when it starts within half the lower of the two
// heights from that box's top, so that a term and its definition, or a check box and the list
// beside it, set a few twips apart, read as one line, while a panel beneath a whole page makes
// no row of its own with everything on it.
namespace ReadingOrder {

template <class Item, class BoxOf>
void sort(std::vector<Item> &items, BoxOf boxOf)
{
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item &a, const Item &b) { return boxOf(a).top() < boxOf(b).top(); });
    auto rowStart = items.begin();
    while (rowStart != items.end()) {
        const QRect first = boxOf(*rowStart);
        auto rowEnd = std::find_if(rowStart, items.end(), [&](const Item &item) {
            const QRect box = boxOf(item);
            return box.top() > first.top() + std::min(first.height(), box.height()) / 2;
        });
        std::stable_sort(rowStart, rowEnd, [&](const Item &a, const Item &b) { return boxOf(a).left() < boxOf(b).left(); });
        rowStart = rowEnd;
    }
}

} // namespace ReadingOrder
