// Registration of the equation, logic and algebra editors.
#include "editors/EditorWindows.h"

#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/LogicEditor.h"

namespace editors {

void registerEditorWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("EquationEditor"), [] { return std::make_unique<EquationEditor>(); });
    registry.registerForm(QStringLiteral("LogicEditor"), [] { return std::make_unique<LogicEditor>(); });
    registry.registerForm(QStringLiteral("AlgebraEditor"), [] { return std::make_unique<AlgebraEditor>(); });
}

}  // namespace editors
