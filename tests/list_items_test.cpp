// The list boxes' items (platform/win32/list_items.h): every operation of a
// long mixed sequence checked against a std::vector doing the same.
#include "list_items.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using win32::ListItem;
using win32::ListItems;

// Each item in order, as the vector holds them.
void ExpectSame(const std::vector<ListItem>& model, const ListItems& items)
{
    // A fatal assertion returns from this helper alone, so a size mismatch stops here before the
    // loops below index past either list.
    ASSERT_EQ(model.size(), items.size());
    ASSERT_EQ(model.empty(), items.empty());
    for (size_t i = 0; i < model.size(); i++) ASSERT_EQ(model[i].text, items[i].text) << "index " << i;
    // Counts the calls, so that indexes given out of order, or a walk that stops early, show up.
    size_t visited = 0;
    items.forEach([&](size_t i, const ListItem& item) {
        EXPECT_EQ(visited, i);
        EXPECT_EQ(model[i].text, item.text);
        EXPECT_EQ(model[i].data, item.data);
        visited++;
    });
    EXPECT_EQ(model.size(), visited);
}

TEST(ListItems, InsertsErasesAndReachesByIndexAsAVectorDoes)
{
    // The fixed seed replays the same sequence on each run, so a failing step can be reproduced.
    std::mt19937 random(7);
    std::vector<ListItem> model;
    ListItems items;
    for (int step = 0; step < 20000; step++) {
        // 0 to 5 inserts, 6 to 8 erases and 9 rewrites data: the list gains about 0.3 items a
        // step, so it ends near 6000.
        unsigned choice = random() % 10;
        if (choice < 6 || model.empty()) {
            // The extra 1 lets the position equal the size, which appends.
            size_t at = random() % (model.size() + 1);
            ListItem item{std::to_string(step), static_cast<ULONG_PTR>(step), false};
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), item);
            items.insert(at, item);
        } else if (choice < 9) {
            size_t at = random() % model.size();
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            items.erase(at);
        } else {
            size_t at = random() % model.size();
            model[at].data = static_cast<ULONG_PTR>(step) * 3;
            items[at].data = static_cast<ULONG_PTR>(step) * 3;
        }
        // A full comparison walks the whole list, so it runs only at steps 0, 997, 1994 and so on.
        if (step % 997 == 0) ExpectSame(model, items);
    }
    ExpectSame(model, items);
    // ExpectSame reads data through forEach only; this reads it by index.
    for (size_t i = 0; i < model.size(); i++) EXPECT_EQ(model[i].data, items[i].data);
}

// A sorted list's place: the items that sort before the text, at the ends,
// in the middle and among equal ones.
TEST(ListItems, CountsTheItemsThatComeBefore)
{
    ListItems items;
    const char* texts[] = {"b", "d", "d", "d", "f"};
    for (size_t i = 0; i < 5; i++) items.insert(i, ListItem{texts[i], 0, false});
    // For "d" only "b" comes before, since equal items do not count; "e" comes after "b" and the
    // three "d", hence 4.
    struct Case {
        const char* text;
        size_t before;
    } cases[] = {{"a", 0}, {"b", 0}, {"c", 1}, {"d", 1}, {"e", 4}, {"f", 4}, {"g", 5}};
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(c.before, items.countBefore([&](const ListItem& item) { return item.text < text; })) << text;
    }
    EXPECT_EQ(0u, ListItems().countBefore([](const ListItem&) { return true; }));
}

TEST(ListItems, CopiesAreIndependentAndClearEmpties)
{
    ListItems items;
    for (size_t i = 0; i < 100; i++) items.insert(i, ListItem{std::to_string(i), i, false});
    ListItems copy = items;
    copy.erase(0);
    // With "0" erased, this is the item "1", still at index 1 in the source list.
    copy[0].text = "changed";
    EXPECT_EQ(100u, items.size());
    EXPECT_EQ("1", items[1].text);
    EXPECT_EQ(99u, copy.size());
    items = copy;
    EXPECT_EQ("changed", items[0].text);
    items.clear();
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(0u, items.size());
    EXPECT_EQ(99u, copy.size());
}

}  // namespace
