#pragma once

#include <string>

#include "services/files.h"

namespace muan {

// Where the browser panel goes: the help document "muan.mht" beside the program (the folder and
// the name joined as they are), and the maker's page that the panel shows for a few minutes
// every two hours.
std::string HelpDocumentAddress(FileService& files);
std::string MakerPageAddress();

// The command line that opens the maker's home page in the system's web browser.
std::string MakerHomePageCommand();

}  // namespace muan
