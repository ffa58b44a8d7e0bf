// Validates a whole resource tree's content set: every table, the configuration and every
// dictionary parse; every cross-reference resolves; every invariant the game asks of its
// data holds. Answers one line per problem; none means sound.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Mirova::ContentCheck
{

std::vector<std::string> Run(const std::filesystem::path& resourceRoot);

}  // namespace Mirova::ContentCheck
