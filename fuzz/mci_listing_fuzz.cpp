// The MCI listing reader on any text: no crash, at most 256 entries, each label at most 25
// characters and not a comment, each code at most 30 with no lower-case letter, no line end
// inside either, nothing past the last entry, and the same entries whichever line ends the
// file uses.
#include <algorithm>
#include <memory>
#include <string>

#include "codecs/sauce.h"
#include "fuzz_check.h"
#include "menus/mci_listing.h"

using namespace vantorel;

namespace {

std::unique_ptr<MciList> Read(std::string_view text) {
  auto list = std::make_unique<MciList>();
  ReadMciEntries(text, *list);
  return list;
}

bool HasLineEnd(const std::string& s) { return s.find_first_of("\r\n\x1a") != std::string::npos; }

bool Same(const MciList& a, const MciList& b) {
  if (a.Last != b.Last) return false;
  for (int i = 0; i <= a.Last; ++i)
    if (a.Entries[i].Label != b.Entries[i].Label || a.Entries[i].Code != b.Entries[i].Code)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Bytes(data, size);
  const std::unique_ptr<MciList> list = Read(text);
  fuzz::Check(list->Last >= -1 && list->Last < kMciEntries, "at most 256 entries");
  for (int i = 0; i < kMciEntries; ++i) {
    const MciEntry& entry = list->Entries[i];
    if (i > list->Last) {
      fuzz::Check(entry.Label.empty() && entry.Code.empty(), "nothing past the last entry");
      continue;
    }
    fuzz::Check(entry.Label.size() <= 25 && entry.Code.size() <= 30, "entry widths");
    fuzz::Check(entry.Label.empty() || entry.Label[0] != ';', "comments left out");
    fuzz::Check(!HasLineEnd(entry.Label) && !HasLineEnd(entry.Code), "no line end in an entry");
    fuzz::Check(std::none_of(entry.Code.begin(), entry.Code.end(),
                             [](char c) { return c >= 'a' && c <= 'z'; }),
                "codes in upper case");
  }

  // CR LF for every LF: a lone LF becomes CR LF, a CR LF becomes a line end and a blank line.
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // A SAUCE record is found by its place at the end: compare only texts with none.
  if (SauceStart(text) == text.size() && SauceStart(crlf) == crlf.size())
    fuzz::Check(Same(*list, *Read(crlf)), "the same entries with CR LF line ends");
  return 0;
}
