#include "files/load_image.h"

// Placeholder until this command is built.

namespace vantorel {

void LoadImage(Session& s, LoadMode) { s.fileFound = false; }
std::string AskLoadName(Session& s, LoadMode) {
  s.fileFound = false;
  return "";
}

}  // namespace vantorel
