#pragma once

#include "ui/control.h"

namespace kolt {

/// One line: a text, a number or a date.
std::unique_ptr<Control> makeLineControl(Binding binding, Binder& binder);
std::unique_ptr<Control> makeMemoControl(Binding binding, Binder& binder);

} // namespace kolt
