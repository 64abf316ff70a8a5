#include "platform/screen_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "pc/cp437.h"

namespace vantorel {

namespace {

// Each byte's glyph as UTF-8.
const std::string& Glyph(uint8_t byte) {
  static const std::array<std::string, 256> glyphs = [] {
    std::array<std::string, 256> table;
    for (int b = 0; b < 256; ++b) AppendUtf8(table[b], Cp437Glyph(static_cast<uint8_t>(b)));
    return table;
  }();
  return glyphs[byte];
}

// Rows are compared as bytes: a cell is its two bytes.
static_assert(sizeof(ScreenCell) == 2);
bool SameCells(const ScreenCell* a, const ScreenCell* b, int count) {
  return std::memcmp(a, b, sizeof(ScreenCell) * static_cast<size_t>(count)) == 0;
}

// The most runs of changed cells put in the cheapest order; more (a new screen) go row by row.
constexpr size_t kOrderedRuns = 16;
// Single steps are repeated only this often; a parametrized move is shorter beyond.
constexpr int kMostRepeats = 8;
// A scroll or a sideways shift must save at least this many bytes over rewriting the cells.
constexpr int kScrollOverhead = 40;
constexpr size_t kShiftOverhead = 48;
// The cursor column after the last column was written, on a terminal that waits there for
// the next character to wrap.
constexpr int kPastLastColumn = -2;
// The cursor styles (DECSCUSR) of the PC's shapes: blinking underline, blinking block.
constexpr int kThinStyle = 3, kTallStyle = 1;

// The capability behind each kept parametrized result.
constexpr std::string TerminalCapabilities::*kParametrized[] = {
    &TerminalCapabilities::CursorUpBy,    &TerminalCapabilities::CursorDownBy,
    &TerminalCapabilities::CursorLeftBy,  &TerminalCapabilities::CursorRightBy,
    &TerminalCapabilities::ColumnAddress, &TerminalCapabilities::RowAddress,
    &TerminalCapabilities::InsertChars,   &TerminalCapabilities::DeleteChars,
};

// The sequence that gives the cursor the terminal's own style back.
std::string TerminalCursorStyle(const TerminalCapabilities& caps) {
  if (!caps.ResetCursorStyle.empty()) return caps.ResetCursorStyle;
  return caps.SetCursorStyle.empty() ? "" : FormatCapability(caps.SetCursorStyle, 0);
}

}  // namespace

ScreenWriter::ScreenWriter(TerminalCapabilities caps, ColourMode mode)
    : caps_(std::move(caps)),
      savesPen_(caps_.SaveCursor ==
                    "\x1b"
                    "7" &&
                caps_.RestoreCursor ==
                    "\x1b"
                    "8"),
      mode_(mode),
      addressForm_(ParameterString::Of(caps_.CursorAddress)) {
  for (int i = 0; i < kCount; ++i) paramForms_[i] = ParameterString::Of(caps_.*kParametrized[i]);
}

void ScreenWriter::SetMode(ColourMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  penChanges_.Clear();
  std::fill(unknown_.begin(), unknown_.end(), 1);
  std::fill(unknownInRow_.begin(), unknownInRow_.end(), width_);
}

void ScreenWriter::SetWindowSize(int cols, int rows) {
  windowCols_ = cols;
  windowRows_ = rows;
}

void ScreenWriter::Forget() {
  cleared_ = false;
  std::fill(unknown_.begin(), unknown_.end(), 1);
  std::fill(unknownInRow_.begin(), unknownInRow_.end(), width_);
  cx_ = cy_ = -1;
  visibility_ = style_ = -1;
}

void ScreenWriter::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  shown_.assign(static_cast<size_t>(width * height), ScreenCell{});
  unknown_.assign(shown_.size(), 1);
  unknownInRow_.assign(static_cast<size_t>(height), width);
  // Sized once: a move holds pointers to the kept strings. No count or coordinate exceeds
  // the larger side.
  planned_.Clear();  // the plans point into the kept strings
  addresses_.assign(shown_.size(), "");
  for (std::vector<std::string>& kept : params_)
    kept.assign(static_cast<size_t>(std::max(width, height) + 1), "");
  // Every move is formatted here once where the capability's form allows, else at its
  // first use.
  if (addressForm_) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) addresses_[y * width + x] = addressForm_->Format(y, x);
  }
  for (int i = 0; i < kCount; ++i) {
    if (!paramForms_[i]) continue;
    for (size_t n = 0; n < params_[i].size(); ++n)
      params_[i][n] = paramForms_[i]->Format(static_cast<int>(n));
  }
  Forget();
}

