#pragma once
// Which piece of mess a clean spot tidies.
enum class CleanType { FirstPos = 0, SecondPos = 1, ThirdPos = 2, FourthPos = 3 };
