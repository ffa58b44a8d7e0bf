/*
 * Holds the HTTP client that media downloads go through, falling back to the shared one when none
 * is set.
 */
#include "media/MediaServices.h"

#include "platform/services/HttpClient.h"

namespace Mirova
{

namespace
{
Services::HttpClient* s_Http = nullptr;
}

Services::HttpClient& MediaHttp::Get()
{
    return s_Http != nullptr ? *s_Http : Services::HttpClient::Shared();
}

void MediaHttp::Set(Services::HttpClient* http)
{
    s_Http = http;
}

}  // namespace Mirova