bool ScreenWriter::RowChanged(int y) const {
  const int base = y * width_;
  return unknownInRow_[y] != 0 || !SameCells(want_ + base, shown_.data() + base, width_);
}

// A row the frame left as it was shows what the last update left there, unless unknown.
bool ScreenWriter::FindChangedRows() {
  changedRows_.assign(static_cast<size_t>(height_), 0);
  firstChanged_.resize(static_cast<size_t>(height_));
  lastChanged_.resize(static_cast<size_t>(height_));
  const uint8_t* maybe = wantChanged_;
  const int* unknown = unknownInRow_.data();
  bool any = false;
  for (int y = 0, rows = height_; y < rows; ++y) {
    if (maybe != nullptr && maybe[y] == 0 && unknown[y] == 0) continue;
    if (RowChanged(y)) any = FindChangedCells(y) || any;
  }
  return any;
}

bool ScreenWriter::FindChangedCells(int y) {
  firstChanged_[y] = NextChanged(y, 0);
  lastChanged_[y] = LastChanged(y);
  changedRows_[y] = firstChanged_[y] < width_ ? 1 : 0;
  return changedRows_[y] != 0;
}

int ScreenWriter::ChangedCells(int y) const {
  int changed = 0;
  for (int i = y * width_; i < (y + 1) * width_; ++i) changed += Changed(i) ? 1 : 0;
  return changed;
}

// Where nothing in the row is unknown, cells are compared eight at a time.
int ScreenWriter::NextChanged(int y, int x) const {
  const int base = y * width_;
  if (unknownInRow_[y] == 0) {
    while (x + 8 <= width_ && SameCells(want_ + base + x, shown_.data() + base + x, 8)) x += 8;
  }
  while (x < width_ && !Changed(base + x)) ++x;
  return x;
}

int ScreenWriter::LastChanged(int y) const {
  const int base = y * width_;
  int end = width_;
  if (unknownInRow_[y] == 0) {
    while (end >= 8 && SameCells(want_ + base + end - 8, shown_.data() + base + end - 8, 8))
      end -= 8;
  }
  while (end > 0 && !Changed(base + end - 1)) --end;
  return end - 1;
}

const std::string& ScreenWriter::Param(Parametrized which, int n) {
  std::string& text = params_[which][n];
  if (text.empty()) text = FormatCapability(caps_.*kParametrized[which], n);
  return text;
}

const std::string& ScreenWriter::Address(int x, int y) {
  std::string& text = addresses_[y * width_ + x];
  if (text.empty()) text = FormatCapability(caps_.CursorAddress, y, x);
  return text;
}

// The shorter of `n` single steps `one` and the parametrized `many`; false without either.
bool ScreenWriter::Steps(Step& step, const std::string& one, Parametrized many, int n) {
  step = {};
  if (!one.empty() && n <= kMostRepeats) step = {&one, n};
  if (!(caps_.*kParametrized[many]).empty()) {
    const std::string& text = Param(many, n);
    if (step.Text == nullptr || text.size() < step.Size()) step = {&text, 1};
  }
  return step.Text != nullptr;
}

ScreenWriter::Move ScreenWriter::PlanMove(Position from, int x, int y) {
  // Coordinates from -2 (kPastLastColumn) to 65,533.
  auto field = [](int n) { return static_cast<uint64_t>(static_cast<uint16_t>(n + 2)); };
  const uint64_t key = field(from.X) | field(from.Y) << 16 | field(x) << 32 | field(y) << 48;
  if (const Move* kept = planned_.Find(key)) return *kept;
  const Move move = FindMove(from, x, y);
  planned_.Keep(key, move);
  return move;
}

