#pragma once

// The selectable heroes of the main menu, in the order of the menu's character list.
enum class CharactersEnum : int { Male = 0, Female = 1, Brute = 2 };
