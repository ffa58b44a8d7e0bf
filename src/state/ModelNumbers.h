// The numbers of the stored player models: reading them back from a saved file that may hold
// anything JSON can say, and adding to the counts they hold without overflow. Pulls in the full
// JSON header.
#pragma once

#include <climits>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Mirova::ModelNumbers
{

// One stored model object, read member by member. A member that is absent keeps the value it
// has. A number of any form (integer, beyond 64 bits, fraction, exponent) is kept within the
// member's range: one outside it reads as the nearer end and is logged, a fraction inside it is
// cut toward zero. A member that is not a number (a text, true or false, null, a list...) throws
// nlohmann::json::type_error, and the whole model is then damaged, as for any other wrong kind.
class StoredObject
{
public:
    // Throws nlohmann::json::type_error when `json` is not an object. `model` names it in the log.
    StoredObject(const nlohmann::json& json, std::string_view model);

    StoredObject& Int(const char* name, int& value, int low = INT_MIN, int high = INT_MAX);
    StoredObject& Real(const char* name, double& value, double low, double high);
    // A list of ints, each within [low, high]; a member that is not a list throws.
    StoredObject& IntList(const char* name, std::vector<int>& values, int low = INT_MIN, int high = INT_MAX);
    // A member by its type: an int or a list of ints over the whole int range, anything else
    // through its own from_json.
    StoredObject& Field(const char* name, int& value) { return Int(name, value); }
    StoredObject& Field(const char* name, std::vector<int>& values) { return IntList(name, values); }
    template <typename T>
    StoredObject& Field(const char* name, T& value)
    {
        if (const nlohmann::json* member = Find(name))
            member->get_to(value);
        return *this;
    }

private:
    const nlohmann::json* Find(const char* name) const;

    const nlohmann::json& m_Json;
    std::string_view m_Model;
};

// `number` as an int within [low, high] (as above); `what` names it in the log.
int ToInt(const nlohmann::json& number, std::string_view what, int low = INT_MIN, int high = INT_MAX);

// a + b, kept within [low, high] (a count that is already at its top stays there).
int AddWithin(int a, int b, int low = INT_MIN, int high = INT_MAX);

}  // namespace Mirova::ModelNumbers

// to_json and from_json of a stored model, from its member names (which are the stored names):
// the writing of nlohmann's NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT, the reading of
// StoredObject::Field (absent members keep their defaults; numbers stay within the int).
#define MIROVA_STORED_MODEL(Type, ...)                                                    \
    inline void to_json(nlohmann::json& mirova_json, const Type& mirova_value)            \
    {                                                                                     \
        mirova_json = nlohmann::json::object();                                           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MIROVA_STORED_MODEL_WRITE, __VA_ARGS__)) \
    }                                                                                     \
    inline void from_json(const nlohmann::json& mirova_json, Type& mirova_value)          \
    {                                                                                     \
        Type mirova_read;                                                                 \
        ::Mirova::ModelNumbers::StoredObject mirova_stored(mirova_json, #Type);           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MIROVA_STORED_MODEL_READ, __VA_ARGS__))  \
        mirova_value = std::move(mirova_read);                                            \
    }
#define MIROVA_STORED_MODEL_WRITE(member) mirova_json[#member] = mirova_value.member;
#define MIROVA_STORED_MODEL_READ(member) mirova_stored.Field(#member, mirova_read.member);
