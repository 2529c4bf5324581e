#pragma once
// How a stack takes a new bill: into the next free cell, or thrown loose with physics.
enum class CurrencyStackingType { None = 0, Stacking = 1 };