// The shortest way from `from` to (x, y): an address, or steps and parametrized moves.
ScreenWriter::Move ScreenWriter::FindMove(Position from, int x, int y) {
  Move best;
  best.Steps[0] = {&Address(x, y), 1};
  if (from.Y < 0 || (from.X < 0 && from.X != kPastLastColumn)) return best;
  Move relative;
  const int dy = y - from.Y, dx = x - from.X;
  if (from.X == kPastLastColumn) {
    // Only a carriage return is sure to reach a column from there, and it comes first.
    if (caps_.CarriageReturn.empty()) return best;
    relative.Steps[0] = {&caps_.CarriageReturn, 1};
    if (dy > 0 && !Steps(relative.Steps[1], caps_.CursorDown, kDown, dy)) return best;
    if (dy < 0 && !Steps(relative.Steps[1], caps_.CursorUp, kUp, -dy)) return best;
    if (x > 0 && !Steps(relative.Steps[2], caps_.CursorRight, kRight, x)) return best;
    return relative.Size() < best.Size() ? relative : best;
  }
  if (dy != 0) {
    Step& vertical = relative.Steps[0];
    const bool stepped = dy > 0 ? Steps(vertical, caps_.CursorDown, kDown, dy)
                                : Steps(vertical, caps_.CursorUp, kUp, -dy);
    if (!caps_.RowAddress.empty()) {
      const std::string& row = Param(kRow, y);
      if (!stepped || row.size() < vertical.Size()) vertical = {&row, 1};
    } else if (!stepped) {
      return best;
    }
  }
  if (dx != 0) {
    // From where the cursor is, by column address, or from the row's start.
    Move horizontal;
    const bool stepped = dx > 0 ? Steps(horizontal.Steps[1], caps_.CursorRight, kRight, dx)
                                : Steps(horizontal.Steps[1], caps_.CursorLeft, kLeft, -dx);
    if (!stepped) horizontal.Steps[1] = {&Address(x, y), 100};  // never chosen
    if (!caps_.ColumnAddress.empty()) {
      const std::string& column = Param(kColumn, x);
      if (column.size() < horizontal.Size()) horizontal = {{Step{}, Step{&column, 1}, Step{}}};
    }
    if (!caps_.CarriageReturn.empty()) {
      Move fromStart{{Step{}, Step{&caps_.CarriageReturn, 1}, Step{}}};
      if (x == 0 || Steps(fromStart.Steps[2], caps_.CursorRight, kRight, x)) {
        if (fromStart.Size() < horizontal.Size()) horizontal = fromStart;
      }
    }
    relative.Steps[1] = horizontal.Steps[1];
    relative.Steps[2] = horizontal.Steps[2];
  }
  return relative.Size() < best.Size() ? relative : best;
}

size_t ScreenWriter::MoveSize(Position from, Position to) {
  return from.X == to.X && from.Y == to.Y ? 0 : PlanMove(from, to.X, to.Y).Size();
}

ScreenWriter::Position ScreenWriter::CursorOf(const Frame& frame) const {
  return {std::clamp(frame.CursorX - 1, 0, width_ - 1),
          std::clamp(frame.CursorY - 1, 0, height_ - 1)};
}

void ScreenWriter::Emit(const Step& step) {
  for (int i = 0; i < step.Times; ++i) out_ += *step.Text;
}

void ScreenWriter::MoveTo(int x, int y) {
  if (x == cx_ && y == cy_) return;
  const Move move = PlanMove({cx_, cy_}, x, y);
  for (const Step& step : move.Steps) Emit(step);
  cx_ = x;
  cy_ = y;
}

size_t ScreenWriter::PenChangeSize(const Pen& from, const Pen& to) {
  if (from == to) return 0;
  auto field = [](const Pen& pen) {
    return static_cast<uint64_t>(static_cast<uint8_t>(pen.Foreground)) |
           static_cast<uint64_t>(static_cast<uint8_t>(pen.Background)) << 8 |
           static_cast<uint64_t>(pen.Bold) << 16 | static_cast<uint64_t>(pen.Blink) << 17 |
           static_cast<uint64_t>(pen.Reverse) << 18;
  };
  const uint64_t key = field(from) | field(to) << 32;
  if (const size_t* kept = penChanges_.Find(key)) return *kept;
  scratch_.clear();
  AppendPenChange(scratch_, from, to, mode_);
  penChanges_.Keep(key, scratch_.size());
  return scratch_.size();
}

