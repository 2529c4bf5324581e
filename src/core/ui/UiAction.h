#pragma once
// The two callback shapes of the UI: an action without arguments, and an action that
// receives a result. A popup's callbacks receive an empty value when there is no result
// (the end of a show, a hide); a few popups pass one of their own (the chosen room look).
#include <any>
#include <functional>

using UiAction = std::function<void()>;
using UiResultAction = std::function<void(const std::any&)>;
