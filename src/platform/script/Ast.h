// The syntax tree the parser builds and the interpreter walks; every node keeps its place in the text.
#pragma once

#include "platform/script/Lexer.h"
#include "platform/script/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace script::detail {

enum class ExprKind : uint8_t { Literal, Name, Call, Member, Index, Paren, Unary, Binary, Missing };

enum class UnaryOp : uint8_t { Negate, Plus, Not };

enum class BinaryOp : uint8_t {
    Add, Subtract, Multiply, Divide, IntDivide, Mod, Power, Concat,
    Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual, Is,
    And, Or, Xor, Eqv, Imp
};

struct Expr {
    Expr(ExprKind k, Pos p) : kind(k), pos(p) {}
    virtual ~Expr() = default;
    ExprKind kind;
    Pos pos;
    uint32_t height = 1;  // nodes on the longest path down; the parser bounds it, so walking and freeing stay shallow
};
using ExprPtr = std::unique_ptr<Expr>;
using ExprList = std::vector<ExprPtr>;

// A number, string, True, False, Empty, Null or Nothing written in the text.
struct LiteralExpr : Expr {
    LiteralExpr(Pos p, Value v) : Expr(ExprKind::Literal, p), value(std::move(v)) {}
    Value value;
};

// A name alone: a variable, a constant, or a procedure called without arguments.
struct Var;

struct NameExpr : Expr {
    NameExpr(Pos p, std::string n, std::string d) : Expr(ExprKind::Name, p), name(std::move(n)), display(std::move(d)) {}
    std::string name;  // lower case
    std::string display;
    // The variable the name found last, and the generation of the interpreter's scopes it was found in.
    mutable Var* var = nullptr;
    mutable uint64_t varGeneration = 0;
};

struct Builtin;

// name(arguments): an array element or a call.
struct CallExpr : Expr {
    CallExpr(Pos p, std::string n, std::string d) : Expr(ExprKind::Call, p), name(std::move(n)), display(std::move(d)) {}
    std::string name;
    std::string display;
    ExprList args;
    // What the name meant last (a variable, or a built-in no variable, procedure or global member hides), and the
    // generation of the interpreter's names it was found in.
    mutable Var* var = nullptr;
    mutable const Builtin* builtin = nullptr;
    mutable uint64_t generation = 0;
};

// object.member, with or without an argument list.
struct MemberExpr : Expr {
    MemberExpr(Pos p, ExprPtr o, std::string n, std::string d)
        : Expr(ExprKind::Member, p), object(std::move(o)), name(std::move(n)), display(std::move(d)) {}
    ExprPtr object;
    std::string name;
    std::string display;
    ExprList args;
    bool hasArgs = false;
};

// expression(arguments) where the expression is not a plain name, as a(1)(2).
struct IndexExpr : Expr {
    IndexExpr(Pos p, ExprPtr t) : Expr(ExprKind::Index, p), target(std::move(t)) {}
    ExprPtr target;
    ExprList args;
};

// (expression): kept because a variable in brackets is passed by value.
struct ParenExpr : Expr {
    ParenExpr(Pos p, ExprPtr e) : Expr(ExprKind::Paren, p), inner(std::move(e)) {}
    ExprPtr inner;
};

struct UnaryExpr : Expr {
    UnaryExpr(Pos p, UnaryOp o, ExprPtr e) : Expr(ExprKind::Unary, p), op(o), operand(std::move(e)) {}
    UnaryOp op;
    ExprPtr operand;
};

struct BinaryExpr : Expr {
    BinaryExpr(Pos p, BinaryOp o, ExprPtr l, ExprPtr r)
        : Expr(ExprKind::Binary, p), op(o), left(std::move(l)), right(std::move(r)) {}
    BinaryOp op;
    ExprPtr left;
    ExprPtr right;
};

// An argument left out of a list, as in MsgBox "text", , "title".
struct MissingExpr : Expr {
    explicit MissingExpr(Pos p) : Expr(ExprKind::Missing, p) {}
};

