// Recursive-descent parser from tokens to the syntax tree, with VBScript's statement forms and operator precedence.
#pragma once

#include "platform/script/Ast.h"

#include <string_view>

namespace script::detail {

// Procedures and global statements of a text (AddCode, ExecuteStatement). Throws ScriptError with its position.
Program parseProgram(std::u16string_view text);
// One expression filling the whole text (Eval); a blank text gives a null pointer. start receives the place of
// the expression's first token.
ExprPtr parseExpression(std::u16string_view text, Pos* start = nullptr);

}  // namespace script::detail
