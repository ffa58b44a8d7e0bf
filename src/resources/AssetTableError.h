// AssetTableError: raised for misuse of the asset table (a provider registered twice or
// unregistered without being registered) and for operations a provider does not support.
#pragma once

#include <stdexcept>
#include <string>

namespace Mirova
{

class AssetTableError : public std::logic_error
{
public:
    explicit AssetTableError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Mirova