// Whether writing the unchanged cells from `from` up to the changed one at `to` again, the
// cell before them just written in `pen`, costs no more than moving the cursor past them.
bool ScreenWriter::RewriteIsCheaper(int from, int to, int y, const Pen& pen) {
  const Pen target = PenOf(want_[y * width_ + to].Attr, mode_);
  const size_t moving = PlanMove(After(from - 1, y), to, y).Size() + PenChangeSize(pen, target);
  Pen rewritten = pen;
  const size_t rewriting = RewriteSize(y, from, to, rewritten, moving);
  return rewriting + PenChangeSize(rewritten, target) <= moving;
}

// What writing the cells from `from` up to `to` of row `y` costs from `pen`, counted until
// it exceeds `limit`; `pen` becomes the last cell's.
size_t ScreenWriter::RewriteSize(int y, int from, int to, Pen& pen, size_t limit) {
  const ScreenCell* row = want_ + y * width_;
  size_t size = 0;
  for (int x = from; x < to && size <= limit; ++x) {
    const Pen next = PenOf(row[x].Attr, mode_);
    size += PenChangeSize(pen, next) + Glyph(row[x].Char).size();
    pen = next;
  }
  return size;
}

// A terminal that moves on at once from its last column would scroll after the bottom-right
// cell: that one cell is left as it is.
bool ScreenWriter::LeftAlone(int x, int y) const {
  return caps_.AutoMargin && !caps_.WaitsInLastColumn && x == WindowCols() - 1 &&
         y == WindowRows() - 1;
}

// Where the cursor is after cell (x, y) was written.
ScreenWriter::Position ScreenWriter::After(int x, int y) const {
  if (x + 1 < WindowCols()) return {x + 1, y};
  if (caps_.WaitsInLastColumn) return {kPastLastColumn, y};
  if (caps_.AutoMargin) return {0, y + 1};
  return {WindowCols() - 1, y};
}

void ScreenWriter::Record(int x, int y) {
  const int index = y * width_ + x;
  shown_[index] = want_[index];
  if (unknown_[index] != 0) --unknownInRow_[y];
  unknown_[index] = 0;
}

void ScreenWriter::Put(int x, int y) {
  Record(x, y);
  const ScreenCell cell = want_[y * width_ + x];
  const Pen pen = PenOf(cell.Attr, mode_);
  AppendPenChange(out_, pen_, pen, mode_);
  pen_ = pen;
  out_ += Glyph(cell.Char);
  const Position next = After(x, y);
  cx_ = next.X;
  cy_ = next.Y;
}

// The runs of row `y`'s changed cells, each running on over unchanged cells where writing
// them again is cheaper than a move.
void ScreenWriter::CollectRuns(int y) {
  if (changedRows_[y] == 0) return;
  const int base = y * width_;
  auto nextChanged = [&](int x) {
    if (x > lastChanged_[y]) return width_;
    for (x = NextChanged(y, x); x < width_ && LeftAlone(x, y); x = NextChanged(y, x + 1))
      Record(x, y);
    return x;
  };
  auto penOf = [&](int x) { return PenOf(want_[base + x].Attr, mode_); };
  for (int x = nextChanged(firstChanged_[y]); x < width_;) {
    Run run{y, x, x, penOf(x), {}};
    for (;;) {
      const int next = nextChanged(run.Last + 1);
      if (next == width_ ||
          (next > run.Last + 1 && !RewriteIsCheaper(run.Last + 1, next, y, penOf(run.Last)))) {
        x = next;
        break;
      }
      run.Last = next;
    }
    run.LastPen = penOf(run.Last);
    runs_.push_back(run);
  }
}

// What moving from `cursor` with `pen` to `run` and writing it costs beyond its cells;
// `cursor` and `pen` become what the run leaves.
size_t ScreenWriter::RunCost(Position& cursor, Pen& pen, const Run& run) {
  size_t cost = PenChangeSize(pen, run.FirstPen);
  cost += MoveSize(cursor, {run.First, run.Y});
  cursor = After(run.Last, run.Y);
  pen = run.LastPen;
  return cost;
}

