// Fuzz target: the picture codec over downloaded bytes (PNG, JPEG, anything else refused), and
// the PNG encoder over whatever it decoded. Depends on platform/engine/Texture2D.h.
#include <span>

#include "platform/engine/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::Texture2D texture(1, 1);
    if (texture.LoadImage(std::span(data, size)))
        (void)texture.EncodeToPNG();
    return 0;
}
