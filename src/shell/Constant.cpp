// Constant's run-time parts: layer numbers resolved through the engine's layer table, the
// endpoint settings and the key-format helper.
#include "shell/Constant.h"

#include <fmt/format.h>

#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"

namespace Mirova
{
namespace
{

// Passes the engine's negative answer through after logging it, so callers must check for a
// negative id before using it, for instance as a shift count in a layer mask.
int ResolveLayer(std::string_view name)
{
    int layer = Engine::LayerMask::NameToLayer(name);
    if (layer < 0)
        Engine::Log::Error(fmt::format("Constant::Layer: the engine has no layer named \"{0}\".", name));
    return layer;
}

// One lookup per name for the whole run.
template <const std::string_view* Name>
int CachedLayer()
{
    // Each name's address makes its own template instantiation and so its own static. A failed
    // lookup is cached too: the error is logged once and a layer added later is not noticed.
    static const int id = ResolveLayer(*Name);
    return id;
}

Constant::ConstValue::Endpoints& EndpointStore()
{
    // Built on first use, so a getter called before SetEndpoints finds four empty strings instead
    // of an unconstructed object.
    static Constant::ConstValue::Endpoints endpoints;
    return endpoints;
}

}  // namespace

std::string Constant::Setting::Format(std::string_view keyFormat, std::string_view argument)
{
    try
    {
        // fmt::runtime is required because the format is not known at compile time.
        // "Setting.{0}Volume" with "Music" gives "Setting.MusicVolume"; a format without a
        // placeholder comes back as it is, the argument ignored.
        return fmt::format(fmt::runtime(keyFormat), argument);
    }
    catch (const fmt::format_error& error)
    {
        Engine::Log::Error(
            fmt::format("Constant::Setting::Format: bad key format \"{0}\": {1}", keyFormat, error.what()));
        return std::string(keyFormat);
    }
}

void Constant::ConstValue::SetEndpoints(Endpoints endpoints)
{
    // Replaces all four addresses at once. References handed out by the getters stay valid and
    // show the new text, but a c_str() or string_view taken from them earlier may dangle.
    EndpointStore() = std::move(endpoints);
}

const std::string& Constant::ConstValue::URL_Privacy_Policy()
{
    return EndpointStore().privacyPolicy;
}

const std::string& Constant::ConstValue::URL_User_Agreement()
{
    return EndpointStore().userAgreement;
}

const std::string& Constant::ConstValue::URL_Feedback()
{
    return EndpointStore().feedback;
}

const std::string& Constant::ConstValue::URL_Redeem()
{
    return EndpointStore().redeem;
}

int Constant::Layer::DefaultLayerId()
{
    return CachedLayer<&DefaultLayerName>();
}

int Constant::Layer::UILayerId()
{
    return CachedLayer<&UILayerName>();
}

int Constant::Layer::SignLayerId()
{
    return CachedLayer<&SignLayerName>();
}

int Constant::Layer::UI3DLayerId()
{
    return CachedLayer<&UI3DLayerName>();
}

int Constant::Layer::PlayerLayerId()
{
    return CachedLayer<&PlayerName>();
}

int Constant::Layer::FXLayerId()
{
    return CachedLayer<&FXLayerName>();
}

}  // namespace Mirova