// Each next run the one that costs the least pen change and move from where the one before
// left the terminal; the last two in the order that also takes the cursor where the frame
// wants it the cheapest. Ties keep the rows' order. What the order costs beyond the cells,
// the cursor's last move included; SIZE_MAX for runs left in the rows' order.
size_t ScreenWriter::OrderRuns(const Frame& frame) {
  if (runs_.empty() || runs_.size() > kOrderedRuns) return SIZE_MAX;
  const bool shown = frame.Shape != CursorShape::Hidden;
  const Position end = CursorOf(frame);
  Position cursor{cx_, cy_};
  Pen pen = pen_;
  size_t total = 0;
  if (runs_.size() == 1) {
    total = RunCost(cursor, pen, runs_[0]);
    if (shown) total += MoveSize(cursor, end);
    return total;
  }
  for (size_t i = 0; i + 1 < runs_.size(); ++i) {
    const bool lastTwo = i + 2 == runs_.size();
    size_t best = i, bestCost = SIZE_MAX;
    Position bestAt = cursor;
    Pen bestPen = pen;
    for (size_t j = i; j < runs_.size(); ++j) {
      Position at = cursor;
      Pen with = pen;
      size_t cost = RunCost(at, with, runs_[j]);
      const Position after = at;
      const Pen afterPen = with;
      if (lastTwo) {
        cost += RunCost(at, with, runs_[j == i ? i + 1 : i]);
        if (shown) cost += MoveSize(at, end);
      }
      if (cost < bestCost) {
        best = j;
        bestCost = cost;
        bestAt = after;
        bestPen = afterPen;
      }
    }
    std::rotate(runs_.begin() + static_cast<long>(i), runs_.begin() + static_cast<long>(best),
                runs_.begin() + static_cast<long>(best) + 1);
    cursor = bestAt;
    pen = bestPen;
    total += bestCost;
  }
  return total;
}

void ScreenWriter::WriteRun(const Run& run) {
  MoveTo(run.First, run.Y);
  for (int x = run.First; x <= run.Last; ++x) Put(x, run.Y);
}

// Where the terminal saves the cursor with its pen, the runs away from where the cursor
// ends (the status line's, as a rule) can go between a save there and a restore, which
// takes the cursor back in a few bytes and the pen with it: the cursor moved or a run
// written that ends there first. A restore after a mere move counts the change back to the
// runs' pen too, which the next update of the same runs would pay again. True when that
// was cheaper than the runs in their order and a move back (`inOrder`), and was done.
bool ScreenWriter::WriteRunsAroundCursor(const Frame& frame, size_t inOrder) {
  if (!savesPen_ || inOrder == SIZE_MAX || frame.Shape == CursorShape::Hidden) return false;
  const Position end = CursorOf(frame);
  // The runs but `skip` from `at` with `pen`.
  auto runsCost = [this](Position& at, Pen& pen, size_t skip) {
    size_t cost = 0;
    for (size_t i = 0; i < runs_.size(); ++i) cost += i == skip ? 0 : RunCost(at, pen, runs_[i]);
    return cost;
  };
  const size_t saving = caps_.SaveCursor.size() + caps_.RestoreCursor.size();
  size_t best = inOrder;
  size_t first = SIZE_MAX;  // the run written before the save; none: a move
  bool around = false;
  Position at = end;
  Pen pen = pen_;
  if (const size_t cost = MoveSize({cx_, cy_}, end) + saving + runsCost(at, pen, SIZE_MAX) +
                          PenChangeSize(pen_, pen);
      cost < best) {
    best = cost;
    around = true;
  }
  for (size_t i = 0; i < runs_.size(); ++i) {
    const Position after = After(runs_[i].Last, runs_[i].Y);
    if (after.X != end.X || after.Y != end.Y) continue;
    at = {cx_, cy_};
    pen = pen_;
    size_t cost = RunCost(at, pen, runs_[i]) + saving;
    cost += runsCost(at, pen, i);
    if (cost < best) {
      first = i;
      around = true;
    }
    break;
  }
  if (!around) return false;
  if (first != SIZE_MAX)
    WriteRun(runs_[first]);
  else
    MoveTo(end.X, end.Y);
  out_ += caps_.SaveCursor;
  const Pen saved = pen_;
  for (size_t i = 0; i < runs_.size(); ++i) {
    if (i != first) WriteRun(runs_[i]);
  }
  out_ += caps_.RestoreCursor;
  pen_ = saved;
  cx_ = end.X;
  cy_ = end.Y;
  return true;
}

