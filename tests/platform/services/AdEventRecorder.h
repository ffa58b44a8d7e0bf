// A listener of the ad-mediation service that writes each event as one line, for tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services/IAdMediationSdk.h"

// Each event as one line, e.g. "rewarded received R reward 1".
class AdEventRecorder : public Services::IAdMediationListener
{
public:
    // Lines stand in the order the calls came in. Open to tests that want to look without
    // clearing, as Take empties it.
    std::vector<std::string> events;

    // The one event without an ad unit, so its line is a single word.
    void OnSdkInitialised() override { events.push_back("initialised"); }
    // A line is the ad kind, what happened and the unit id, as in "interstitial loaded I". Tests
    // compare whole lines, so a change of wording here breaks their expected lists.
    void OnInterstitialLoaded(const std::string& u) override { Add("interstitial loaded " + u); }
    void OnInterstitialLoadFailed(const std::string& u, int e) override
    {
        // Failures end with the numeric error code, so the reason is part of the comparison too.
        Add("interstitial load failed " + u + " " + std::to_string(e));
    }
    void OnInterstitialDisplayFailed(const std::string& u, int e) override
    {
        Add("interstitial display failed " + u + " " + std::to_string(e));
    }
    void OnInterstitialDisplayed(const std::string& u) override { Add("interstitial displayed " + u); }
    void OnInterstitialClicked(const std::string& u) override { Add("interstitial clicked " + u); }
    void OnInterstitialHidden(const std::string& u) override { Add("interstitial hidden " + u); }
    void OnRewardedLoaded(const std::string& u) override { Add("rewarded loaded " + u); }
    void OnRewardedLoadFailed(const std::string& u, int e) override
    {
        Add("rewarded load failed " + u + " " + std::to_string(e));
    }
    void OnRewardedDisplayFailed(const std::string& u, int e) override
    {
        Add("rewarded display failed " + u + " " + std::to_string(e));
    }
    void OnRewardedDisplayed(const std::string& u) override { Add("rewarded displayed " + u); }
    void OnRewardedClicked(const std::string& u) override { Add("rewarded clicked " + u); }
    void OnRewardedHidden(const std::string& u) override { Add("rewarded hidden " + u); }
    void OnRewardedReceived(const std::string& u, const Services::AdSdkReward& r) override
    {
        // The reward's label and amount follow the unit: unit R with label "reward" and amount 1
        // gives "rewarded received R reward 1".
        Add("rewarded received " + u + " " + r.label + " " + std::to_string(r.amount));
    }
    void OnBannerLoaded(const std::string& u) override { Add("banner loaded " + u); }
    void OnBannerLoadFailed(const std::string& u, int e) override
    {
        Add("banner load failed " + u + " " + std::to_string(e));
    }
    void OnBannerClicked(const std::string& u) override { Add("banner clicked " + u); }

    // The events so far, cleared.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

private:
    // Takes the line by value and moves it into the list, so the temporary strings built by the
    // callers are not copied again.
    void Add(std::string line) { events.push_back(std::move(line)); }
};