enum class StmtKind : uint8_t {
    Assign, Call, Dim, ReDim, Const, Erase, If, For, ForEach, Do, Select, Exit, OnError, OptionExplicit, Nop
};

struct Stmt {
    Stmt(StmtKind k, Pos p) : kind(k), pos(p) {}
    virtual ~Stmt() = default;
    StmtKind kind;
    Pos pos;
};
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct AssignStmt : Stmt {
    AssignStmt(Pos p) : Stmt(StmtKind::Assign, p) {}
    ExprPtr target;  // Name, Call (array element), Member or Index
    ExprPtr value;
    bool isSet = false;
};

struct CallStmt : Stmt {
    CallStmt(Pos p) : Stmt(StmtKind::Call, p) {}
    ExprPtr callee;  // Name or Member
    ExprList args;
};

struct DimItem {
    Pos pos;
    std::string name;
    std::string display;
    bool isArray = false;  // with brackets, bounds or not
    ExprList bounds;
};

struct DimStmt : Stmt {
    DimStmt(Pos p) : Stmt(StmtKind::Dim, p) {}
    std::vector<DimItem> items;
};

struct ReDimStmt : Stmt {
    ReDimStmt(Pos p) : Stmt(StmtKind::ReDim, p) {}
    bool preserve = false;
    std::vector<DimItem> items;
};

struct ConstItem {
    std::string name;
    std::string display;
    ExprPtr value;
};

struct ConstStmt : Stmt {
    ConstStmt(Pos p) : Stmt(StmtKind::Const, p) {}
    std::vector<ConstItem> items;
};

struct EraseStmt : Stmt {
    EraseStmt(Pos p) : Stmt(StmtKind::Erase, p) {}
    std::string name;
    std::string display;
};

struct IfClause {
    Pos pos;
    ExprPtr condition;
    Block body;
};

struct IfStmt : Stmt {
    IfStmt(Pos p) : Stmt(StmtKind::If, p) {}
    std::vector<IfClause> clauses;  // If and each ElseIf
    Block elseBody;
};

struct ForStmt : Stmt {
    ForStmt(Pos p) : Stmt(StmtKind::For, p) {}
    std::string name;
    std::string display;
    ExprPtr from, to, step;
    Block body;
};

struct ForEachStmt : Stmt {
    ForEachStmt(Pos p) : Stmt(StmtKind::ForEach, p) {}
    std::string name;
    std::string display;
    ExprPtr collection;
    Block body;
};

enum class LoopTest : uint8_t { None, While, Until };

struct DoStmt : Stmt {
    DoStmt(Pos p) : Stmt(StmtKind::Do, p) {}
    LoopTest test = LoopTest::None;
    bool testAtTop = true;
    ExprPtr condition;
    Pos conditionPos;
    Block body;
};

struct CaseClause {
    Pos pos;
    ExprList values;
    Block body;
};

struct SelectStmt : Stmt {
    SelectStmt(Pos p) : Stmt(StmtKind::Select, p) {}
    ExprPtr subject;
    std::vector<CaseClause> cases;
    bool hasElse = false;
    Pos elsePos;
    Block elseBody;
};

enum class ExitKind : uint8_t { For, Do, Sub, Function };

struct ExitStmt : Stmt {
    ExitStmt(Pos p, ExitKind k) : Stmt(StmtKind::Exit, p), what(k) {}
    ExitKind what;
};

struct OnErrorStmt : Stmt {
    OnErrorStmt(Pos p, bool r) : Stmt(StmtKind::OnError, p), resumeNext(r) {}
    bool resumeNext;
};

struct Param {
    std::string name;
    std::string display;
    bool byVal = false;
};

struct ProcDef {
    Pos pos;
    std::string name;
    std::string display;
    bool isFunction = false;
    std::vector<Param> params;
    std::vector<std::string> locals;  // names declared with Dim anywhere in the body
    Block body;
};

// One parsed text: its procedures and its global statements in order.
struct Program {
    std::vector<std::shared_ptr<ProcDef>> procedures;
    Block statements;
    bool optionExplicit = false;
};

}  // namespace script::detail
