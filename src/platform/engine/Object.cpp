/*
 * Gives each object a rising id and a token nulled on its destruction.
 */
#include "platform/engine/Object.h"

namespace Engine
{
namespace
{
int g_NextInstanceId = 1;
}

Object::Object() : m_InstanceId(g_NextInstanceId++), m_Token(std::make_shared<ObjectToken>())
{
    m_Token->object = this;
}

Object::~Object() { m_Token->object = nullptr; }

}  // namespace Engine
