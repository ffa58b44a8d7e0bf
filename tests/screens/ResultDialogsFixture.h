// Fixture of the result dialog tests: the shipped start scene up to a built level, with the A/B
// switches and the stand-in ad manager's records reset around each test.
#pragma once

#include <gtest/gtest.h>

#include "../shell/StartSceneFixture.h"
#include "ads/ABTestManager.h"
#include "ads/CPAdManager.h"
#include "gameplay/ChangePattern.h"
#include "gameplay/PlayerManager.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "support/AbGroups.h"

namespace ScreensTest
{

class ResultDialogsFixture : public ShellTest::StartSceneFixture
{
protected:
    void SetUp() override
    {
        StartSceneFixture::SetUp();
        ResetSwitches();
    }
    void TearDown() override
    {
        StartSceneFixture::TearDown();
        ResetSwitches();
    }
    static void ResetSwitches()
    {
        using Mirova::ABTestManager;
        ABTestManager::Interval = ABTestManager::InterstitialInterval::Experience2;
    }

    // The catwalk with its level built and the main form handed to it.
    void ReachLevel()
    {
        ReachCatwalk();
        ASSERT_TRUE(RunUntil([] { return Level() && Level()->MainForm() && !Level()->patterns().empty(); }));
    }

    static Mirova::PlayerManager* Level() { return Mirova::PlayerManager::Instance(); }
    static Mirova::UserProxy& User() { return *Mirova::ProxyManager::UserProxy(); }
    // The first station of the level standing now: gone once the level is rebuilt.
    static Engine::Ref<Mirova::ChangePattern> FirstStation() { return Level()->patterns().front(); }

    // The A/B groups the service answers: the default group unless a test sets one.
    TestSupport::AbGroups abGroups;
};

}  // namespace ScreensTest
