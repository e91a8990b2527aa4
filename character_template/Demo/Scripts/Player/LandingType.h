/*
 * Landing kinds, cast to int for the animator's LandingType parameter.
 */
#pragma once

namespace SimpleCharacter::Demo {

enum class LandingType { Normal = 0, Hard = 1 };

}  // namespace SimpleCharacter::Demo
