#pragma once
#include <string>

#include "codecs/decoded_rows.h"

namespace vantorel {

// The widest rows a file is read with (four digits): a SAUCE record declaring more says no
// width, and an image keeps the first 1,000 columns of wider ones.
inline constexpr int kMaxFileWidth = 9999;

// The formats an image is saved in, in the order of the format table (codecs/formats.h).
enum class FileFormat { Pipe, Ansi, Binary, Ascii, XBin, Utf8Ansi };

// A rectangle of the image to encode, and how.
struct EncodeRequest {
  FileFormat Format = FileFormat::Pipe;
  int X1 = 1, Y1 = 1, X2 = 80, LastRow = 1;
  bool ClearScreen = false;
  bool MoveCursor = false;
  int CursorX = 1, CursorY = 1;  // the editor's cursor, for MoveCursor
  // A SAUCE record after the data gives the rows' width, so a reader is that wide: ANSI rows
  // wrap there, Binary rows are padded to the even width the record can say.
  bool WidthDeclared = false;
  bool TrueColour = false;  // UTF-8 ANSI: the VGA colours as 24-bit codes, not the 16
};

// What an encoder gives: the file's bytes before any SAUCE metadata.
struct EncodedFile {
  std::string Bytes;
  bool CursorPlaced = false;  // the cursor movements asked for were written
};

}  // namespace vantorel
