#include "editor/undo_history.h"

#include <algorithm>
#include <new>
#include <string>

#include "editor/compressed.h"
#include "image/image_shift.h"

namespace vantorel {

// A step whose rows hold more than this many bytes of cells keeps them compressed; a typed
// key's step stays as it is, so that typing costs no compression.
constexpr size_t kPackAbove = size_t{64} << 10;

struct UndoHistory::Step {
  struct Row {
    int Y;
    std::vector<Cell> Before, After;
    size_t Width = 0;  // of Before and After, while Packed holds them
  };
  std::vector<Row> Rows;
  std::vector<size_t> Touched;  // the rows of Rows the open command changes
  // The Before and After cells of every row, row by row, compressed; empty when not packed.
  std::string Packed;
  size_t PackedSize = 0;

  std::optional<ImageShift> Shift;
  int At = 0;
  std::vector<Cell> Lost, Gained;  // the row or column the shift pushed out and brought in

  std::unique_ptr<ImageBuffer> WholeBefore, WholeAfter;

  UndoPlace Before, After;

  // Takes the image to its state after the step (`forward`) or before it; the cursor's
  // place there.
  UndoPlace ApplyTo(ImageBuffer& image, bool forward) const;

  // Compresses the rows' cells when they are many; kept as they are when that fails.
  void Pack();
  // The rows' cells as they were before Pack.
  void Unpack();
  // Puts the cells of every row as they were before the step (after it when `forward`).
  void PutRows(ImageBuffer& image, bool forward) const;