// Finds the run of rows that the terminal could scroll into place and does so when that
// saves bytes: rows first..last take the rows `by` below them (above them when negative).
void ScreenWriter::TryScroll() {
  if (caps_.ScrollRegion.empty() || caps_.ScrollForward.empty() || caps_.ScrollReverse.empty() ||
      height_ < 4 || WindowCols() != width_) {
    return;
  }
  if (std::count(changedRows_.begin(), changedRows_.end(), 1) < 3) return;
  std::vector<int> changed(static_cast<size_t>(height_));
  for (int y = 0; y < height_; ++y) changed[y] = changedRows_[y] != 0 ? ChangedCells(y) : 0;
  auto sameAsShown = [this](int y, int source) {
    return source >= 0 && source < height_ && unknownInRow_[source] == 0 &&
           SameCells(want_ + y * width_, shown_.data() + source * width_, width_);
  };
  int bestSaving = kScrollOverhead, bestFirst = 0, bestLast = -1, bestBy = 0;
  for (int distance = 1; distance <= height_ / 2; ++distance) {
    for (int by : {distance, -distance}) {
      for (int y = 0; y < height_;) {
        if (!sameAsShown(y, y + by)) {
          ++y;
          continue;
        }
        const int first = y;
        int saving = 0;
        for (; y < height_ && sameAsShown(y, y + by); ++y) saving += changed[y];
        const int last = y - 1;
        // The rows the scroll uncovers are written whole.
        const int uncovered = by > 0 ? last + 1 : first + by;
        for (int u = uncovered; u < uncovered + distance; ++u) saving -= width_ - changed[u];
        if (saving > bestSaving) {
          bestSaving = saving;
          bestFirst = first;
          bestLast = last;
          bestBy = by;
        }
      }
    }
  }
  if (bestLast < bestFirst) return;
  Scroll(bestFirst, bestLast, bestBy);
  wantChanged_ = nullptr;
  FindChangedRows();
}

void ScreenWriter::Scroll(int first, int last, int by) {
  const int top = by > 0 ? first : first + by;
  const int bottom = by > 0 ? last + by : last;
  out_ += FormatCapability(caps_.ScrollRegion, top, bottom);
  cx_ = cy_ = -1;  // setting the region may home the cursor
  MoveTo(0, by > 0 ? bottom : top);
  for (int i = 0; i < std::abs(by); ++i) out_ += by > 0 ? caps_.ScrollForward : caps_.ScrollReverse;
  out_ += FormatCapability(caps_.ScrollRegion, 0, WindowRows() - 1);
  cx_ = cy_ = -1;
  auto copyRow = [this](int to, int from) {
    std::copy_n(shown_.begin() + from * width_, width_, shown_.begin() + to * width_);
    std::fill_n(unknown_.begin() + to * width_, width_, 0);
    unknownInRow_[to] = 0;
  };
  if (by > 0) {
    for (int y = first; y <= last; ++y) copyRow(y, y + by);
  } else {
    for (int y = last; y >= first; --y) copyRow(y, y + by);
  }
  const int uncovered = by > 0 ? last + 1 : top;
  for (int y = uncovered; y < uncovered + std::abs(by); ++y) {
    std::fill_n(unknown_.begin() + y * width_, width_, 1);
    unknownInRow_[y] = width_;
  }
}

// A row whose changed cells are its old cells one column to the right or left, as a
// floating block's sideways step makes them, is shifted by inserting and deleting a
// character where the terminal can: the cells beyond the span go back where they were. True
// when the row was shifted.
bool ScreenWriter::TryShift(int y) {
  if (changedRows_[y] == 0) return false;
  const bool canInsert = !caps_.InsertChar.empty() || !caps_.InsertChars.empty();
  const bool canDelete = !caps_.DeleteChar.empty() || !caps_.DeleteChars.empty();
  if (!canInsert || !canDelete || WindowCols() != width_ || unknownInRow_[y] != 0) return false;
  const int base = y * width_;
  const int first = firstChanged_[y], last = lastChanged_[y];
  if (last - first < 2) return false;
  const ScreenCell* want = want_ + base;
  const ScreenCell* shown = shown_.data() + base;
  const bool right = std::equal(want + first + 1, want + last + 1, shown + first);
  const bool left = !right && std::equal(want + first, want + last, shown + first + 1);
  if (!right && !left) return false;
  Pen pen = pen_;
  if (RewriteSize(y, first, last + 1, pen, kShiftOverhead) <= kShiftOverhead) return false;
  if (right) {
    InsertAt(first, y);
    if (last + 1 < width_) DeleteAt(last + 1, y);
  } else {
    DeleteAt(first, y);
    if (last + 1 < width_) InsertAt(last, y);
  }
  return true;
}

