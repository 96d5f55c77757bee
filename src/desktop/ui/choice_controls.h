/*
 * Makes the controls for choosing a value: a check box, a list or radio buttons.
 */
#pragma once

#include "ui/control.h"

namespace kolt {

std::unique_ptr<Control> makeCheckControl(Binding binding, Binder& binder);
std::unique_ptr<Control> makeListControl(Binding binding, Binder& binder);
std::unique_ptr<Control> makeRadioControl(Binding binding, Binder& binder);

} // namespace kolt
