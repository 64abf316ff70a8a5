#include "editor/undo_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "image/image_shift.h"

namespace vantorel::testing {
namespace {

ImageBuffer Numbered(int width, int height) {
  ImageBuffer image(width, height);
  uint8_t n = 0;
  // The braces evaluate left to right, so the attribute uses n after its increment: the first cell
  // is {0, 7}, the second {1, 14}. In a 5 by 6 image all 30 cells differ, so a misplaced one
  // shows.
  for (Cell& cell : image.Cells()) cell = Cell{n++, static_cast<uint8_t>(n * 7)};
  return image;
}

UndoPlace At(int x, int y) { return UndoPlace{x, y, 1, 1, ""}; }

// The end of a step says what changed: the rows a rows step touched, the rows from a row
// shift's place down, every row for a column shift, the rows that differ after a whole step
// of the same size, the whole image after a resize; nothing when nothing changed.
TEST(UndoHistory, EndSaysWhatTheStepChanged) {
  struct Case {
    const char* what;
    void (*begin)(UndoHistory&, const ImageBuffer&);
    void (*change)(ImageBuffer&);
    std::optional<ImageChange> expected;
  };
  const Case cases[] = {
      {"rows", [](UndoHistory& h, const ImageBuffer& i) { h.BeginRows(i, At(1, 1), 2, 4, false); },
       [](ImageBuffer& i) {
         i.At(1, 3) = Cell{'x', 0x0F};
       },
       ImageChange{false, 2, 4}},
      {"rows unchanged",
       [](UndoHistory& h, const ImageBuffer& i) { h.BeginRows(i, At(1, 1), 2, 4, false); },
       [](ImageBuffer&) {}, std::nullopt},
      {"row shift",
       [](UndoHistory& h, const ImageBuffer& i) {
         h.BeginShift(i, At(1, 1), ImageShift::InsertRow, 3);
       },
       [](ImageBuffer& i) { ShiftRowsDown(i, 3); }, ImageChange{false, 3, 6}},
      {"column shift",
       [](UndoHistory& h, const ImageBuffer& i) {
         h.BeginShift(i, At(1, 1), ImageShift::DeleteColumn, 2);
       },
       [](ImageBuffer& i) {
         for (int y = 1; y <= 6; ++y) ShiftCellsLeft(i, 2, y);
       },
       ImageChange{false, 1, 6}},
      {"whole, same size", [](UndoHistory& h, const ImageBuffer& i) { h.BeginWhole(i, At(1, 1)); },
       [](ImageBuffer& i) {
         i.At(2, 2) = i.At(5, 5) = Cell{'x', 0x0F};
       },
       ImageChange{false, 2, 5}},
      {"whole, resized", [](UndoHistory& h, const ImageBuffer& i) { h.BeginWhole(i, At(1, 1)); },
       [](ImageBuffer& i) { i.Resize(7, 6, Cell{}); }, ImageChange{true, 1, 6}},
      {"whole unchanged", [](UndoHistory& h, const ImageBuffer& i) { h.BeginWhole(i, At(1, 1)); },
       [](ImageBuffer&) {}, std::nullopt},
  };
  for (const Case& c : cases) {
    ImageBuffer image = Numbered(5, 6);
    UndoHistory history;
    c.begin(history, image);
    c.change(image);
    EXPECT_EQ(history.End(image, At(1, 1)), c.expected) << c.what;
  }
}

// Each shift, undone and redone, at a middle place and at the last row or column.
TEST(UndoHistory, ShiftsComeBackBothWays) {
  struct Case {
    ImageShift shift;
    int at;
  };
  const Case cases[] = {
      {ImageShift::InsertRow, 3},    {ImageShift::InsertRow, 6},    {ImageShift::DeleteRow, 1},
      {ImageShift::DeleteRow, 6},    {ImageShift::InsertColumn, 2}, {ImageShift::InsertColumn, 5},
      {ImageShift::DeleteColumn, 1}, {ImageShift::DeleteColumn, 5},
  };
  for (const Case& c : cases) {
    ImageBuffer image = Numbered(5, 6);
    const ImageBuffer before = image;
    UndoHistory history;
    // Has to come before the shift, while the row or column about to be pushed out is still in the
    // image.
    history.BeginShift(image, At(1, 1), c.shift, c.at);
    const Cell blank{' ', 0x07};
    switch (c.shift) {
      case ImageShift::InsertRow:
        ShiftRowsDown(image, c.at);
        for (int x = 1; x <= 5; ++x) image.At(x, c.at) = blank;
        break;
      case ImageShift::DeleteRow:
        ShiftRowsUp(image, c.at);
        for (int x = 1; x <= 5; ++x) image.At(x, 6) = blank;
        break;
      case ImageShift::InsertColumn:
        for (int y = 1; y <= 6; ++y) ShiftCellsRight(image, c.at, y), image.At(c.at, y) = blank;
        break;
      case ImageShift::DeleteColumn:
        for (int y = 1; y <= 6; ++y) ShiftCellsLeft(image, c.at, y), image.At(5, y) = blank;
        break;
    }
    const ImageBuffer after = image;
    history.End(image, At(1, 1));
    ASSERT_TRUE(history.Undo(image));
    EXPECT_EQ(image, before) << static_cast<int>(c.shift) << " at " << c.at;
    ASSERT_TRUE(history.Redo(image));
    EXPECT_EQ(image, after) << static_cast<int>(c.shift) << " at " << c.at;
    EXPECT_LT(history.Bytes(), 1024u);  // one row or column, not the image
  }
}

TEST(UndoHistory, RunsMergeUntilSavedAndNewChangesDropRedo) {
  ImageBuffer image(80, 10000);
  UndoHistory history;
  for (int x = 1; x <= 3; ++x) {
    // The last argument asks to join the step before it: the first letter opens a step and the
    // next two extend it, leaving one.
    history.BeginRows(image, At(x, 5), 5, 5, x > 1);
    image.At(x, 5).Char = 'A';
    history.End(image, At(x + 1, 5));
  }
  EXPECT_EQ(history.Steps(), 1u);
  EXPECT_LT(history.Bytes(), 1024u);  // one row of a 10,000-row image
  history.MarkSaved(image);
  history.BeginRows(image, At(4, 5), 5, 5, true);  // a save ends the run
  image.At(4, 5).Char = 'B';
  history.End(image, At(5, 5));
  EXPECT_EQ(history.Steps(), 2u);
  EXPECT_FALSE(history.IsSaved(image));

  // Undo returns the place given to the step's Begin call; for the merged run below that is its
  // first one, column 1.
  EXPECT_EQ(history.Undo(image), At(4, 5));
  EXPECT_TRUE(history.IsSaved(image));
  EXPECT_EQ(history.Undo(image), At(1, 5));
  EXPECT_EQ(image.At(1, 5).Char, ' ');
  EXPECT_FALSE(history.Undo(image));

  history.BeginRows(image, At(1, 7), 7, 7, false);
  image.At(1, 7).Char = 'C';
  history.End(image, At(2, 7));
  EXPECT_FALSE(history.Redo(image));     // the new change dropped both redo steps
  EXPECT_FALSE(history.IsSaved(image));  // the saved image can no longer be reached
  EXPECT_EQ(history.Steps(), 1u);
}

TEST(UndoHistory, WholeImageStepsKeepOnlyChangedRowsUnlessTheSizeChanges) {
  ImageBuffer image = Numbered(80, 200);
  UndoHistory history;
  history.BeginWhole(image, At(1, 1));
  history.End(image, At(1, 1));
  EXPECT_EQ(history.Steps(), 0u);  // nothing changed

  const ImageBuffer before = image;
  history.BeginWhole(image, At(1, 1));
  image.At(3, 40).Char = 'x';
  history.End(image, At(1, 1));
  EXPECT_LT(history.Bytes(), 1024u);

  history.BeginWhole(image, At(1, 1));
  // A new size rules out keeping changed rows alone, so this step has to bring back the old
  // dimensions as well as the cells.
  image.Resize(160, 300, Cell{});
  const ImageBuffer resized = image;
  history.End(image, At(1, 1));
  history.Undo(image);
  history.Undo(image);
  EXPECT_EQ(image, before);
  history.Redo(image);
  history.Redo(image);
  EXPECT_EQ(image, resized);
}

TEST(UndoHistory, TheOldestStepsGoFirstPastTheMemoryLimit) {
  ImageBuffer image(160, 10000);
  UndoHistory history;
  for (int i = 0; i < 12; ++i) {  // each step holds two 3.2 MB images
    history.BeginWhole(image, At(1, 1));
    // Switching between 160 and 159 columns changes the size every time. Twelve such steps would
    // come to about 76 MB.
    image.Resize(image.Width() == 160 ? 159 : 160, 10000, Cell{});
    history.End(image, At(1, 1));
  }
  EXPECT_LE(history.Bytes(), UndoHistory::kMaxBytes);
  EXPECT_LT(history.Steps(), 12u);
  size_t undone = 0;
  while (history.Undo(image)) ++undone;
  // Steps() still counts the undone steps, which wait for Redo, so it equals the number of undos
  // made.
  EXPECT_EQ(undone, history.Steps());
  EXPECT_GT(undone, 0u);
}

size_t HashOf(const ImageBuffer& image) {
  const auto& cells = image.Cells();
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(cells.data()), cells.size() * sizeof(Cell)));
}

