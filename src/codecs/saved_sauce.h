#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "codecs/codec.h"
#include "image/sauce_record.h"

namespace vantorel {

// The facts of a saved file that its SAUCE record states.
struct SavedFile {
  FileFormat Format = FileFormat::Pipe;
  size_t DataSize = 0;  // the bytes before the metadata
  int Width = 0;        // of the saved rectangle
  int Rows = 0;         // written
  bool Ice = false;     // bit 7 is a bright background
};

// `record` as a file saved as `file` carries it: FileSize, DataType and FileType, TInfo1 and
// TInfo2, and the iCE flag from the file; the date `today` (CCYYMMDD) when it has none; its
// credits, comments, other flags and font kept.
SauceRecord SavedSauce(SauceRecord record, const SavedFile& file, std::string_view today);

// Today's local date as a SAUCE record writes it, CCYYMMDD.
std::string TodaysSauceDate();

}  // namespace vantorel
