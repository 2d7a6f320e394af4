/*
 * Builds the help panel's addresses and the command line that opens the maker's home page, from
 * the shared scheme and host.
 */
#include "help/help_addresses.h"

#include "help/maker_site.h"

namespace muan {

std::string HelpDocumentAddress(FileService& files) { return ProgramFile(files, "muan.mht"); }

std::string MakerPageAddress() { return std::string(kMakerScheme) + kMakerHost + "/sctg.htm"; }

std::string MakerHomePageCommand() { return std::string("explorer ") + kMakerScheme + kMakerHost; }

}  // namespace muan