  size_t Bytes() const {
    size_t bytes = sizeof(Step) + (Lost.size() + Gained.size()) * sizeof(Cell) + Packed.size();
    for (const Row& row : Rows)
      bytes += sizeof(Row) + (row.Before.size() + row.After.size()) * sizeof(Cell);
    if (WholeBefore) bytes += WholeBefore->Bytes() + WholeAfter->Bytes();
    return bytes;
  }
};

namespace {

std::vector<Cell> RowOf(const ImageBuffer& image, int y) {
  return {image.Row(y), image.Row(y) + image.Width()};
}

std::vector<Cell> ColumnOf(const ImageBuffer& image, int x) {
  std::vector<Cell> column;
  column.reserve(static_cast<size_t>(image.Height()));
  for (int y = 1; y <= image.Height(); ++y) column.push_back(image.At(x, y));
  return column;
}

void PutRow(ImageBuffer& image, int y, const std::vector<Cell>& cells) {
  std::copy(cells.begin(), cells.end(), image.Row(y));
}

// Moves the cells as the shift did (forward) or back (not forward), and puts back the row
// or column that the move loses or brings in.
void ApplyShift(ImageBuffer& image, ImageShift shift, int at, const std::vector<Cell>& lost,
                const std::vector<Cell>& gained, bool forward) {
  const int lastRow = image.Height(), lastCol = image.Width();
  const bool insert = shift == ImageShift::InsertRow || shift == ImageShift::InsertColumn;
  // Redoing an insert or undoing a delete moves toward the end; the other two back.
  const bool toEnd = insert == forward;
  if (shift == ImageShift::InsertRow || shift == ImageShift::DeleteRow) {
    // Undoing a DeleteRow at row 5 gives insert false and forward false, so toEnd is true: the
    // rows from 5 move down and the lost row returns to row 5. The stored row goes in after the
    // move, which would otherwise carry it along or overwrite it.
    if (toEnd) {
      ShiftRowsDown(image, at);
      PutRow(image, at, insert ? gained : lost);
    } else {
      ShiftRowsUp(image, at);
      PutRow(image, lastRow, insert ? lost : gained);
    }
  } else {
    for (int y = 1; y <= lastRow; ++y) {
      // Stored columns count from 0 and image rows from 1.
      const size_t i = static_cast<size_t>(y - 1);
      if (toEnd) {
        ShiftCellsRight(image, at, y);
        image.At(at, y) = insert ? gained[i] : lost[i];
      } else {
        ShiftCellsLeft(image, at, y);
        image.At(lastCol, y) = insert ? lost[i] : gained[i];
      }
    }
  }
}

}  // namespace

void UndoHistory::Step::Pack() {
  size_t cells = 0;
  for (const Row& row : Rows) cells += row.Before.size() + row.After.size();
  if (cells * sizeof(Cell) <= kPackAbove) return;
  std::string bytes;
  bytes.reserve(cells * sizeof(Cell));
  for (const Row& row : Rows) {
    for (const std::vector<Cell>* part : {&row.Before, &row.After})
      bytes.append(reinterpret_cast<const char*>(part->data()), part->size() * sizeof(Cell));
  }
  std::optional<std::string> packed = Compress(bytes);
  if (!packed) return;
  Packed = std::move(*packed);
  PackedSize = bytes.size();
  for (Row& row : Rows) {
    row.Width = row.Before.size();
    row.Before = std::vector<Cell>();
    row.After = std::vector<Cell>();
  }
}

void UndoHistory::Step::Unpack() {
  if (Packed.empty()) return;
  const std::optional<std::string> bytes = Decompress(Packed, PackedSize);
  if (!bytes) throw std::bad_alloc();  // only memory can fail the step's own data
  const auto* cells = reinterpret_cast<const Cell*>(bytes->data());
  std::vector<Row> rows;
  rows.reserve(Rows.size());
  for (const Row& row : Rows) {
    rows.push_back({row.Y, {cells, cells + row.Width}, {cells + row.Width, cells + 2 * row.Width}});
    cells += 2 * row.Width;
  }
  Rows = std::move(rows);
  Packed = std::string();
}

void UndoHistory::Step::PutRows(ImageBuffer& image, bool forward) const {
  if (Packed.empty()) {
    for (const Row& row : Rows) PutRow(image, row.Y, forward ? row.After : row.Before);
    return;
  }
  const std::optional<std::string> bytes = Decompress(Packed, PackedSize);
  if (!bytes) throw std::bad_alloc();
  const auto* cells = reinterpret_cast<const Cell*>(bytes->data());
  for (const Row& row : Rows) {
    std::copy_n(cells + (forward ? row.Width : 0), row.Width, image.Row(row.Y));
    cells += 2 * row.Width;
  }
}

// Defaulted here and not in the header, because destroying the steps needs the complete Step type.
UndoHistory::UndoHistory() = default;
UndoHistory::~UndoHistory() = default;
UndoHistory::UndoHistory(UndoHistory&&) noexcept = default;
UndoHistory& UndoHistory::operator=(UndoHistory&&) noexcept = default;

void UndoHistory::BeginRows(const ImageBuffer& image, const UndoPlace& place, int first, int last,
                            bool continueRun) {
  merging_ = continueRun && position_ == steps_.size() && !steps_.empty() &&
             saved_ != static_cast<long>(position_) && !steps_.back()->Shift &&
             !steps_.back()->WholeBefore;
  if (merging_) {
    steps_.back()->Unpack();
    open_ = std::move(steps_.back());
    steps_.pop_back();
    --position_;
    bytes_ -= open_->Bytes();
  } else {
    open_ = std::make_unique<Step>();
    open_->Before = place;
  }
  for (int y = std::max(first, 1); y <= std::min(last, image.Height()); ++y) {
    auto found = std::find_if(open_->Rows.rbegin(), open_->Rows.rend(),
                              [y](const Step::Row& row) { return row.Y == y; });
    if (found == open_->Rows.rend()) {
      open_->Rows.push_back({y, RowOf(image, y), {}});
      open_->Touched.push_back(open_->Rows.size() - 1);
    } else {
      open_->Touched.push_back(static_cast<size_t>(open_->Rows.rend() - found - 1));
    }
  }
}

void UndoHistory::BeginShift(const ImageBuffer& image, const UndoPlace& place, ImageShift shift,
                             int at) {
  merging_ = false;
  open_ = std::make_unique<Step>();
  open_->Before = place;
  open_->Shift = shift;
  open_->At = at;
  // An insert pushes out the last row or column, a delete the one at `at`. It has to be copied
  // now, as the shift destroys it.
  switch (shift) {
    case ImageShift::InsertRow: open_->Lost = RowOf(image, image.Height()); break;
    case ImageShift::DeleteRow: open_->Lost = RowOf(image, at); break;
    case ImageShift::InsertColumn: open_->Lost = ColumnOf(image, image.Width()); break;
    case ImageShift::DeleteColumn: open_->Lost = ColumnOf(image, at); break;
  }
}

void UndoHistory::BeginWhole(const ImageBuffer& image, const UndoPlace& place) {
  merging_ = false;
  open_ = std::make_unique<Step>();
  open_->Before = place;
  open_->WholeBefore = std::make_unique<ImageBuffer>(image);
}

std::optional<ImageChange> UndoHistory::End(const ImageBuffer& image, const UndoPlace& place) {
  if (!open_) return std::nullopt;
  std::unique_ptr<Step> step = std::move(open_);
  step->After = place;
  ImageChange change{false, image.Height() + 1, 0};
  const auto include = [&change](int y) {
    change.First = std::min(change.First, y);
    change.Last = std::max(change.Last, y);
  };
  if (step->Shift) {
    const bool rows =
        *step->Shift == ImageShift::InsertRow || *step->Shift == ImageShift::DeleteRow;
    change = {false, rows ? step->At : 1, image.Height()};
    switch (*step->Shift) {
      case ImageShift::InsertRow: step->Gained = RowOf(image, step->At); break;
      case ImageShift::DeleteRow: step->Gained = RowOf(image, image.Height()); break;
      case ImageShift::InsertColumn: step->Gained = ColumnOf(image, step->At); break;
      case ImageShift::DeleteColumn: step->Gained = ColumnOf(image, image.Width()); break;
    }
  } else if (step->WholeBefore) {
    const ImageBuffer& before = *step->WholeBefore;
    if (before.Width() == image.Width() && before.Height() == image.Height() &&
        before.SameFacts(image)) {
      // The same size: only the rows that differ are kept.
      for (int y = 1; y <= image.Height(); ++y) {
        if (std::equal(image.Row(y), image.Row(y) + image.Width(), before.Row(y))) continue;
        step->Rows.push_back({y, RowOf(before, y), RowOf(image, y)});
        include(y);
      }
      step->WholeBefore.reset();
      if (step->Rows.empty()) return std::nullopt;
    } else {
      step->WholeAfter = std::make_unique<ImageBuffer>(image);
      change = {true, 1, image.Height()};
    }
  } else {
    for (size_t i : step->Touched) {
      step->Rows[i].After = RowOf(image, step->Rows[i].Y);
      include(step->Rows[i].Y);
    }
    step->Touched.clear();
    const bool changed = std::any_of(step->Rows.begin(), step->Rows.end(),
                                     [](const Step::Row& row) { return row.Before != row.After; });
    if (!changed && !merging_) return std::nullopt;
  }
  step->Pack();
  Push(std::move(step));
  return change;
}

void UndoHistory::DropRedo() {
  while (steps_.size() > position_) {
    bytes_ -= steps_.back()->Bytes();
    steps_.pop_back();
  }
  // The saved position lay among the dropped steps, as with saved_ 5 and position_ 3. IsSaved
  // still works, since it compares with the image copy.
  if (saved_ > static_cast<long>(position_)) saved_ = -1;
}

// The newest step stays even when it alone exceeds kMaxBytes.
void UndoHistory::Push(std::unique_ptr<Step> step) {
  DropRedo();
  bytes_ += step->Bytes();
  steps_.push_back(std::move(step));
  ++position_;
  while (bytes_ > kMaxBytes && steps_.size() > 1) DropOldest();
}

void UndoHistory::DropOldest() {
  bytes_ -= steps_.front()->Bytes();
  steps_.erase(steps_.begin());
  --position_;
  // Positions move down by one with the list: 4 becomes 3, while 0, the state before the dropped
  // step, becomes -1.
  saved_ = saved_ > 0 ? saved_ - 1 : -1;
}

UndoPlace UndoHistory::Step::ApplyTo(ImageBuffer& image, bool forward) const {
  if (Shift) {
    ApplyShift(image, *Shift, At, Lost, Gained, forward);
  } else if (const std::unique_ptr<ImageBuffer>& whole = forward ? WholeAfter : WholeBefore) {
    image = *whole;
  } else {
    PutRows(image, forward);
  }
  return forward ? After : Before;
}

std::optional<UndoPlace> UndoHistory::Undo(ImageBuffer& image) {
  if (position_ == 0) return std::nullopt;
  // At position 3 this undoes steps_[2] and leaves position 2, from which Redo applies the same
  // entry.
  return steps_[--position_]->ApplyTo(image, false);
}

std::optional<UndoPlace> UndoHistory::Redo(ImageBuffer& image) {
  if (position_ == steps_.size()) return std::nullopt;
  return steps_[position_++]->ApplyTo(image, true);
}

void UndoHistory::Reset(const ImageBuffer& image) {
  steps_.clear();
  open_.reset();
  position_ = 0;
  // Without this, a saved_ of 0 would match the new position and MarkSaved would return early,
  // keeping the previous image as the saved one.
  saved_ = -1;
  bytes_ = 0;
  MarkSaved(image);
}

void UndoHistory::MarkSaved(const ImageBuffer& image) {
  if (saved_ == static_cast<long>(position_) && savedImage_) return;
  saved_ = static_cast<long>(position_);
  savedImage_ = std::make_unique<ImageBuffer>(image);
}

}  // namespace vantorel
