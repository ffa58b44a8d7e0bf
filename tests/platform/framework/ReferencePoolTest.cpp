/*
 * Checks that a pool shared by the whole process clears released records, hands them out again and
 * keeps its counts right. Acquire and Release act on the pool of the record's type, so what one
 * test leaves there is seen by the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.h"
#include "platform/framework/ReferencePool.h"

using namespace Framework;

namespace
{
// A record of this test only, so the pool's counts start from zero here.
class Voucher final : public IReference
{
public:
    void Clear() override
    {
        // Clear() does not reset this counter, so a second clearing of the same record would show.
        ++clears;
        code.clear();
    }
    std::string code;
    int clears = 0;
};
}  // namespace

TEST(ReferencePoolRecords, AReleasedRecordIsClearedAndHandedOutByTheNextAcquire)
{
    Voucher* first = ReferencePool::Acquire<Voucher>();
    first->code = "GOLD";
    Voucher* second = ReferencePool::Acquire<Voucher>();
    EXPECT_NE(first, second);

    ReferencePool::Release(first);
    EXPECT_EQ(first->clears, 1);
    EXPECT_TRUE(first->code.empty());
    Voucher* reused = ReferencePool::Acquire<Voucher>();
    EXPECT_EQ(reused, first);
    // Empty again: the next one is new.
    Voucher* fresh = ReferencePool::Acquire<Voucher>();
    EXPECT_NE(fresh, first);
    EXPECT_NE(fresh, second);

    const ReferencePoolInfo info = ReferencePool::GetInfo<Voucher>();
    EXPECT_EQ(info.acquireCount, 4);
    // Four acquires but only three new records, since one was served by the released first; 4 - 1
    // also leaves three in use.
    EXPECT_EQ(info.addCount, 3);
    EXPECT_EQ(info.releaseCount, 1);
    EXPECT_EQ(info.usingCount, 3);
    EXPECT_EQ(info.unusedCount, 0);

    for (Voucher* v : {reused, second, fresh})
        ReferencePool::Release(v);
    EXPECT_EQ(ReferencePool::GetInfo<Voucher>().unusedCount, 3);
    // Matters to the next test too: a record left here would arrive with one or two clears behind
    // it and fail the check for exactly one.
    ReferencePool::ClearAll();
    EXPECT_EQ(ReferencePool::GetInfo<Voucher>().unusedCount, 0);
}

TEST(ReferencePoolRecords, ReleasingTwiceOrReleasingNullIsRefusedWithAnErrorAndCountsNothing)
{
    Voucher* record = ReferencePool::Acquire<Voucher>();
    ReferencePool::Release(record);
    // Compared with a later reading instead of fixed numbers, because earlier tests may have
    // raised the counts.
    const ReferencePoolInfo released = ReferencePool::GetInfo<Voucher>();
    Engine::LogCapture capture;

    ReferencePool::Release(record);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "released already"));
    ReferencePool::Release(nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "null"));

    const ReferencePoolInfo after = ReferencePool::GetInfo<Voucher>();
    EXPECT_EQ(after.releaseCount, released.releaseCount);
    EXPECT_EQ(after.unusedCount, released.unusedCount);
    EXPECT_EQ(record->clears, 1);
    // Handed out once only, although released twice.
    Voucher* a = ReferencePool::Acquire<Voucher>();
    Voucher* b = ReferencePool::Acquire<Voucher>();
    EXPECT_EQ(a, record);
    EXPECT_NE(b, record);
    ReferencePool::Release(a);
    ReferencePool::Release(b);
}
