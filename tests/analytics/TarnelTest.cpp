// The publisher SDK wrapper over the recording bridge: each operation reaches the SDK object it
// belongs to, by its method name, with the SDK's argument order and boxing.
#include <gtest/gtest.h>

#include <functional>

#include "analytics/Tarnel.h"
#include "platform/services/RecordingPublisherBridge.h"

using Services::BoxInt;
using Services::BridgeBoxed;
using Services::BridgeEntry;
using Services::BridgeMap;
using Services::BridgeValue;
using Services::RecordingPublisherBridge;

namespace
{
// The bridge is a member, so each test starts with an empty recorder. TearDown runs before the
// member is destroyed and installs null, so the wrapper does not keep a pointer to a dead bridge
// between tests.
class TarnelTest : public ::testing::Test
{
protected:
    void SetUp() override { Tarnel::Tarnel::Install(&bridge); }
    void TearDown() override { Tarnel::Tarnel::Install(nullptr); }

    // The calls after the wrapper has resolved its objects.
    std::vector<RecordingPublisherBridge::CallRecord> CallsOf(const std::function<void()>& operation)
    {
        // Resolving the SDK objects makes bridge calls of its own. Forcing that here, before the
        // clear, leaves only the operation's calls in the record; without it the first case would
        // also count the lookups.
        Tarnel::Tarnel::instance();
        bridge.ClearCalls();
        operation();
        return bridge.GetCalls();
    }

    RecordingPublisherBridge bridge;
};

BridgeValue Text(const char* text)
{
    // The explicit std::string makes the expected value hold the characters themselves, so it
    // compares by content and not by pointer.
    return std::string(text);
}

Tarnel::Usage& U()
{
    return Tarnel::Tarnel::usage();
}

Tarnel::ABTest& AB()
{
    return Tarnel::Tarnel::abTest();
}
}  // namespace

TEST_F(TarnelTest, TheWrapperResolvesEachSdkObjectOnceFromTheEntryObject)
{
    U();
    // The second accessor adds nothing of its own: both together account for just the four lookups
    // below.
    AB();
    const auto& calls = bridge.GetCalls();
    // An assertion and not an expectation, because the loop indexes expected by the position in
    // calls and a fifth call would read past its end.
    ASSERT_EQ(calls.size(), 4u);
    // The target spells the chain of calls that produced the object. The order is fixed for the
    // third lookup: its target is the result of quillo(), so quillo must have been asked first.
    const std::pair<const char*, const char*> expected[] = {
        {"entry", "dp"}, {"entry", "quillo"}, {"entry.quillo()", "getNuvoManager"}, {"entry", "abtest"}};
    for (std::size_t i = 0; i < calls.size(); ++i)
    {
        EXPECT_EQ(calls[i].target, expected[i].first) << i;
        EXPECT_EQ(calls[i].method, expected[i].second) << i;
        EXPECT_TRUE(calls[i].args.empty()) << i;
    }
}

TEST_F(TarnelTest, EveryCallGoesToItsObjectAndMethodWithTheSdksArgumentOrder)
{
    // One row per wrapper operation: the operation is run through CallsOf, and the one call it
    // records must match target, method and args. The name only labels a failure.
    struct Case
    {
        const char* name;
        std::function<void()> operation;
        const char* target;
        const char* method;
        std::vector<BridgeValue> args;
    };
    // Shared by the first two rows, which reach the same SDK method from different input: one
    // passes a map built by ToUsageMap, the other hands the raw pairs to recordExtend.
    const BridgeMap eventMap{{BridgeEntry{"level", Text("3")}, BridgeEntry{"result", Text("success")}}};
    // The sendSSP rows use different numbers, 3 and 20, so that the order shows: the wrapper takes
    // 3 first, while the SDK gets 20 first. recordAdRequest has no SDK method of its own; it
    // becomes a record call whose map holds the number as a boxed Integer. getToken goes to the
    // entry object itself, with no arguments.
    const Case cases[] = {
        {"record",
         [] {
             U().record("game_settlement", Tarnel::ToUsageMap({{"level", "3"}, {"result", "success"}}));
         },
         "entry.dp()",
         "record",
         {Text("game_settlement"), eventMap}},
        {"recordExtend",
         [] {
             Tarnel::UsageExtend::recordExtend(U(), "game_settlement",
                                               {{"level", "3"}, {"result", "success"}});
         },
         "entry.dp()",
         "record",
         {Text("game_settlement"), eventMap}},
        {"recordAdRequest",
         [] { U().recordAdRequest(7); },
         "entry.dp()",
         "record",
         {Text("/KALEIDA/AD_REQUEST"),
          BridgeMap{{BridgeEntry{"adspace", BridgeBoxed{"java.lang.Integer", "7"}}}}}},
        {"recordADShouldShow",
         [] { U().recordADShouldShow(4, "ev"); },
         "entry.dp()",
         "recordADShouldShow",
         {BoxInt(4), Text("ev")}},
        {"recordADShown",
         [] { U().recordADShown(4, "ev", "pl"); },
         "entry.dp()",
         "recordADShown",
         {BoxInt(4), Text("ev"), Text("pl")}},
        {"recordADClick",
         [] { U().recordADClick(5, "ev", "pl"); },
         "entry.dp()",
         "recordADClick",
         {BoxInt(5), Text("ev"), Text("pl")}},
        {"sendSSPRequest",
         [] { U().sendSSPRequest(3, 20, "s1", "unit"); },
         "entry.quillo().getNuvoManager()",
         "sendSSPRequest",
         {BoxInt(20), BoxInt(3), Text("s1"), Text("unit")}},
        {"sendSSPFill",
         [] { U().sendSSPFill(3, 20, "s1", "unit"); },
         "entry.quillo().getNuvoManager()",
         "sendSSPFill",
         {BoxInt(20), BoxInt(3), Text("s1"), Text("unit")}},
        {"sendSSPEd",
         [] { U().sendSSPEd(3, 20, "s1", "unit"); },
         "entry.quillo().getNuvoManager()",
         "sendSSPEd",
         {BoxInt(20), BoxInt(3), Text("s1"), Text("unit")}},
        {"sendSSPClick",
         [] { U().sendSSPClick(3, 20, "s1", "unit"); },
         "entry.quillo().getNuvoManager()",
         "sendSSPClick",
         {BoxInt(20), BoxInt(3), Text("s1"), Text("unit")}},
        {"getToken", [] { U().getToken(); }, "entry", "getToken", {}},
        {"GetParamStringValue",
         [] { AB().GetParamStringValue("div_speeder", "0"); },
         "entry.abtest()",
         "getParamStringValue",
         {Text("div_speeder"), Text("0")}},
        {"triggerDiversion",
         [] { AB().triggerDiversion("DIV_SPEEDER"); },
         "entry.abtest()",
         "triggerDiversion",
         {Text("DIV_SPEEDER")}},
    };
    for (const Case& c : cases)
    {
        const auto calls = CallsOf(c.operation);
        // Ends the whole test on a wrong count, since calls[0] does not exist when the operation
        // recorded nothing.
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].target, c.target) << c.name;
        EXPECT_EQ(calls[0].method, c.method) << c.name;
        // Comparing the whole vector checks the number of arguments, their order and the Java type
        // of each box at once.
        EXPECT_EQ(calls[0].args, c.args) << c.name;
    }
}

