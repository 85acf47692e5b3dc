#pragma once

// How the hero behaves. The hub copies the hero's value at its creation step. Stored in scene data as its number.
enum class CharacterState { None = 0, Brute = 1 };
