#pragma once
// A list of items without duplicates, kept as a data asset.
#include <algorithm>
#include <vector>

template <typename T>
class RuntimeSet {
  public:
    std::vector<T> items;

    void Initialize() { items.clear(); }
    T GetItem(size_t index) const { return items.at(index); }
    void AddItems(const T& item) {
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    void RemoveItems(const T& item) {
        auto it = std::find(items.begin(), items.end(), item);
        if (it != items.end()) items.erase(it);
    }
};
