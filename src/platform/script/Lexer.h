// Tokens of script text, each with its line and column counted from 1.
#pragma once

#include "platform/script/Value.h"

#include <string>
#include <string_view>
#include <memory>
#include <vector>

namespace script::detail {

struct Pos {
    int line = 1;
    int column = 1;
};

enum class Tok : uint8_t { End, Newline, Colon, Identifier, Keyword, Number, String, Op };

// Reserved words. Words that only mean something in one place (Error, Resume, Explicit, Preserve, GoTo) are
// identifiers that the parser recognises there.
enum class Kw : uint8_t {
    And, ByRef, ByVal, Call, Case, Class, Const, Dim, Do, Each, Else, ElseIf, Empty, End, Eqv, Erase, Exit, False,
    For, Function, If, Imp, In, Is, Loop, Mod, New, Next, Not, Nothing, Null, On, Option, Or, Private, Public, ReDim,
    Select, Set, Step, Stop, Sub, Then, To, True, Until, Wend, While, With, Xor
};

enum class Op : uint8_t { Plus, Minus, Star, Slash, Backslash, Caret, Amp, Eq, Ne, Lt, Gt, Le, Ge, LParen, RParen, Comma, Dot };

struct Token {
    Tok kind = Tok::End;
    Kw kw = Kw::And;
    Op op = Op::Plus;
    Pos pos;
    std::string name;     // identifiers and keywords: lower case
    std::string display;  // identifiers and keywords: as written
    Value value;          // numbers and strings
};

// The tokens of a text, split off only as the parser reaches them, so a long text that fails early is never split
// whole; comments (' and REM) are dropped and " _" line continuations joined. Throws ScriptError (1030, 1031,
// 1032, 1033) at the offending place. A token once returned stays at its address for the stream's life; an index
// past the end gives the End token.
class TokenStream {
public:
    explicit TokenStream(std::u16string_view text);
    ~TokenStream();
    TokenStream(const TokenStream&) = delete;
    TokenStream& operator=(const TokenStream&) = delete;
    const Token& at(size_t i);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace script::detail
