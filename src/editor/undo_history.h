#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "image/image_buffer.h"

namespace vantorel {

// Where the editor stood around a change, brought back with it.
struct UndoPlace {
  int X = 1, Y = 1, TopLine = 1, LeftColumn = 1;
  std::string FileName;
  bool operator==(const UndoPlace&) const = default;
};

// Keys whose changes merge into one undo step while they follow each other (typing also
// only on one row).
enum class Merge { None, Typing, Backspace, Delete, Draw };

// The run of keys whose changes merge into one step: the kind of key and, for typing, the
// row it types on. The caller keeps it between keys.
struct UndoRun {
  Merge Kind = Merge::None;
  int Row = 0;
  bool operator==(const UndoRun&) const = default;
};

// What a step changed of the image: rows First..Last, or (Whole) anything, its size included
// (First..Last then the image's rows).
struct ImageChange {
  bool Whole = false;
  int First = 0, Last = 0;
  bool operator==(const ImageChange&) const = default;
};

// A row or a column that a command moves the image's cells by.
enum class ImageShift { InsertRow, DeleteRow, InsertColumn, DeleteColumn };

// The steps of undo and redo. A command that changes the image says what it is about to
// change with one of the Begin calls, before it changes it, and End after it: a step keeps
// only the rows it changed (or the row or column a shift lost and gained), so its cost
// follows the change, not the image. Rows steps of a run (typing, Backspace, Delete,
// drawing) merge into one when the caller says so. The oldest steps go first once the
// history holds more than kMaxBytes.
class UndoHistory {
 public:
  static constexpr size_t kMaxBytes = size_t{64} << 20;

  UndoHistory();
  ~UndoHistory();
  UndoHistory(UndoHistory&&) noexcept;
  UndoHistory& operator=(UndoHistory&&) noexcept;

  // Rows first..last are about to change. With `continueRun` the change joins the last step
  // when that is a rows step at the top of the history that a save has not ended.
  void BeginRows(const ImageBuffer& image, const UndoPlace& place, int first, int last,
                 bool continueRun);
  void BeginShift(const ImageBuffer& image, const UndoPlace& place, ImageShift shift, int at);
  // Anything in the image may change, its size included.
  void BeginWhole(const ImageBuffer& image, const UndoPlace& place);
  // The change is done; a step that changed nothing is dropped. What the kept step changed
  // (of a run, the rows of its last command); nothing when no step was kept.
  std::optional<ImageChange> End(const ImageBuffer& image, const UndoPlace& place);

  // The image as it was before the last step (after the next one), and where to put the
  // editor; nothing when there is no step to undo (redo).
  std::optional<UndoPlace> Undo(ImageBuffer& image);
  std::optional<UndoPlace> Redo(ImageBuffer& image);

  // Forgets the steps that Redo would bring back.
  void DropRedo();
  // A new history (after a load): no steps, the image as it is counts as saved.
  void Reset(const ImageBuffer& image);
  // The image as it is now is the saved one.
  void MarkSaved(const ImageBuffer& image);
  // The image is the one last saved or loaded (compared cell by cell, so that any way
  // back to it counts).
  bool IsSaved(const ImageBuffer& image) const { return savedImage_ && image == *savedImage_; }

  bool CanUndo() const { return position_ > 0; }
  size_t Steps() const { return steps_.size(); }
  size_t Bytes() const { return bytes_; }

 private:
  struct Step;
  void Push(std::unique_ptr<Step> step);
  void DropOldest();

  std::vector<std::unique_ptr<Step>> steps_;
  size_t position_ = 0;  // steps before it are done, from it on undone
  long saved_ = 0;       // the position of the saved image; -1 when no longer reachable
  std::unique_ptr<ImageBuffer> savedImage_;
  size_t bytes_ = 0;
  std::unique_ptr<Step> open_;  // the step between Begin and End
  bool merging_ = false;        // open_ is the last step, reopened by a run
};

}  // namespace vantorel
