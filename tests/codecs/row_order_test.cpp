#include "codecs/row_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace vantorel::testing {
namespace {

// Row y's stored row as ForEachRun lists them, 0 for blank rows.
std::vector<int> Listed(const RowOrder& order) {
  std::vector<int> rows;
  order.ForEachRun([&](int count, int stored) {
    for (int i = 0; i < count; ++i) rows.push_back(stored == 0 ? 0 : stored + i);
  });
  return rows;
}

TEST(RowOrder, StartsWithEachRowInItsOwnStoredRow) {
  RowOrder order(5);
  EXPECT_FALSE(order.Moved());
  EXPECT_EQ(Listed(order), (std::vector<int>{1, 2, 3, 4, 5}));
  order.Insert(2, 2);
  EXPECT_TRUE(order.Moved());
  EXPECT_EQ(Listed(order), (std::vector<int>{1, 0, 0, 2, 3}));
  order.Delete(1, 2);
  EXPECT_EQ(Listed(order), (std::vector<int>{0, 2, 3, 0, 0}));
  const int taken = order.Take(1);  // a free stored row: one no row holds
  EXPECT_TRUE(taken == 1 || taken == 4 || taken == 5) << taken;
  EXPECT_EQ(Listed(order), (std::vector<int>{taken, 2, 3, 0, 0}));
  order.Clear();
  EXPECT_EQ(Listed(order), (std::vector<int>(5, 0)));
}

// Random operations against a plain list of the rows, the model: the same rows in the same
// order, and a stored row never holds two rows.
TEST(RowOrder, AgreesWithMovingTheRowsOneByOne) {
  constexpr int kRows = 40;
  std::mt19937 random(15);
  RowOrder order(kRows);
  std::vector<int> model(kRows);
  for (int y = 0; y < kRows; ++y) model[y] = y + 1;
  for (int step = 0; step < 20000; ++step) {
    const int y = static_cast<int>(random() % kRows) + 1;
    const int n = static_cast<int>(random() % (kRows + 1 - y)) + 1;
    switch (random() % 8) {
      case 0:
      case 1:
        order.Insert(y, n);
        model.insert(model.begin() + (y - 1), static_cast<size_t>(n), 0);
        model.resize(kRows);
        break;
      case 2:
      case 3:
        order.Delete(y, n);
        model.erase(model.begin() + (y - 1), model.begin() + (y - 1 + n));
        model.resize(kRows, 0);
        break;
      case 4:
        if (step % 50 == 0) {
          order.Clear();
          std::fill(model.begin(), model.end(), 0);
        }
        break;
      default:
        if (model[y - 1] == 0) model[y - 1] = order.Take(y);
    }
    for (int row = 1; row <= kRows; ++row) ASSERT_EQ(order.Stored(row), model[row - 1]) << step;
    std::vector<int> held = model;
    std::sort(held.begin(), held.end());
    held.erase(std::remove(held.begin(), held.end(), 0), held.end());
    ASSERT_EQ(std::adjacent_find(held.begin(), held.end()), held.end()) << step;
    ASSERT_TRUE(std::all_of(held.begin(), held.end(), [](int s) { return s >= 1 && s <= kRows; }));
  }
  EXPECT_EQ(Listed(order), model);
}

}  // namespace
}  // namespace vantorel::testing
