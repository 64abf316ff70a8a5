#include "files/autosave_journal.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "codecs/file_names.h"
#include "codecs/journal.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/read_choice.h"
#include "editor/changes.h"
#include "platform/files.h"
#include "platform/process.h"
#include "text/strings.h"

namespace vantorel {

namespace {

constexpr std::string_view kExtension = ".journal";

// What the main loop hands the writer: the whole image, or only the rows that changed in
// the image handed over before, which the writer keeps.
struct Job {
  std::string path;                          // the journal to write, "" for none
  std::shared_ptr<const ImageBuffer> image;  // the whole image; none: `rows` only
  int firstRow = 0;                          // where `rows` go
  std::vector<Cell> rows;
  std::string fileName;
  std::string remove;  // a journal to remove afterwards, "" for none
};

Job RemovalOf(const std::string& path) {
  Job job;
  job.remove = path;
  return job;
}

// The process id in a journal's name NAME.PID.journal; 0 for a name of another form.
int PidOfJournal(const std::string& name) {
  if (!name.ends_with(kExtension)) return 0;
  const std::string stem = name.substr(0, name.size() - kExtension.size());
  const size_t dot = stem.rfind('.');
  if (dot == std::string::npos) return 0;
  const std::string digits = stem.substr(dot + 1);
  if (digits.empty() || digits.size() > 9 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return StrToInt(digits);
}

std::string LocalTime(int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  char text[32] = "";
  if (localtime_r(&time, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

}  // namespace

struct AutosaveJournal::Writer {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> jobs;
  bool stop = false;
  std::optional<ImageBuffer> image;  // the writer thread's copy of the image
  std::atomic<bool> lost{false};     // that copy failed: the next hand-over is whole
  std::thread thread;

  Writer() : thread([this] { Run(); }) {}
  ~Writer() {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    wake.notify_one();
    thread.join();
  }

  void Add(Job job) {
    {
      std::lock_guard lock(mutex);
      // A whole image takes the place of the journal's write not yet done.
      if (job.image && !jobs.empty() && !job.path.empty() && jobs.back().path == job.path &&
          jobs.back().remove.empty())
        jobs.back() = std::move(job);
      else
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
  }

  // Brings the kept image up to the job's; false when it cannot (its copy was lost).
  bool Apply(Job& job) {
    if (job.image) {
      image.reset();
      image = *job.image;
      lost = false;
      return true;
    }
    if (!image || lost) return false;
    const size_t width = static_cast<size_t>(image->Width());
    const size_t count = job.rows.size() / width;
    if (job.firstRow < 1 || job.firstRow - 1 + count > static_cast<size_t>(image->Height()))
      return false;
    std::copy(job.rows.begin(), job.rows.end(), image->Row(job.firstRow));
    return true;
  }

  void Run() {
    for (;;) {
      Job job;
      bool newerFollows = false;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stop || !jobs.empty(); });
        if (jobs.empty()) return;
        job = std::move(jobs.front());
        jobs.pop_front();
        newerFollows = !jobs.empty() && jobs.front().path == job.path;
      }
      try {
        if (!job.path.empty() && !Apply(job)) {
          lost = true;
        } else if (!job.path.empty() && !newerFollows) {
          MakeDirectories(job.path.substr(0, job.path.rfind('/') + 1));
          ReplaceFile(job.path, EncodeJournal({job.fileName, *image}));
        }
      } catch (const std::bad_alloc&) {
        lost = true;  // no journal this time; the next change hands the whole image over
      }
      if (!job.remove.empty()) RemoveFile(job.remove);
    }
  }
};

AutosaveJournal::AutosaveJournal(Session& s, int everyMs)
    : s_(s), everyMs_(everyMs), writer_(std::make_unique<Writer>()) {}

AutosaveJournal::~AutosaveJournal() = default;

int AutosaveJournal::Tick() {
  Session& s = s_;
  EditorState& e = s.state;
  if (s.stateDir.empty() || !writer_) return -1;
  if (!e.Modified) {
    if (!s.journalFile.empty()) writer_->Add(RemovalOf(s.journalFile));
    s.journalFile.clear();
    handedOver_ = false;
    return -1;
  }
  const auto now = std::chrono::steady_clock::now();
  const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now - last_).count();
  if (handedOver_ && since < everyMs_) return static_cast<int>(everyMs_ - since);
  const std::string& name = e.CurrentFileName;
  // Nothing changed since the last hand-over: no copy, and no comparison of the cells.
  if (handedOver_ && writtenChanges_ == e.ImageChanges && writtenName_ == name) return -1;
  try {
    const std::string path = s.stateDir + JournalName(name, ProcessId());
    Job job{path, nullptr, 0, {}, name, s.journalFile == path ? "" : s.journalFile};
    if (!handedOver_ || e.UncopiedWhole || writer_->lost) {
      job.image = std::make_shared<const ImageBuffer>(s.image);
    } else if (e.UncopiedFirst != 0) {
      const int last = std::min(e.UncopiedLast, s.image.Height());
      job.firstRow = e.UncopiedFirst;
      job.rows.assign(s.image.Row(job.firstRow), s.image.Row(last) + s.image.Width());
    }
    writer_->Add(std::move(job));
    s.journalFile = path;
    handedOver_ = true;
    e.UncopiedFirst = 0;
    e.UncopiedWhole = false;
    writtenName_ = name;
    writtenChanges_ = e.ImageChanges;
    last_ = now;
  } catch (const std::bad_alloc&) {
    // The next key tries again.
  }
  return -1;
}

void AutosaveJournal::Remove() {
  if (!writer_) return;
  if (!s_.journalFile.empty()) writer_->Add(RemovalOf(s_.journalFile));
  s_.journalFile.clear();
  writer_.reset();  // every job done
}

std::string JournalName(const std::string& currentFile, int pid) {
  std::string stem = StripExtension(BaseName(currentFile));
  if (stem.empty()) stem = "untitled";
  return stem + "." + IntToStr(pid) + std::string(kExtension);
}

void OfferJournals(Session& s) {
  if (s.stateDir.empty()) return;
  std::vector<std::pair<int64_t, std::string>> journals;
  for (const DirEntry& entry : ListDirectory(s.stateDir)) {
    const int pid = PidOfJournal(entry.Name);
    if (entry.IsDirectory || pid == 0 || pid == ProcessId() || ProcessRuns(pid)) continue;
    const std::string path = s.stateDir + entry.Name;
    journals.emplace_back(ModifiedTime(path).value_or(0), path);
  }
  std::sort(journals.rbegin(), journals.rend());
  Console& con = s.console;
  for (const auto& [time, path] : journals) {
    std::optional<JournalContent> content = DecodeJournal(ReadFile(path).value_or(""));
    if (!content) continue;  // damaged: left for a person to look at
    const std::string before = "Unsaved work from " + LocalTime(time) + " found (";
    const std::string after = ").  Restore? (Y/N/D) : Yes";
    const std::string base = BaseName(content->FileName);
    const size_t room = kScreenCols - 1 - before.size() - after.size();
    ClearPromptLine(con);
    WritePipe(con, "|14" + before + "|15");
    con.Write(ShownName(base.empty() ? "untitled" : base, room));
    WritePipe(con, "|14).  Restore? (Y/N/D) |07: |15Yes");
    const uint8_t answer = ReadChoice(con, "YND\r\x1b");
    ClearPromptLine(con);
    if (answer == 'D') {
      RemoveFile(path);
    } else if (answer == 'Y' || answer == '\r') {
      s.image = std::move(content->Image);
      s.state.CurrentFileName = content->FileName;
      s.undo.Reset(s.image);
      WholeImageChanged(s);
      RemoveFile(path);  // this process writes its own at once
      return;
    }
  }
}

}  // namespace vantorel
