// Registration of the equation, logic and algebra editors.
#pragma once

#include "platform/forms/Form.h"

namespace editors {

// Registers EquationEditor, LogicEditor and AlgebraEditor.
void registerEditorWindows(forms::FormRegistry& registry);

}  // namespace editors
