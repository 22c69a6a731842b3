// The list's tree (list_items.h): split and merge by position keep the
// priorities in heap order, which keeps the tree's height O(log n).
#include "list_items.h"

#include <utility>

namespace win32 {

ListItems::Tree ListItems::Copy(const Node* node)
{
    if (node == nullptr) return nullptr;
    return Tree(new Node{node->item, node->priority, node->size, Copy(node->left.get()), Copy(node->right.get())});
}

ListItems& ListItems::operator=(const ListItems& other)
{
    if (this != &other) {
        root_ = Copy(other.root_.get());
        seed_ = other.seed_;
    }
    return *this;
}

ListItem& ListItems::At(Node* node, size_t index)
{
    for (;;) {
        size_t left = SizeOf(node->left.get());
        if (index == left) return node->item;
        if (index < left) {
            node = node->left.get();
        } else {
            index -= left + 1;
            node = node->right.get();
        }
    }
}

void ListItems::Resize(Node& node)
{
    node.size = SizeOf(node.left.get()) + 1 + SizeOf(node.right.get());
}

// The first `count` items of `tree` into `first`, the others into `rest`.
void ListItems::Split(Tree tree, size_t count, Tree& first, Tree& rest)
{
    if (tree == nullptr) {
        first.reset();
        rest.reset();
        return;
    }
    size_t left = SizeOf(tree->left.get());
    if (count <= left) {
        Split(std::move(tree->left), count, first, tree->left);
        Resize(*tree);
        rest = std::move(tree);
    } else {
        Split(std::move(tree->right), count - left - 1, tree->right, rest);
        Resize(*tree);
        first = std::move(tree);
    }
}

// The items of `first`, then those of `rest`.
ListItems::Tree ListItems::Merge(Tree first, Tree rest)
{
    if (first == nullptr) return rest;
    if (rest == nullptr) return first;
    if (first->priority >= rest->priority) {
        first->right = Merge(std::move(first->right), std::move(rest));
        Resize(*first);
        return first;
    }
    rest->left = Merge(std::move(first), std::move(rest->left));
    Resize(*rest);
    return rest;
}

uint32_t ListItems::NextPriority()
{
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return seed_;
}

void ListItems::insert(size_t index, ListItem item)
{
    Tree node(new Node{std::move(item), NextPriority(), 1, nullptr, nullptr});  // the one allocation, before any change
    Tree first, rest;
    Split(std::move(root_), index, first, rest);
    root_ = Merge(Merge(std::move(first), std::move(node)), std::move(rest));
}

void ListItems::erase(size_t index)
{
    Tree first, middle, rest;
    Split(std::move(root_), index, first, rest);
    Split(std::move(rest), 1, middle, rest);
    root_ = Merge(std::move(first), std::move(rest));
}

}  // namespace win32
