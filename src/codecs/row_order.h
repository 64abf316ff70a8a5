#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vantorel {

// Which stored row holds each of an image's rows 1..rows, so that rows can be inserted,
// deleted and the whole image cleared in time independent of the image's height. A row is
// either blank or held by a stored row 1..rows; there are as many stored rows as rows, and
// those no row holds are free. At first row y is held by stored row y.
class RowOrder {
 public:
  explicit RowOrder(int rows);
  // The stored row holding row y, or 0 when row y is blank.
  int Stored(int y) const;
  // The blank row y taken by a free stored row, which is returned (it may hold old content).
  int Take(int y);
  // n blank rows at row y; the last n rows are lost. 1 <= n <= rows + 1 - y.
  void Insert(int y, int n);
  // Rows y..y+n-1 removed, the rows below move up and n blank rows come at the end.
  void Delete(int y, int n);
  // Every row blank.
  void Clear();
  // False while every row is still held by the stored row of the same number.
  bool Moved() const { return moved_; }
  // The rows in order, as runs of `count` rows held by consecutive stored rows from `stored`
  // (0: blank rows).
  void ForEachRun(const std::function<void(int count, int stored)>& visit) const;

 private:
  struct Node {
    int left = -1, right = -1;
    uint32_t priority = 0;
    int rows = 0;    // this run's rows
    int stored = 0;  // the first of its stored rows, 0 for blank rows
    int size = 0;    // the rows of the subtree
  };

  int Size(int t) const { return t < 0 ? 0 : nodes_[t].size; }
  void Update(int t);
  int NewNode(int rows, int stored);
  std::pair<int, int> Split(int t, int k);  // the first k rows, the rest
  int Merge(int a, int b);
  bool GrowBlankEnd(int t, bool first, int n);
  int JoinWithBlank(int above, int n, int below);
  void Free(int t);  // a subtree of lost rows: its nodes and stored rows become free
  void Visit(int t, const std::function<void(int, int)>& visit) const;

  int rows_;
  int root_ = -1;
  bool moved_ = false;
  uint32_t seed_ = 2463534242u;
  std::vector<Node> nodes_;
  std::vector<int> freeNodes_;
  std::vector<std::pair<int, int>> freeRows_;  // runs of free stored rows: first, count
};

}  // namespace vantorel