void ScreenWriter::CountUnknown(int y) {
  const auto row = unknown_.begin() + y * width_;
  unknownInRow_[y] = static_cast<int>(std::count(row, row + width_, 1));
}

void ScreenWriter::InsertAt(int x, int y) {
  MoveTo(x, y);
  out_ += !caps_.InsertChar.empty() ? caps_.InsertChar : Param(kInsert, 1);
  const int base = y * width_;
  for (int i = width_ - 1; i > x; --i) {
    shown_[base + i] = shown_[base + i - 1];
    unknown_[base + i] = unknown_[base + i - 1];
  }
  unknown_[base + x] = 1;
  CountUnknown(y);
}

void ScreenWriter::DeleteAt(int x, int y) {
  MoveTo(x, y);
  out_ += !caps_.DeleteChar.empty() ? caps_.DeleteChar : Param(kDelete, 1);
  const int base = y * width_;
  for (int i = x; i < width_ - 1; ++i) {
    shown_[base + i] = shown_[base + i + 1];
    unknown_[base + i] = unknown_[base + i + 1];
  }
  unknown_[base + width_ - 1] = 1;
  CountUnknown(y);
}

void ScreenWriter::PlaceCursor(const Frame& frame) {
  if (frame.Shape == CursorShape::Hidden) {
    if (visibility_ != 0) out_ += caps_.HideCursor;
    visibility_ = 0;
    return;
  }
  const Position end = CursorOf(frame);
  MoveTo(end.X, end.Y);
  const bool styled = !caps_.SetCursorStyle.empty();
  // Without cursor styles the tall cursor is the terminal's very visible one.
  const int visibility =
      frame.Shape == CursorShape::Tall && !styled && !caps_.VeryVisibleCursor.empty() ? 2 : 1;
  if (visibility != visibility_) {
    out_ += visibility == 2 ? caps_.VeryVisibleCursor : caps_.ShowCursor;
    visibility_ = visibility;
    style_ = -1;  // showing the cursor may have reset its blinking
  }
  const int style = frame.Shape == CursorShape::Tall ? kTallStyle : kThinStyle;
  if (styled && style != style_) {
    out_ += FormatCapability(caps_.SetCursorStyle, style);
    style_ = style;
  }
}

const std::string& ScreenWriter::Update(const Frame& frame) {
  out_.clear();
  if (frame.Width != width_ || frame.Height != height_) Resize(frame.Width, frame.Height);
  want_ = frame.Cells;
  wantChanged_ = frame.ChangedRows;
  if (!cleared_) {
    out_ += caps_.ResetAttributes;
    pen_ = {};
    out_ += caps_.ClearScreen;
    cx_ = cy_ = caps_.ClearScreen.empty() ? -1 : 0;
    cleared_ = true;
    FindChangedRows();
  } else if (!FindChangedRows()) {
    PlaceCursor(frame);
    want_ = nullptr;
    return out_;
  } else {
    TryScroll();
  }
  runs_.clear();
  for (int y = 0; y < height_; ++y) {
    const size_t earlier = runs_.size();
    const bool shifted = TryShift(y);
    if (shifted) FindChangedCells(y);  // what the shift left to write
    CollectRuns(y);
    // A shifted row is finished where the shift left the cursor.
    if (!shifted) continue;
    for (size_t i = earlier; i < runs_.size(); ++i) WriteRun(runs_[i]);
    runs_.resize(earlier);
  }
  if (!WriteRunsAroundCursor(frame, OrderRuns(frame))) {
    for (const Run& run : runs_) WriteRun(run);
  }
  PlaceCursor(frame);
  want_ = nullptr;
  return out_;
}

std::string ScreenWriter::RestoreBytes() const {
  return caps_.ResetAttributes + TerminalCursorStyle(caps_) + caps_.ShowCursor;
}

std::string ScreenWriter::Finish() {
  std::string bytes = caps_.ResetAttributes;
  if (style_ >= 0) bytes += TerminalCursorStyle(caps_);
  bytes += caps_.ShowCursor;
  pen_ = {};
  Forget();
  return bytes;
}

}  // namespace vantorel
