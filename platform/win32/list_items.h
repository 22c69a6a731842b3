// The items of a list box or of a combo box's list, by their index: an
// implicit treap, a binary tree in the items' order whose nodes count the
// items below them and are balanced by random priorities. Inserting or
// removing an item at an index, reaching one by its index and finding a
// sorted list's place take O(log n) steps (expected); visiting them all in
// order takes O(n).
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace win32 {

// An item of a list box or of a combo box's list.
struct ListItem {
    std::string text;  // Windows-1252
    ULONG_PTR data;    // LB_SETITEMDATA's value
    bool selected;
};

class ListItems {
public:
    ListItems() = default;
    ListItems(const ListItems& other) : root_(Copy(other.root_.get())), seed_(other.seed_) {}
    ListItems(ListItems&&) noexcept = default;
    ListItems& operator=(const ListItems& other);
    ListItems& operator=(ListItems&&) noexcept = default;

    size_t size() const { return SizeOf(root_.get()); }
    bool empty() const { return root_ == nullptr; }
    // The item at `index`, which must be below size().
    ListItem& operator[](size_t index) { return At(root_.get(), index); }
    const ListItem& operator[](size_t index) const { return At(root_.get(), index); }
    // Puts `item` at `index` (at most size()); without memory, throws
    // std::bad_alloc and leaves the list as it was.
    void insert(size_t index, ListItem item);
    // Removes the item at `index`, which must be below size().
    void erase(size_t index);
    void clear() { root_.reset(); }

    // How many items come first for which `before(item)` holds, when those
    // are all ahead of the others (a sorted list's place for a new item).
    template <class Before>
    size_t countBefore(Before before) const
    {
        size_t count = 0;
        for (const Node* node = root_.get(); node != nullptr;) {
            if (before(node->item)) {
                count += SizeOf(node->left.get()) + 1;
                node = node->right.get();
            } else {
                node = node->left.get();
            }
        }
        return count;
    }

    // visit(index, item) for each item, in order.
    template <class Visit>
    void forEach(Visit visit)
    {
        size_t index = 0;
        Walk(root_.get(), index, visit);
    }
    template <class Visit>
    void forEach(Visit visit) const
    {
        size_t index = 0;
        Walk(static_cast<const Node*>(root_.get()), index, visit);
    }

private:
    struct Node {
        ListItem item;
        uint32_t priority;  // a parent's is never below its children's
        size_t size;        // the items of this subtree
        std::unique_ptr<Node> left, right;
    };
    using Tree = std::unique_ptr<Node>;

    static size_t SizeOf(const Node* node) { return node != nullptr ? node->size : 0; }
    static Tree Copy(const Node* node);
    static ListItem& At(Node* node, size_t index);
    static void Resize(Node& node);
    static void Split(Tree tree, size_t count, Tree& first, Tree& rest);
    static Tree Merge(Tree first, Tree rest);
    uint32_t NextPriority();

    template <class N, class Visit>
    static void Walk(N* node, size_t& index, Visit& visit)
    {
        if (node == nullptr) return;
        Walk(static_cast<N*>(node->left.get()), index, visit);
        visit(index++, node->item);
        Walk(static_cast<N*>(node->right.get()), index, visit);
    }

    Tree root_;
    uint32_t seed_ = 2463534242u;  // the priorities' sequence (xorshift), the same in every run
};

}  // namespace win32
