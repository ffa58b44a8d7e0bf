/*
 * Keeps one process-wide table from type names to a type and a maker function. Registration fills
 * it, and the lookups read it by name without changing it. The names are the map's keys, so two
 * types cannot share one, while one type may stand under several names.
 */
#include "platform/framework/ProcedureRegistry.h"

#include "platform/engine/Log.h"
#include "platform/framework/Fsm.h"

namespace Framework
{

ProcedureRegistry& ProcedureRegistry::Instance()
{
    // Built on the first call, so code that registers during static initialisation still finds a
    // constructed table.
    static ProcedureRegistry registry;
    return registry;
}

bool ProcedureRegistry::Register(std::string_view typeName, std::type_index type, Factory make)
{
    if (typeName.empty() || !make)
    {
        Engine::Log::Error("ProcedureRegistry: a procedure type needs a name and a maker.");
        return false;
    }
    auto it = m_Entries.find(typeName);
    if (it != m_Entries.end())
    {
        // Same name and same type counts as success and keeps the first maker; the new one is
        // dropped.
        if (it->second.type == type)
            return true;
        Engine::Log::Error("ProcedureRegistry: the name '" + std::string(typeName) + "' is taken by " +
                           Fsm::TypeName(it->second.type) + "; " + Fsm::TypeName(type) +
                           " is not registered.");
        return false;
    }
    // The key is copied into an owned string because the view may point at text that does not
    // outlive the call.
    m_Entries.emplace(std::string(typeName), Entry{type, make});
    return true;
}

std::unique_ptr<ProcedureBase> ProcedureRegistry::Create(std::string_view typeName) const
{
    auto it = m_Entries.find(typeName);
    return it == m_Entries.end() ? nullptr : it->second.make();
}

std::optional<std::type_index> ProcedureRegistry::GetType(std::string_view typeName) const
{
    auto it = m_Entries.find(typeName);
    if (it == m_Entries.end())
        return std::nullopt;
    return it->second.type;
}

std::vector<std::string> ProcedureRegistry::GetTypeNames() const
{
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted, not in registration order.
    for (const auto& [name, entry] : m_Entries)
        names.push_back(name);
    return names;
}

}  // namespace Framework