TEST_F(TarnelTest, TheDefaultDiversionIsNeverPassedOn)
{
    // Another name, such as DIV_SPEEDER in the table above, does reach the SDK; for this one the
    // wrapper returns without a bridge call.
    EXPECT_TRUE(CallsOf([] { AB().triggerDiversion("DIV_DEFAULT"); }).empty());
}

TEST_F(TarnelTest, AnswersComeBackAndAnAbsentAnswerIsTheDefaultOrEmpty)
{
    auto& ab = AB();
    // The bridge has no value for this parameter yet, so the caller's own default comes back.
    EXPECT_EQ(ab.GetParamStringValue("div_speeder", "0"), "0");
    bridge.params["div_speeder"] = "2";
    // The same question now gets the new value, so the wrapper must ask the bridge each time and
    // not keep the first answer.
    EXPECT_EQ(ab.GetParamStringValue("div_speeder", "0"), "2");

    EXPECT_EQ(U().getToken(), "");
    bridge.token = "tok";
    // The token set after the first request is returned by the second, so it is not remembered
    // either.
    EXPECT_EQ(U().getToken(), "tok");
}

// A plain TEST without the fixture: the conversion works on values alone and needs no installed
// bridge.
TEST(TarnelMap, NumbersAndFlagsAreBoxedFromTheirTextFormsAndNestedMapsConverted)
{
    Tarnel::UsageMap inner;
    inner.entries.push_back({"half", 0.5f});
    Tarnel::UsageMap map;
    map.entries.push_back({"text", std::string("a b")});
    // The C++ type of each entry, not its value, selects the Java box, so the literals spell their
    // types out: int32_t gives Integer, the f suffix Float, and a bare 0.1 Double.
    map.entries.push_back({"int", std::int32_t{-12}});
    map.entries.push_back({"float", 1.5f});
    // A whole number stays a Float. Only its text loses the fraction: 2.0f becomes "2".
    map.entries.push_back({"whole", 2.0f});
    map.entries.push_back({"double", 0.1});
    // Above the 32-bit limit of 2147483647, so a conversion that narrowed to int would change the
    // digits.
    map.entries.push_back({"long", std::int64_t{9000000000}});
    map.entries.push_back({"flag", true});
    map.entries.push_back({"inner", inner});

    const BridgeMap expected{{
        BridgeEntry{"text", Text("a b")},
        BridgeEntry{"int", BridgeBoxed{"java.lang.Integer", "-12"}},
        BridgeEntry{"float", BridgeBoxed{"java.lang.Float", "1.5"}},
        BridgeEntry{"whole", BridgeBoxed{"java.lang.Float", "2"}},
        BridgeEntry{"double", BridgeBoxed{"java.lang.Double", "0.1"}},
        BridgeEntry{"long", BridgeBoxed{"java.lang.Long", "9000000000"}},
        BridgeEntry{"flag", BridgeBoxed{"java.lang.Boolean", "true"}},
        BridgeEntry{"inner", BridgeMap{{BridgeEntry{"half", BridgeBoxed{"java.lang.Float", "0.5"}}}}},
    }};
    EXPECT_EQ(Tarnel::Utility::Dictionary2Map(map), expected);
}
