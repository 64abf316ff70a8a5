#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "editor/session.h"
#include "image/image_buffer.h"

namespace vantorel {

// The autosave journal: while the image has unsaved changes, a copy of it in the session's
// stateDir, named after the current file (or "untitled") and the process, NAME.PID.journal,
// written no more often than every kEveryMs and within that time of a change. The main loop
// only copies the image; a thread of the journal's own encodes it and writes it atomically
// (a temporary file, synced, renamed). After the first copy the loop hands over only the
// rows changed since (editor/changes.h); the writer keeps the image. The journal goes once the
// image has no unsaved changes, and on a clean exit; the emergency save removes it after writing.
class AutosaveJournal {
 public:
  static constexpr int kEveryMs = 5000;

  // `everyMs`: how often at most the journal is written.
  explicit AutosaveJournal(Session& s, int everyMs = kEveryMs);
  // Waits for the write in progress; the journal stays (the emergency save may need it).
  ~AutosaveJournal();
  AutosaveJournal(const AutosaveJournal&) = delete;
  AutosaveJournal& operator=(const AutosaveJournal&) = delete;

  // Called whenever the editor waits for a key: hands the image over when it is due. The
  // milliseconds until it should be called again without a key, -1 when only a key can
  // make new work.
  int Tick();
  // The clean exit: the journal is removed, once what was handed over is written.
  void Remove();

 private:
  struct Writer;
  Session& s_;
  int everyMs_;
  std::unique_ptr<Writer> writer_;
  bool handedOver_ = false;      // an image, since the journal began or was removed
  std::string writtenName_;      // the file name last handed over
  unsigned writtenChanges_ = 0;  // and the session's count of image changes then
  std::chrono::steady_clock::time_point last_{};
};

// The journal file's name for the current file (its name without folder or extension,
// "untitled" for none) and the process `pid`.
std::string JournalName(const std::string& currentFile, int pid);

// At start-up: each journal in stateDir left by a process that no longer runs, newest first,
// offered on row 24. Y loads it as an unsaved image with its file name (and no more are
// offered), N keeps it for the next start, D deletes it.
void OfferJournals(Session& s);

}  // namespace vantorel
