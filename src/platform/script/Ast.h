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

// The shape of a binary operation, noted when the node is made: a name with a whole-number constant on its right,
// as in n - 1, j + 1 and n < 2, is worked out without looking at the kinds of its operands again.
enum class Shape : uint8_t { Other, NamePlusWhole, NameMinusWhole, NameComparedWithWhole };

enum class BinaryOp : uint8_t {
    Add, Subtract, Multiply, Divide, IntDivide, Mod, Power, Concat,
    Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual, Is,
    And, Or, Xor, Eqv, Imp
};

struct Expr {
    Expr(ExprKind k, Pos p) : kind(k), pos(p) {}
    virtual ~Expr() = default;
    ExprKind kind;
    Shape shape = Shape::Other;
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

struct Var;

// What a name that is no variable stands for: a procedure, an added object, a global member of one, a built-in
// constant or a built-in function, or nothing.
enum class MeaningKind : uint8_t { None, Procedure, Object, Member, Constant, Builtin };

// A name written in the text. Inside a procedure it has a slot among the procedure's variables, given when the
// procedure is parsed; the variable there is its own once declared or assigned, else the name means a global. What
// it found among the globals and the other names is kept while no global name is added (the generation tells).
struct NameRef {
    NameRef() = default;
    NameRef(std::string n, std::string d) : name(std::move(n)), display(std::move(d)) {}
    std::string name;  // lower case
    std::string display;
    int32_t slot = -1;  // -1 in global code
    mutable Var* global = nullptr;
    mutable uint64_t globalGeneration = 0;
    mutable MeaningKind meaning = MeaningKind::None;
    mutable bool meaningAsCall = false;  // found as a call's name, where added objects do not count
    mutable const void* target = nullptr;
    mutable uint64_t meaningGeneration = 0;
};

// A name alone: a variable, a constant, or a procedure called without arguments.
struct NameExpr : Expr, NameRef {
    NameExpr(Pos p, std::string n, std::string d) : Expr(ExprKind::Name, p), NameRef(std::move(n), std::move(d)) {}
};

// name(arguments): an array element or a call.
struct CallExpr : Expr, NameRef {
    CallExpr(Pos p, std::string n, std::string d) : Expr(ExprKind::Call, p), NameRef(std::move(n), std::move(d)) {}
    ExprList args;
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
        : Expr(ExprKind::Binary, p), op(o), left(std::move(l)), right(std::move(r)) {
        if (!left || !right || left->kind != ExprKind::Name || right->kind != ExprKind::Literal ||
            !static_cast<const LiteralExpr&>(*right).value.isWhole())
            return;
        if (op == BinaryOp::Add) shape = Shape::NamePlusWhole;
        else if (op == BinaryOp::Subtract) shape = Shape::NameMinusWhole;
        else if (op >= BinaryOp::Equal && op <= BinaryOp::GreaterEqual) shape = Shape::NameComparedWithWhole;
    }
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

struct DimItem : NameRef {
    Pos pos;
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

struct ConstItem : NameRef {
    ExprPtr value;
};

struct ConstStmt : Stmt {
    ConstStmt(Pos p) : Stmt(StmtKind::Const, p) {}
    std::vector<ConstItem> items;
};

struct EraseStmt : Stmt, NameRef {
    EraseStmt(Pos p) : Stmt(StmtKind::Erase, p) {}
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

struct ForStmt : Stmt, NameRef {
    ForStmt(Pos p) : Stmt(StmtKind::For, p) {}
    ExprPtr from, to, step;
    Block body;
};

struct ForEachStmt : Stmt, NameRef {
    ForEachStmt(Pos p) : Stmt(StmtKind::ForEach, p) {}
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
    int32_t slot = 0;
};

struct ProcDef {
    Pos pos;
    std::string name;
    std::string display;
    bool isFunction = false;
    std::vector<Param> params;
    size_t paramCount = 0;            // params.size(), kept for the calls that check it
    std::vector<std::string> locals;  // names declared with Dim anywhere in the body
    std::vector<int32_t> localSlots;  // their slots
    int32_t returnSlot = -1;          // a function's own name
    uint32_t slotCount = 0;           // every name the procedure writes has one
    Block body;
};

// One parsed text: its procedures and its global statements in order.
struct Program {
    std::vector<std::shared_ptr<ProcDef>> procedures;
    Block statements;
    bool optionExplicit = false;
};

}  // namespace script::detail
