/*
 * Checks that the layer constants agree with the engine's layer table and that setting keys are
 * built from their patterns as stored, since a changed key would no longer find the saved value.
 */
#include <gtest/gtest.h>

#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "shell/Constant.h"

using namespace Mirova;

TEST(ConstantLayers, LayerNumbersAreTheEnginesNumbersForTheNames)
{
    using Layer = Constant::Layer;
    EXPECT_EQ(Layer::DefaultLayerId(), Engine::LayerMask::NameToLayer("Default"));
    EXPECT_EQ(Layer::UILayerId(), Engine::LayerMask::NameToLayer("UI"));
    EXPECT_EQ(Layer::SignLayerId(), Engine::LayerMask::NameToLayer("Sign"));
    EXPECT_EQ(Layer::UI3DLayerId(), Engine::LayerMask::NameToLayer("UI3D"));
    EXPECT_EQ(Layer::PlayerLayerId(), Engine::LayerMask::NameToLayer("Player"));
    EXPECT_EQ(Layer::FXLayerId(), Engine::LayerMask::NameToLayer("TransparentFX"));
    // Equality alone would also pass if both sides were the same negative number, so the sign is
    // checked too.
    EXPECT_GE(Layer::SignLayerId(), 0) << "the referee signs need a real layer";
}

TEST(ConstantKeys, KeyFormatsFillTheirPlaceholderAndTheRunwayKeyReadsAsStored)
{
    EXPECT_EQ(Constant::Setting::Format(Constant::Setting::SoundGroupMuted, "Music"),
              Constant::Setting::MusicMuted);
    EXPECT_EQ(Constant::Setting::Format(Constant::Setting::SoundGroupVolume, "UISound"),
              "Setting.UISoundVolume");
    EXPECT_EQ(Constant::Config::DefaultSinglePartLength, "Default.SinglePartLength");
    EXPECT_EQ(Constant::Config::DefaultSinglePartLengthWhenAbsent, 8.0f);

    Engine::LogCapture capture;
    // Only {0} can be filled here. A pattern with {1} comes back unchanged and is logged, instead
    // of throwing.
    EXPECT_EQ(Constant::Setting::Format("Setting.{1}Muted", "Music"), "Setting.{1}Muted");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Setting.{1}Muted"));
}
