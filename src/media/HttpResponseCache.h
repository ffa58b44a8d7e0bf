// HttpResponseCache: start-up hook of the HTTP response cache; PreRequest has nothing to fetch.
#pragma once

#include "util/Singleton.h"

namespace Mirova
{

class HttpResponseCache : public Singleton<HttpResponseCache>
{
public:
    void PreRequest() {}
};

}  // namespace Mirova
