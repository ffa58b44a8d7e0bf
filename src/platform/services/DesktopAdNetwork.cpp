// DesktopAdNetwork: the settings text, the timed loads and shows, the banner's refreshes and the
// installed network.
#include "platform/services/DesktopAdNetwork.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

namespace Services
{
namespace
{
// Upper bound for each duration, 86400 seconds. It also turns away "inf", which the number parser
// accepts as a value.
constexpr double kMaxSeconds = 24 * 60 * 60;
// Mixed into the seed so the network's stream differs from a game stream seeded alike.
constexpr std::uint64_t kStreamSalt = 0x6d69726f76612d61ULL;
const AdSdkReward kReward{"reward", 1};

// Without a format argument, to_chars writes the shortest text that reads back as the same double:
// 0.5 gives "0.5" and 86400 gives "86400". ToText therefore loses nothing when Parse reads its
// output.
std::string ShortNumber(double value)
{
    std::array<char, 32> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// The whole text has to be one number: "2x", " 2" and an empty text all fail. `out` may already
// have been written when trailing characters cause the failure, so callers must look at the result
// before the number.
bool ParseDouble(std::string_view text, double& out)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// One row ties a setting's name to its member and its range rules. Parse and ToText both work from
// these rows, so a new setting needs a row here and not a branch in either of them.
struct Field
{
    const char* name;
    double AdNetworkSettings::*value;
    bool chance;  // 0..1; else seconds
    bool zeroOk;  // seconds: 0 allowed
};
// The order here is the order ToText writes. Parse's unknown-setting message lists the names by
// hand, so it has to change along with this table.
constexpr std::array<Field, 6> kFields{{
    {"fill", &AdNetworkSettings::fill, true, true},
    {"fail", &AdNetworkSettings::fail, true, true},
    {"load", &AdNetworkSettings::load, false, true},
    {"rewarded", &AdNetworkSettings::rewarded, false, false},
    {"interstitial", &AdNetworkSettings::interstitial, false, false},
    {"banner", &AdNetworkSettings::banner, false, false},
}};

// Not owned. Null means that AdNetwork falls back to DefaultNetwork.
IAdMediationSdk* g_Installed = nullptr;

DesktopAdNetwork& DefaultNetwork()
{
    static DesktopAdNetwork network;
    return network;
}
}  // namespace

// Works on a copy of `out` and assigns it only after the last pair passes, which is what leaves
// `out` untouched on an error. A name given twice takes its last value: "load=1,load=2" ends with
// 2.
bool AdNetworkSettings::Parse(std::string_view text, AdNetworkSettings& out, std::string& error)
{
    AdNetworkSettings parsed = out;
    std::size_t start = 0;
    while (!text.empty() && start <= text.size())
    {
        // With no comma left, the end of the text closes the pair. For "fill=1,load=2s" (14
        // characters) the first comma is at 6, the next pair starts at 7 and ends at 14, and the
        // loop breaks. A trailing comma leaves an empty last pair, which is refused as not
        // NAME=VALUE.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view pair = text.substr(start, comma - start);
        start = comma + 1;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0)
        {
            error = "'" + std::string(pair) + "' is not NAME=VALUE";
            return false;
        }
        const std::string_view name = pair.substr(0, equals);
        std::string_view value = pair.substr(equals + 1);
        const auto field =
            std::find_if(kFields.begin(), kFields.end(), [&](const Field& f) { return name == f.name; });
        if (field == kFields.end())
        {
            error = "unknown setting '" + std::string(name) +
                    "' (fill, fail, load, rewarded, interstitial, banner)";
            return false;
        }
        // Takes off a single "s", and only from durations: "2s" becomes "2", while "fill=1s" and
        // "load=2ss" still fail as numbers.
        if (!field->chance && value.size() > 1 && value.back() == 's')
            value.remove_suffix(1);
        double number = 0;
        const bool parsed_ok = ParseDouble(value, number);
        // The range is tested in the positive and then negated, so a parsed "nan", for which each
        // comparison is false, is refused. The seconds check below has the same form for the same
        // reason.
        if (field->chance && !(parsed_ok && number >= 0 && number <= 1))
        {
            error = std::string(field->name) + " takes a chance from 0 to 1, not '" +
                    std::string(pair.substr(equals + 1)) + "'";
            return false;
        }
        if (!field->chance &&
            !(parsed_ok && (field->zeroOk ? number >= 0 : number > 0) && number <= kMaxSeconds))
        {
            error = std::string(field->name) + " takes seconds " + (field->zeroOk ? "from 0" : "above 0") +
                    " up to " + ShortNumber(kMaxSeconds) + " (like 2s or 0.5), not '" +
                    std::string(pair.substr(equals + 1)) + "'";
            return false;
        }
        parsed.*(field->value) = number;
        if (comma == text.size())
            break;
    }
    out = parsed;
    return true;
}

std::string AdNetworkSettings::ToText() const
{
    std::string text;
    for (const Field& field : kFields)
    {
        if (!text.empty())
            text += ',';
        text += std::string(field.name) + "=" + ShortNumber(this->*(field.value)) + (field.chance ? "" : "s");
    }
    return text;
}

DesktopAdNetwork::DesktopAdNetwork(AdNetworkSettings settings, std::uint64_t seed)
    : m_Settings(settings), m_State(seed ^ kStreamSalt)
{
}

// Each call moves m_State on by one step, so results depend on the order of draws. An extra draw
// anywhere shifts the outcome of each later load and show for the same seed.
double DesktopAdNetwork::Draw()
{
    // splitmix64: small, fast and the same on every platform.
    std::uint64_t z = (m_State += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53. The
    // result never reaches 1, so `Draw() < chance` always holds for chance 1 and never for chance
    // 0.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

// The flag changes at once, but the listener hears of it from the next Update. A second call
// queues a second event.
void DesktopAdNetwork::Initialise()
{
    m_Initialised = true;
    Queue([](IAdMediationListener& l) { l.OnSdkInitialised(); });
}

// A unit that was never loaded has no entry and counts as not ready. The map's std::less<> lets a
// string_view be looked up without building a string.
bool DesktopAdNetwork::IsInterstitialReady(std::string_view unit) const
{
    const auto it = m_Interstitials.find(unit);
    return it != m_Interstitials.end() && it->second.ready;
}

bool DesktopAdNetwork::IsRewardedReady(std::string_view unit) const
{
    const auto it = m_Rewarded.find(unit);
    return it != m_Rewarded.end() && it->second.ready;
}

std::vector<std::string> DesktopAdNetwork::Ready(Kind kind) const
{
    std::vector<std::string> ready;
    for (const auto& [name, unit] : Units(kind))
        if (unit.ready)
            ready.push_back(name);
    return ready;
}

// Creates the unit's entry on first use. Even with a load time of 0 the result waits for Settle,
// so readiness never changes inside this call.
void DesktopAdNetwork::Load(Kind kind, std::string_view unit)
{
    auto& units = Units(kind);
    auto it = units.find(unit);
    if (it == units.end())
        it = units.emplace(std::string(unit), Unit{}).first;
    // One result per pending load: asking again while it runs changes nothing.
    if (it->second.loading)
        return;
    it->second.loading = true;
    it->second.loadDue = m_Now + m_Settings.load;
}

void DesktopAdNetwork::Show(Kind kind, std::string_view unit, std::string_view placement)
{
    const bool interstitial = kind == Kind::Interstitial;
    // The queued events run after this call has returned, when the caller's view may be gone, so
    // they capture an owned copy.
    std::string name(unit);
    auto& units = Units(kind);
    const auto it = units.find(unit);
    if (m_Showing || it == units.end() || !it->second.ready)
    {
        Queue(
            [interstitial, name](IAdMediationListener& l)
            {
                interstitial ? l.OnInterstitialDisplayFailed(name, kErrorNotReady)
                             : l.OnRewardedDisplayFailed(name, kErrorNotReady);
            });
        return;
    }
    // The ad is used up before the draw, so a failed display costs it as well and the unit must be
    // loaded again.
    it->second.ready = false;
    if (Draw() < m_Settings.fail)
    {
        Queue(
            [interstitial, name](IAdMediationListener& l)
            {
                interstitial ? l.OnInterstitialDisplayFailed(name, kErrorDisplayFailed)
                             : l.OnRewardedDisplayFailed(name, kErrorDisplayFailed);
            });
        return;
    }
    const double duration = interstitial ? m_Settings.interstitial : m_Settings.rewarded;
    m_Showing = Showing{kind, name, std::string(placement), duration};
    m_ShowEnds = m_Now + duration;
    Queue([interstitial, name](IAdMediationListener& l)
          { interstitial ? l.OnInterstitialDisplayed(name) : l.OnRewardedDisplayed(name); });
}

// Needs m_Showing to hold an ad; both callers check that first. The reward is queued ahead of the
// hidden event, so the listener has it by the time the ad is reported gone.
void DesktopAdNetwork::EndShowing(bool countdownEnded)
{
    const bool interstitial = m_Showing->kind == Kind::Interstitial;
    // Copied because the reset on the next line destroys the string it comes from.
    const std::string name = m_Showing->unit;
    m_Showing.reset();
    if (!interstitial && countdownEnded)
        Queue([name](IAdMediationListener& l) { l.OnRewardedReceived(name, kReward); });
    Queue([interstitial, name](IAdMediationListener& l)
          { interstitial ? l.OnInterstitialHidden(name) : l.OnRewardedHidden(name); });
}

// The screen is free as soon as this returns, so another Show can succeed before the hidden event
// is delivered.
bool DesktopAdNetwork::Close()
{
    if (!m_Showing)
        return false;
    EndShowing(false);
    return true;
}

bool DesktopAdNetwork::Click()
{
    if (m_Showing)
    {
        const bool interstitial = m_Showing->kind == Kind::Interstitial;
        const std::string name = m_Showing->unit;
        Queue([interstitial, name](IAdMediationListener& l)
              { interstitial ? l.OnInterstitialClicked(name) : l.OnRewardedClicked(name); });
        return true;
    }
    if (!IsBannerShown())
        return false;
    Queue([name = m_BannerUnit](IAdMediationListener& l) { l.OnBannerClicked(name); });
    return true;
}

// The shown flag, colour and placement carry over from the replaced banner. The other banner calls
// compare their unit with m_BannerUnit, so they do nothing for a unit that isn't the current one.
void DesktopAdNetwork::CreateBanner(std::string_view unit, AdBannerPosition /*position*/)
{
    // A second banner replaces the first, which then loads anew.
    if (unit == m_BannerUnit && m_BannerCreated)
        return;
    m_BannerUnit = unit;
    m_BannerCreated = true;
    m_BannerLoaded = false;
    m_BannerEverLoaded = false;
    m_BannerDue = m_Now + m_Settings.load;
}

void DesktopAdNetwork::SetBannerBackgroundColour(std::string_view unit, std::uint32_t rgba)
{
    if (unit == m_BannerUnit)
        m_BannerColour = rgba;
}

void DesktopAdNetwork::SetBannerPlacement(std::string_view unit, std::string_view placement)
{
    if (unit == m_BannerUnit)
        m_BannerPlacement = placement;
}

// Moving the due time up to now prevents a burst. With a 30 s interval, a refresh due at 30.5 and
// a banner hidden until 100, one refresh comes at 100 and the next is due at 130, instead of those
// for 30.5, 60.5 and 90.5 all at once.
void DesktopAdNetwork::ShowBanner(std::string_view unit)
{
    if (unit != m_BannerUnit)
        return;
    m_BannerShown = true;
    // A refresh held while it was hidden comes at the next update.
    if (m_BannerEverLoaded && m_BannerDue < m_Now)
        m_BannerDue = m_Now;
}

void DesktopAdNetwork::HideBanner(std::string_view unit)
{
    if (unit == m_BannerUnit)
        m_BannerShown = false;
}

// Each pass finds the earliest due item and settles just that one. The strict `<` comparisons make
// the tie order follow the order of the checks. The loop ends because each pass clears the
// showing, clears a loading flag or moves the banner's due time on by an interval above 0.
void DesktopAdNetwork::Settle()
{
    // What fell due, earliest first (ties: the shown ad, then interstitials, rewarded, banner).
    for (;;)
    {
        double due = std::numeric_limits<double>::infinity();
        int which = -1;  // 0 shown ad, 1 unit, 2 banner
        Kind unitKind = Kind::Interstitial;
        std::string unitName;
        if (m_Showing && m_ShowEnds < due)
        {
            due = m_ShowEnds;
            which = 0;
        }
        for (Kind kind : {Kind::Interstitial, Kind::Rewarded})
            for (const auto& [name, unit] : Units(kind))
                if (unit.loading && unit.loadDue < due)
                {
                    due = unit.loadDue;
                    which = 1;
                    unitKind = kind;
                    unitName = name;
                }
        // The first load runs whether the banner shows or not; refreshes only while it shows.
        if (m_BannerCreated && (!m_BannerEverLoaded || m_BannerShown) && m_BannerDue < due)
        {
            due = m_BannerDue;
            which = 2;
        }
        // Nothing pending leaves `which` at -1; otherwise the earliest item may still lie in the
        // future, and then so do all the others.
        if (which < 0 || due > m_Now)
            return;
        if (which == 0)
            EndShowing(true);
        else if (which == 1)
        {
            Unit& unit = Units(unitKind).find(unitName)->second;
            unit.loading = false;
            unit.ready = Draw() < m_Settings.fill;
            const bool interstitial = unitKind == Kind::Interstitial;
            if (unit.ready)
                Queue([interstitial, unitName](IAdMediationListener& l)
                      { interstitial ? l.OnInterstitialLoaded(unitName) : l.OnRewardedLoaded(unitName); });
            else
                Queue(
                    [interstitial, unitName](IAdMediationListener& l)
                    {
                        interstitial ? l.OnInterstitialLoadFailed(unitName, kErrorNoFill)
                                     : l.OnRewardedLoadFailed(unitName, kErrorNoFill);
                    });
        }
        else
        {
            m_BannerEverLoaded = true;
            // Counts on from the due time, not from m_Now, so a long step catches up. With load
            // 0.5, banner 30 and a visible banner created at 0, Update(61) settles 0.5, 30.5 and
            // 60.5 and leaves 90.5 due.
            m_BannerDue += m_Settings.banner;
            const bool filled = Draw() < m_Settings.fill;
            // Once an ad has arrived, a later refresh without fill doesn't clear this.
            m_BannerLoaded = m_BannerLoaded || filled;
            if (filled)
                Queue([name = m_BannerUnit](IAdMediationListener& l) { l.OnBannerLoaded(name); });
            else
                Queue([name = m_BannerUnit](IAdMediationListener& l)
                      { l.OnBannerLoadFailed(name, kErrorNoFill); });
        }
    }
}

// Time moves first, then Settle queues results, then the queue is delivered, so the listener sees
// state that already includes all that fell due in this step.
void DesktopAdNetwork::Update(double seconds)
{
    if (seconds > 0)
        m_Now += seconds;
    Settle();
    if (m_Showing)
        m_Showing->secondsLeft = std::max(0.0, m_ShowEnds - m_Now);
    // Events the listener causes while it hears these wait for the next update.
    std::deque<Event> due;
    // Swapping the queue out lets the listener call back in without changing the container being
    // walked. m_Listener is read again for each event, so a listener set to null midway drops the
    // rest.
    due.swap(m_Queue);
    for (Event& event : due)
        if (m_Listener)
            event(*m_Listener);
}

IAdMediationSdk& AdNetwork()
{
    return g_Installed ? *g_Installed : DefaultNetwork();
}

void InstallAdNetwork(IAdMediationSdk* network)
{
    g_Installed = network;
}

// The cast gives null when a different IAdMediationSdk is installed, so callers must check the
// result.
DesktopAdNetwork* DesktopAds()
{
    return dynamic_cast<DesktopAdNetwork*>(&AdNetwork());
}

}  // namespace Services
