#include "codecs/row_order.h"

namespace vantorel {

// A treap over runs of rows, ordered by position, with random priorities for its balance.
RowOrder::RowOrder(int rows) : rows_(rows) { root_ = NewNode(rows, 1); }

void RowOrder::Update(int t) {
  Node& n = nodes_[t];
  n.size = Size(n.left) + n.rows + Size(n.right);
}

int RowOrder::NewNode(int rows, int stored) {
  seed_ ^= seed_ << 13;  // xorshift
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  const Node node{-1, -1, seed_, rows, stored, rows};
  if (freeNodes_.empty()) {
    nodes_.push_back(node);
    return static_cast<int>(nodes_.size()) - 1;
  }
  const int t = freeNodes_.back();
  freeNodes_.pop_back();
  nodes_[t] = node;
  return t;
}

std::pair<int, int> RowOrder::Split(int t, int k) {
  if (t < 0) return {-1, -1};
  const int before = Size(nodes_[t].left);
  if (k <= before) {
    const auto [a, b] = Split(nodes_[t].left, k);
    nodes_[t].left = b;
    Update(t);
    return {a, t};
  }
  if (k >= before + nodes_[t].rows) {
    const auto [a, b] = Split(nodes_[t].right, k - before - nodes_[t].rows);
    nodes_[t].right = a;
    Update(t);
    return {t, b};
  }
  // The cut falls inside this run: its rest is a node of the same priority, which keeps
  // both halves in heap order.
  const int keep = k - before;
  const int stored = nodes_[t].stored;
  const int rest = NewNode(nodes_[t].rows - keep, stored == 0 ? 0 : stored + keep);
  nodes_[rest].priority = nodes_[t].priority;
  nodes_[rest].right = nodes_[t].right;
  nodes_[t].right = -1;
  nodes_[t].rows = keep;
  Update(rest);
  Update(t);
  return {t, rest};
}

int RowOrder::Merge(int a, int b) {
  if (a < 0) return b;
  if (b < 0) return a;
  if (nodes_[a].priority >= nodes_[b].priority) {
    nodes_[a].right = Merge(nodes_[a].right, b);
    Update(a);
    return a;
  }
  nodes_[b].left = Merge(a, nodes_[b].left);
  Update(b);
  return b;
}

// Adds n rows to the first (or last) run of t when that run is blank; false when it is not.
bool RowOrder::GrowBlankEnd(int t, bool first, int n) {
  if (t < 0) return false;
  const int child = first ? nodes_[t].left : nodes_[t].right;
  if (child >= 0 ? !GrowBlankEnd(child, first, n) : nodes_[t].stored != 0) return false;
  if (child < 0) nodes_[t].rows += n;
  nodes_[t].size += n;
  return true;
}

// above, n blank rows, below; the blank rows join a blank run beside them, so that repeated
// inserts and deletes do not pile up runs.
int RowOrder::JoinWithBlank(int above, int n, int below) {
  if (GrowBlankEnd(below, true, n) || GrowBlankEnd(above, false, n)) return Merge(above, below);
  return Merge(Merge(above, NewNode(n, 0)), below);
}

void RowOrder::Free(int t) {
  if (t < 0) return;
  Free(nodes_[t].left);
  Free(nodes_[t].right);
  if (nodes_[t].stored != 0) freeRows_.emplace_back(nodes_[t].stored, nodes_[t].rows);
  freeNodes_.push_back(t);
}

int RowOrder::Stored(int y) const {
  if (!moved_) return y >= 1 && y <= rows_ ? y : 0;  // every row still in its own stored row
  int t = root_;
  while (t >= 0) {
    const Node& n = nodes_[t];
    const int before = Size(n.left);
    if (y <= before) {
      t = n.left;
    } else if (y <= before + n.rows) {
      return n.stored == 0 ? 0 : n.stored + (y - before - 1);
    } else {
      y -= before + n.rows;
      t = n.right;
    }
  }
  return 0;
}

int RowOrder::Take(int y) {
  const auto [above, from] = Split(root_, y - 1);
  const auto [row, below] = Split(from, 1);
  auto& [first, count] = freeRows_.back();  // there are as many free rows as blank ones
  const int stored = first++;
  if (--count == 0) freeRows_.pop_back();
  nodes_[row].stored = stored;
  root_ = Merge(Merge(above, row), below);
  return stored;
}

void RowOrder::Insert(int y, int n) {
  moved_ = true;
  const auto [above, from] = Split(root_, y - 1);
  const auto [kept, lost] = Split(from, rows_ - n - (y - 1));
  Free(lost);
  root_ = JoinWithBlank(above, n, kept);
}

void RowOrder::Delete(int y, int n) {
  moved_ = true;
  const auto [above, from] = Split(root_, y - 1);
  const auto [deleted, below] = Split(from, n);
  Free(deleted);
  root_ = JoinWithBlank(Merge(above, below), n, -1);
}

void RowOrder::Clear() {
  moved_ = true;
  nodes_.clear();
  freeNodes_.clear();
  freeRows_.assign(1, {1, rows_});
  root_ = NewNode(rows_, 0);
}

void RowOrder::Visit(int t, const std::function<void(int, int)>& visit) const {
  if (t < 0) return;
  Visit(nodes_[t].left, visit);
  visit(nodes_[t].rows, nodes_[t].stored);
  Visit(nodes_[t].right, visit);
}

void RowOrder::ForEachRun(const std::function<void(int count, int stored)>& visit) const {
  Visit(root_, visit);
}

}  // namespace vantorel
