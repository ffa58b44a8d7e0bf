// The bridge to the publisher's native SDK: what a port binds to the host's Java side (call a
// method by name on a Java object, with boxed arguments). The game reaches it only through the
// Tarnel wrapper (analytics/Tarnel.h), which fixes every object, method name and argument order.
// Implementations: the desktop stand-in (DesktopPublisherBridge), the recording double of the
// tests (RecordingPublisherBridge) and the null bridge the wrapper uses until one is installed.
// Standard library only.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Services
{

// A reference to an object on the other side; id 0 is null.
struct BridgeObject
{
    int id = 0;
    bool operator==(const BridgeObject&) const = default;
};

// A boxed number or flag built on the other side from its text form: `javaClass` is
// "java.lang.Integer", "java.lang.Float", "java.lang.Double", "java.lang.Long" or
// "java.lang.Boolean".
struct BridgeBoxed
{
    std::string javaClass;
    std::string text;
    bool operator==(const BridgeBoxed&) const = default;
};

struct BridgeEntry;

// A java.util.HashMap; the entries are kept in the order they were put.
struct BridgeMap
{
    std::vector<BridgeEntry> entries;
    bool operator==(const BridgeMap&) const;
};

// An argument or a result: none, an object, a Java string, a boxed value or a map.
using BridgeValue = std::variant<std::monostate, BridgeObject, std::string, BridgeBoxed, BridgeMap>;

struct BridgeEntry
{
    std::string key;
    BridgeValue value;
    bool operator==(const BridgeEntry&) const = default;
};

inline bool BridgeMap::operator==(const BridgeMap& other) const
{
    return entries == other.entries;
}

// An integer passed as the SDK expects it: a boxed java.lang.Integer.
inline BridgeValue BoxInt(int value)
{
    return BridgeBoxed{"java.lang.Integer", std::to_string(value)};
}

class IPublisherBridge
{
public:
    virtual ~IPublisherBridge() = default;

    // The SDK's entry object: the static field "INSTANCE" of its entry class (whose name is a
    // setting of the bridge). Null where there is no SDK.
    virtual BridgeObject GetEntryObject() = 0;
    // Calls `method` on `target` with `args` in order and answers its result (none for a void
    // method). An error on the other side surfaces as an exception.
    virtual BridgeValue Call(BridgeObject target, std::string_view method, std::vector<BridgeValue> args) = 0;
};

}  // namespace Services
