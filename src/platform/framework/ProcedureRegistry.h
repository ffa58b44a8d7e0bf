// Makers of procedures by type name, so a scene can list the procedures its procedure service
// runs ("availableProcedureTypeNames") and the one it starts at. The game registers its
// procedure types once at start-up, before any scene names them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/framework/ProcedureBase.h"

namespace Framework
{

class ProcedureRegistry
{
public:
    using Factory = std::unique_ptr<ProcedureBase> (*)();

    static ProcedureRegistry& Instance();

    // Registering the same name and type again is harmless; a name taken by another type, or
    // an empty name, is refused with an error line.
    template <class T>
    requires std::is_base_of_v<ProcedureBase, T> && std::is_default_constructible_v<T>
    bool Register(std::string_view typeName)
    {
        return Register(typeName, typeid(T),
                        []() -> std::unique_ptr<ProcedureBase> { return std::make_unique<T>(); });
    }
    bool Register(std::string_view typeName, std::type_index type, Factory make);

    bool IsRegistered(std::string_view typeName) const { return m_Entries.find(typeName) != m_Entries.end(); }
    // A fresh procedure of the named type; null for an unknown name.
    std::unique_ptr<ProcedureBase> Create(std::string_view typeName) const;
    // The type registered under the name; none for an unknown name.
    std::optional<std::type_index> GetType(std::string_view typeName) const;
    std::vector<std::string> GetTypeNames() const;

private:
    struct Entry
    {
        std::type_index type;
        Factory make;
    };
    std::map<std::string, Entry, std::less<>> m_Entries;
};

}  // namespace Framework
