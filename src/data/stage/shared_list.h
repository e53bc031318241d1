#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/assets/fields.h"

namespace qm {

// A list whose copies are the same list. Stage records are cheap to copy because of it, and an edit made
// through a copied record lands in the stage. Assigning a vector starts a new list; Clone makes a separate
// one.
template <class T>
class SharedList {
public:
    using value_type = T;

    SharedList() : SharedList(std::vector<T>()) {}
    SharedList(std::vector<T> items) : list(std::make_shared<std::vector<T>>(std::move(items))) {}
    SharedList(std::initializer_list<T> items) : SharedList(std::vector<T>(items)) {}
    // Declared so that a move copies, and no list is ever left without its vector.
    SharedList(const SharedList&) = default;
    SharedList& operator=(const SharedList&) = default;

    SharedList Clone() const { return SharedList(*list); }

    std::vector<T>& items() { return *list; }
    const std::vector<T>& items() const { return *list; }

    size_t size() const { return list->size(); }
    bool empty() const { return list->empty(); }
    T& at(size_t index) { return list->at(index); }
    const T& at(size_t index) const { return list->at(index); }
    T& operator[](size_t index) { return at(index); }
    const T& operator[](size_t index) const { return at(index); }
    auto begin() { return list->begin(); }
    auto end() { return list->end(); }
    auto begin() const { return list->cbegin(); }
    auto end() const { return list->cend(); }
    void push_back(T item) { list->push_back(std::move(item)); }

    void Read(const Source& source) {
        *this = SharedList();
        for (size_t i = 0, count = source.ListSize(); i < count; ++i) {
            const Source item = source.Item(i);
            // Nothing that reads a stage expects a hole in a list.
            if (item.IsNull()) item.Reject("an entry is missing");
            push_back(item.As<T>());
        }
    }

private:
    std::shared_ptr<std::vector<T>> list;
};

}  // namespace qm
