// Registration of the equation, logic, algebra, graph and statistics editors.
#include "editors/EditorWindows.h"

#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "editors/LogicEditor.h"
#include "editors/StatsEditor.h"

namespace editors {

void registerEditorWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("EquationEditor"), [] { return std::make_unique<EquationEditor>(); });
    registry.registerForm(QStringLiteral("LogicEditor"), [] { return std::make_unique<LogicEditor>(); });
    registry.registerForm(QStringLiteral("AlgebraEditor"), [] { return std::make_unique<AlgebraEditor>(); });
    registry.registerForm(QStringLiteral("GraphEditor"), [] { return std::make_unique<GraphEditor>(); });
    registry.registerForm(QStringLiteral("StatsEditor"), [] { return std::make_unique<StatsEditor>(); });
}

}  // namespace editors
