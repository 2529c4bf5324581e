#pragma once
// Which of the inn's surfaces a material by player level dresses.
enum class DecorateType { Decorate = 0, Wall = 1, Floor = 2 };
