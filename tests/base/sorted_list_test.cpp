#include "base/sorted_list.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SortedList, SortsByEachKeyAndKeepsEqualKeysInShortLists)
{
    cSortList list;
    const int32_t keys[] = {3, 1, 1};
    for (int i = 0; i < 3; ++i) {
        cSortEntry e;
        e.index = i;
        e.intKey = keys[i];
        e.longKey = -keys[i];
        e.floatKey = static_cast<float>(keys[i]) / 2;
        list.getVector().push_back(e);
    }
    list.sort();
    EXPECT_EQ(list.getAt(0).index, 1);
    EXPECT_EQ(list.getAt(1).index, 2);
    EXPECT_EQ(list.getAt(2).index, 0);
    list.sortByLongKey();
    EXPECT_EQ(list.getAt(0).index, 0);
    list.sortByFloatKey();
    EXPECT_EQ(list.getAt(2).index, 0);

    cSortList names;
    for (const char* t : {"archer", "Zombie", "\xA3gold", "Zomb"}) {
        cSortEntry e;
        e.text = t;
        names.getVector().push_back(e);
    }
    names.sortByText();
    EXPECT_EQ(names.getAt(0).text, "Zomb");
    EXPECT_EQ(names.getAt(1).text, "Zombie");
    EXPECT_EQ(names.getAt(2).text, "archer");
    EXPECT_EQ(names.getAt(3).text, "\xA3gold") << "bytes compare unsigned";

    cSortList withNan;
    for (float f : {2.0f, NAN, 1.0f, NAN, 0.5f}) {
        for (int i = 0; i < 10; ++i) {
            cSortEntry e;
            e.floatKey = f;
            withNan.getVector().push_back(e);
        }
    }
    withNan.sortByFloatKey();
    EXPECT_FLOAT_EQ(withNan.getAt(0).floatKey, 0.5f);
    EXPECT_TRUE(std::isnan(withNan.getAt(49).floatKey));
    cSortList empty;
    empty.sort();
    EXPECT_EQ(empty.getCount(), 0);
}
