#include "menus/mci_listing.h"

// Placeholder until this command is built.

namespace vantorel {

std::string MciListing(Session&) { return ""; }

}  // namespace vantorel