// The case that once kept 8 steps: fills of a whole 160 x 10,000 image over dense cells
// (large steps, kept compressed), then a thousand typed keys (small steps, kept as they
// are); every step comes back, undone and redone.
TEST(UndoHistory, HoldsFiftyWholeImageFillsAndAThousandTypedKeys) {
  std::mt19937 random(7);
  ImageBuffer image(160, 10000);
  for (Cell& cell : image.Cells())
    cell = Cell{static_cast<uint8_t>(random()), static_cast<uint8_t>(random())};
  UndoHistory history;
  std::vector<size_t> hashes{HashOf(image)};
  for (int fill = 0; fill < 50; ++fill) {
    history.BeginWhole(image, At(1, 1));
    for (Cell& cell : image.Cells()) cell = Cell{static_cast<uint8_t>(0xB0 + fill % 3), 0x1F};
    history.End(image, At(1, 1));
    hashes.push_back(HashOf(image));
  }
  struct Typed {
    int x, y;
    Cell before, after;
  };
  std::vector<Typed> typed;
  for (int key = 0; key < 1000; ++key) {
    const int y = 1 + key % 10000, x = 1 + key % 160;
    history.BeginRows(image, At(x, y), y, y, false);
    typed.push_back({x, y, image.At(x, y), Cell{static_cast<uint8_t>('A' + key % 26), 0x0E}});
    image.At(x, y) = typed.back().after;
    history.End(image, At(x + 1, y));
  }
  EXPECT_EQ(history.Steps(), 1050u);
  EXPECT_LE(history.Bytes(), UndoHistory::kMaxBytes);
  for (auto key = typed.rbegin(); key != typed.rend(); ++key) {
    ASSERT_TRUE(history.Undo(image));
    ASSERT_EQ(image.At(key->x, key->y), key->before);
  }
  ASSERT_EQ(HashOf(image), hashes.back());
  for (size_t i = hashes.size() - 1; i > 0; --i) {
    ASSERT_TRUE(history.Undo(image));
    ASSERT_EQ(HashOf(image), hashes[i - 1]) << "undo to " << i - 1;
  }
  EXPECT_FALSE(history.Undo(image));
  for (size_t i = 1; i < hashes.size(); ++i) {
    ASSERT_TRUE(history.Redo(image));
    ASSERT_EQ(HashOf(image), hashes[i]) << "redo to " << i;
  }
  for (const Typed& key : typed) {
    ASSERT_TRUE(history.Redo(image));
    ASSERT_EQ(image.At(key.x, key.y), key.after);
  }
}

// A run that grows past the size kept compressed goes on merging into one step.
TEST(UndoHistory, ACompressedRunStillMerges) {
  ImageBuffer image = Numbered(160, 400);
  const ImageBuffer before = image;
  UndoHistory history;
  for (int y = 1; y <= 400; ++y) {
    history.BeginRows(image, At(1, y), y, y, y > 1);
    image.At(1, y) = Cell{'#', 0x0C};
    history.End(image, At(1, y));
  }
  const ImageBuffer after = image;
  EXPECT_EQ(history.Steps(), 1u);
  history.Undo(image);
  EXPECT_EQ(image, before);
  history.Redo(image);
  EXPECT_EQ(image, after);
}

}  // namespace
}  // namespace vantorel::testing
