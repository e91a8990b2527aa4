/*
 * States the demo's animator controller compares and switches its animator between.
 */
#pragma once

namespace SimpleCharacter::Demo {

enum class DemoAnimationState { Locomotion = 0, Falling = 1, ClimbLadder = 2, Dead = 3 };

}  // namespace SimpleCharacter::Demo
