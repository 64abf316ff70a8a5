#include "files/view_file.h"

#include <optional>

#include "codecs/encode_image.h"
#include "codecs/sauce.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "files/load_image.h"
#include "files/picture_viewer.h"
#include "platform/files.h"

namespace vantorel {

namespace {

// What a modem sends for the picture: an ANSI file's own bytes, else those of its ANSI save.
std::string PlaybackBytes(const ChosenImage& chosen) {
  if (chosen.loaded.readAs == FileFormat::Ansi) {
    if (std::optional<std::string> bytes = ReadFile(chosen.name))
      return std::string(WithoutSauce(*bytes));
  }
  const ImageBuffer& image = chosen.loaded.image;
  return std::string(
      WithoutSauce(WholeImageBytes(image, WholeImageRequest(image, FileFormat::Ansi))));
}

}  // namespace

void ViewFile(Session& s) {
  Console& con = s.console;
  if (!s.memory.CanAllocate(s.image.Bytes())) {
    ClearPromptLine(con);
    WritePipeLn(con, "|14Not Enough Memory to Use 'View File' Feature, Aborting.");
    return;
  }
  const std::optional<ChosenImage> chosen = AskAndReadImage(s, LoadMode::View);
  con.GotoXY(1, con.StatusRow());
  con.ClrEol();
  if (chosen) {
    const std::string bytes = PlaybackBytes(*chosen);
    ViewPicture(s, {chosen->loaded.image, chosen->name, bytes});
  }
  ClearPromptLine(con);
}

}  // namespace vantorel
