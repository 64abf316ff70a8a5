#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "app/commands.h"
#include "app/undo_steps.h"
#include "editor/view_position.h"
#include "files/load_image.h"
#include "support/script.h"
#include "support/time_bound.h"

namespace vantorel::testing {
namespace {

// Commands that change the image, or only record that they will, and then run out of memory.
void WriteThenFail(Session& s, int) {
  // The cell and the flag are changed before the throw, so the recovery has a half-done edit to
  // take back.
  s.image.At(s.state.CursorX, s.state.CursorY) = Cell{'X', 0x4E};
  s.state.Modified = true;
  throw std::bad_alloc();
}
void ResizeThenFail(Session& s, int) {
  s.image.Resize(120, 300, s.BlankCell());
  s.state.Modified = true;
  // Column 100 exists only in the widened image, so putting back the cells alone would leave the
  // cursor outside them.
  s.state.CursorX = 100;
  throw std::bad_alloc();
}
void FailAtOnce(Session&, int) { throw std::bad_alloc(); }

// Lends its id to the failing commands, which supply their own function and Change.
const Command kType = CommandFor(CommandId::TypeChar);

TEST(OutOfMemory, ACommandEndsWithTheMessageAndTheImageAsItWas) {
  const Command cases[] = {
      {kType.Id, "row", WriteThenFail, Change::Row},
      {kType.Id, "whole", ResizeThenFail, Change::Whole},
      {kType.Id, "load", ResizeThenFail, Change::Load},
      {kType.Id, "shift", FailAtOnce, Change::InsertRow},
      {kType.Id, "none", FailAtOnce, Change::None},
  };
  for (const Command& failing : cases) {
    ScriptedSession t;
    t.s.image.At(5, 3) = Cell{'a', 0x07};
    // Taken after the cell is set, so the image with the a in it counts as unmodified and there is
    // nothing to undo yet.
    t.s.undo.Reset(t.s.image);
    MoveCursorTo(t.s, 5, 3);
    const ImageBuffer before = t.s.image;
    PerformRecorded(t.s, failing, 0);
    EXPECT_EQ(t.s.image, before) << failing.Name;
    EXPECT_EQ(t.s.state.CursorX, 5) << failing.Name;
    EXPECT_FALSE(t.s.state.Modified) << failing.Name;
    EXPECT_EQ(t.RowTrimmed(24), "Not Enough Memory") << failing.Name;
    EXPECT_EQ(t.console.At(1, 24).Attr, 0x0C) << failing.Name;
    PerformRecorded(t.s, CommandFor(CommandId::Undo), 0);  // nothing of it to undo
    EXPECT_EQ(t.RowTrimmed(24), "Nothing to Undo") << failing.Name;
    PerformRecorded(t.s, CommandFor(CommandId::Redo), 0);  // nor to redo
    EXPECT_EQ(t.RowTrimmed(24), "Nothing to Redo") << failing.Name;
  }
}

// A command that fails in a run of typing leaves the run's step whole, and ends the run.
TEST(OutOfMemory, ARunBeforeTheFailureStaysOneStep) {
  ScriptedSession t;
  t.s.undo.Reset(t.s.image);
  const ImageBuffer blank = t.s.image;
  Perform(t.s, CommandId::TypeChar, 'A');
  Perform(t.s, CommandId::TypeChar, 'B');
  const ImageBuffer typed = t.s.image;
  // Marked as typing, so it would have joined the step holding A and B. The first undo below
  // removes only C, and the second removes A and B together.
  PerformRecorded(t.s, {kType.Id, "fail", FailAtOnce, Change::Row, Merge::Typing}, 0);
  EXPECT_EQ(t.s.image, typed);
  Perform(t.s, CommandId::TypeChar, 'C');  // a new step
  Perform(t.s, CommandId::Undo);
  EXPECT_EQ(t.s.image, typed);
  Perform(t.s, CommandId::Undo);
  EXPECT_EQ(t.s.image, blank);
}

// A drawing step that runs out of memory is undone as a command is.
TEST(OutOfMemory, ADrawingStepEndsWithTheMessageAndTheImageAsItWas) {
  ScriptedSession t;
  t.s.undo.Reset(t.s.image);
  MoveCursorTo(t.s, 5, 3);
  const ImageBuffer before = t.s.image;
  PerformDrawStep(t.s, [&] { WriteThenFail(t.s, 0); });
  EXPECT_EQ(t.s.image, before);
  EXPECT_FALSE(t.s.state.Modified);
  EXPECT_EQ(t.RowTrimmed(24), "Not Enough Memory");
  PerformRecorded(t.s, CommandFor(CommandId::Undo), 0);
  EXPECT_EQ(t.RowTrimmed(24), "Nothing to Undo");
}

// Under a real limit on the process's memory, loading a file larger than what is left.
TEST(OutOfMemory, ALoadThatRunsOutOfMemoryKeepsTheImage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more memory than any limit allows";
#else
  ScriptedSession t;
  const std::string big = t.dir.File("BIG.ANS");
  { std::ofstream(big) << "x"; }
  // The file has to exist before it can be resized. Its 60 MiB exceed the 32 MiB of headroom left
  // by the limit below, so its contents cannot be held in memory.
  std::filesystem::resize_file(big, size_t{60} << 20);  // sparse: nothing written
  t.s.image.At(1, 1) = Cell{'k', 0x07};
  const ImageBuffer before = t.s.image;
  const std::optional<std::string> outcome = RunWithin(kCallBound, [&] {
    // The first field of statm is the process's total size in pages. With 10,000 pages of 4096
    // bytes, the limit would be 40,960,000 + 33,554,432 = 74,514,432 bytes.
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    const rlim_t limit = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{32} << 20);
    const rlimit rl{limit, limit};
    setrlimit(RLIMIT_AS, &rl);
    // Static because the command's lambda captures nothing, and a lambda can use a static local
    // without capturing it.
    static std::string name;
    name = big;
    PerformRecorded(
        t.s, {kType.Id, "load", [](Session& s, int) { LoadImageFile(s, name); }, Change::Load}, 0);
    // Message and image state go into one string, so a single comparison outside covers both.
    return t.RowTrimmed(24) + (t.s.image == before ? " kept" : " lost");
  });
  EXPECT_EQ(outcome, "Not Enough Memory kept");
#endif
}

}  // namespace
}  // namespace vantorel::testing
