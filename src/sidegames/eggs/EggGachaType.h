#pragma once
// The kinds of egg; the value indexes the stage's egg and pool lists. Only customer eggs
// are hatched by the game.
enum class EggGachaType { CleanerEgg = 0, CustomerEgg = 1, Reception = 2, Loader = 3 };
