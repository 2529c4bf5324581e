#pragma once

namespace Base::UI {

// How a bar reads its value: HP bars count down from full, loading bars fill up.
enum class ProgressType { HP = 0, LOADING = 1 };

}  // namespace Base::UI
