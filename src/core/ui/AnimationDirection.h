#pragma once

// How an AnimatableObject comes in and goes out.
enum class AnimationDirection { LEFT = 0, RIGHT, TOP, BOTTOM, HIDE, SCALE };
