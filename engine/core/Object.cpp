/*
 * Gives each object a shared lifetime record with a rising identifier, and marks it dead on
 * destruction.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int g_nextInstanceID = 1;
}

Object::Object() : lifetime(std::make_shared<detail::Lifetime>(detail::Lifetime{true, g_nextInstanceID++})) {}

Object::~Object() { lifetime->alive = false; }

}  // namespace engine
