// Validates a whole resource tree's content set: every table, the configuration and every
// dictionary parse; every cross-reference resolves; every invariant the game asks of its
// data holds. Answers one line per problem; none means sound. `notes`, when given, gets one line
// per rule that could not run (an atlas the build has not made, so its sprites are not checked).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Mirova::ContentCheck
{

std::vector<std::string> Run(const std::filesystem::path& resourceRoot, std::vector<std::string>* notes = nullptr);

}  // namespace Mirova::ContentCheck
