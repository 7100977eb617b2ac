// The tree-walking interpreter: scopes, procedure calls, statements, operators and the run-time budget.
#pragma once

#include "platform/script/Ast.h"
#include "platform/script/ScriptControl.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace script::detail {

// How a statement ended: normally, or by an Exit that an enclosing loop or procedure takes.
enum class Flow : uint8_t { Normal, ExitFor, ExitDo, ExitProc };

struct Var {
    Value value;
    Value* alias = nullptr;               // a by-reference parameter bound to a variable
    std::shared_ptr<ArrayData> element;   // a by-reference parameter bound to an array element
    size_t elementIndex = 0;
    bool isConst = false;
    bool isReturn = false;  // a function's own name inside it
    Value& get() {
        if (alias) return *alias;
        if (element) return element->at(elementIndex);
        return value;
    }
};

// The variables of one frame or of global code by name. A procedure has a few, kept in the scope itself and
// looked for one after another, so a call makes no allocation for them; past those the names are hashed. A variable
// stays where it was made while the scope lives (by-reference arguments and remembered names point to it).
class Scope {
public:
    Scope() = default;
    ~Scope() {
        while (count_ > 0) at(--count_).~Entry();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Var* find(const std::string& name) {
        for (size_t i = 0; i < count_; ++i)
            if (at(i).first == name) return &at(i).second;
        if (more_)
            if (const auto it = more_->find(name); it != more_->end()) return &it->second;
        return nullptr;
    }
    // The variable of the name, made Empty when there is none.
    Var& operator[](const std::string& name) {
        if (Var* var = find(name)) return *var;
        if (count_ < kKept) {
            new (&at(count_)) Entry(name, Var());
            return at(count_++).second;
        }
        if (!more_) more_ = std::make_unique<std::unordered_map<std::string, Var>>();
        return (*more_)[name];
    }

private:
    using Entry = std::pair<std::string, Var>;
    static constexpr size_t kKept = 8;
    Entry& at(size_t i) { return reinterpret_cast<Entry*>(entries_)[i]; }
    alignas(Entry) unsigned char entries_[kKept * sizeof(Entry)];
    size_t count_ = 0;
    std::unique_ptr<std::unordered_map<std::string, Var>> more_;
};

struct Frame {
    const ProcDef* proc = nullptr;  // null for global code
    Scope locals;
    bool resumeNext = false;
};

// An argument on its way into a procedure: a value, or the place it refers to.
struct Binding {
    Value value;
    Value* alias = nullptr;
    std::shared_ptr<ArrayData> element;
    size_t elementIndex = 0;
};

class Interpreter;
using BuiltinFn = Value (*)(Interpreter&, std::span<Value> args);
struct Builtin {
    const char* name;
    int minArgs;
    int maxArgs;  // -1: any number
    BuiltinFn fn;
};
const Builtin* findBuiltin(const std::string& lowerName);
const Value* findBuiltinConstant(const std::string& lowerName);

class ErrObject;

class Interpreter {
public:
    Interpreter();
    ~Interpreter();

    Limits limits;
    std::function<QString(const QString&, const QString&, const QString&)> inputBoxHook;
    std::function<int(const QString&, int, const QString&)> msgBoxHook;
    std::function<void()> pollHook;
    std::atomic<bool> interruptRequested{false};

    // Services. Each opens a session: the outermost one starts the run-time budget afresh, unless a shared budget
    // is open, when every call until it closes draws on the one budget the first of them started.
    void openSharedBudget() { ++sharedBudgets_; }
    void closeSharedBudget() {
        if (--sharedBudgets_ == 0) budgetStarted_ = false;
    }
    void addObject(const QString& name, std::shared_ptr<ScriptObject> object, bool addMembers);
    void run(const Program& program);
    Value evaluate(const Expr& expr, Pos start);
    Value callByName(const QString& name, const std::vector<Value>& args);

    // For the built-in functions.
    Value makeString(std::u16string&& text);
    // For built-ins that loop over a long text or array: now and then checks the run-time budget and interrupt().
    void checkpoint() {
        if ((++checkpoints_ & 255) == 0) checkBudget();
    }
    void checkStringLength(int64_t length) const;
    // Assignment into a variable or element: an array held elsewhere too is copied, as VBScript copies arrays.
    void store(Value& slot, Value v);
    std::shared_ptr<ArrayData> makeArray(std::vector<int32_t> upperBounds, bool fixedSize);
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText);
    int msgBox(const QString& prompt, int buttons, const QString& title);
    double lastRandom = 0;
    bool hasLastRandom = false;

    // Operators with VBScript's types and coercions.
    Value arithmetic(BinaryOp op, const Value& a, const Value& b);
    Value concat(const Value& a, const Value& b);
    Value logical(BinaryOp op, const Value& a, const Value& b);
    Value negate(const Value& a);
    Value notOp(const Value& a);
    // -1, 0 or 1; literal tells whether an operand was written as a constant (a number constant makes a text
    // compare as a number). Either operand Null is for the caller to handle.
    int compareValues(const Value& a, bool aLiteral, const Value& b, bool bLiteral, bool textCompare = false);

private:
    friend class ErrObject;
    struct GlobalMember {
        std::shared_ptr<ScriptObject> object;
        QString name;
    };

    Scope globals_;
    std::unordered_map<std::string, std::shared_ptr<const ProcDef>> procs_;
    std::unordered_map<std::string, std::shared_ptr<ScriptObject>> objects_;
    std::unordered_map<std::string, GlobalMember> members_;
    std::shared_ptr<ErrObject> err_;
    std::shared_ptr<Meter> meter_;
    std::vector<Frame*> frames_;
    uint64_t scopeGeneration_ = 0;  // of the names the current frame sees
    uint64_t declarations_ = 0;     // globals, procedures and global members added so far
    bool optionExplicit_ = false;

    int sessions_ = 0;
    int sharedBudgets_ = 0;
    bool budgetStarted_ = false;  // within a shared budget: its time and steps are counting
    int depth_ = 0;
    uintptr_t stackBase_ = 0;  // frame address at the outermost service call
    int64_t steps_ = 0;
    int64_t nextCheck_ = 0;  // the step at which tick() next checks the budget
    uint32_t checkpoints_ = 0;
    int64_t outputChars_ = 0;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastPoll_;
    std::chrono::steady_clock::duration excluded_{};

    struct Session {
        Interpreter& in;
        explicit Session(Interpreter& interpreter);
        ~Session();
    };
    struct FrameScope {
        Interpreter& in;
        uint64_t callerGeneration;
        uint64_t callerDeclarations;
        FrameScope(Interpreter& interpreter, Frame& frame);
        ~FrameScope();
    };

    // A step: the budget is checked every 128 steps, and on the step past the step limit.
    void tick() {
        if (++steps_ >= nextCheck_) checkBudget();
    }
    void checkBudget();
    void scheduleCheck() {
        nextCheck_ = (steps_ | 127) + 1;
        if (limits.maxSteps > 0 && limits.maxSteps < nextCheck_) nextCheck_ = std::max(steps_ + 1, limits.maxSteps + 1);
    }
    // Error 28 when nesting nears the depth limit or the machine stack has been used up to a safe bound.
    void checkDepth() const;
    void chargeOutput(const std::vector<Value>& args);

    Frame& frame() { return *frames_.back(); }
    Scope& currentScope() { return frame().proc ? frame().locals : globals_; }
    Var* findVar(const std::string& name);
    // The same, remembered in the name while the scopes stay as they are.
    Var* findVar(const NameExpr& name);
    // Starts a new generation of the names the current frame sees: a frame came, or one of its variables was
    // declared. A caller's names stay as they were while its callee runs, unless the callee adds to what every
    // frame sees (namesChanged).
    void scopesChanged();
    // A global variable, procedure or global member was added.
    void namesChanged() {
        ++declarations_;
        scopesChanged();
    }
    std::shared_ptr<const ProcDef> findProc(const std::string& name) const;
    bool isKnownName(const std::string& name) const;

    // Gives a failing statement's error its place; under On Error Resume Next the error is noted in Err and the
    // next statement runs, otherwise it goes on up.
    void trap(ScriptError& e, Pos pos);
    Flow execBlock(const Block& block);
    Flow exec(const Stmt& s);
    void execAssign(const AssignStmt& s);
    void execCall(const CallStmt& s);
    void execDim(const DimStmt& s);
    void execReDim(const ReDimStmt& s);
    void execConst(const ConstStmt& s);
    void execErase(const EraseStmt& s);
    Flow execIf(const IfStmt& s);
    Flow execFor(const ForStmt& s);
    Flow execForEach(const ForEachStmt& s);
    Flow execDo(const DoStmt& s);
    Flow execSelect(const SelectStmt& s);

    Value eval(const Expr& e);
    bool condition(const Expr& e, Pos pos);
    Value evalName(const NameExpr& e);
    Value evalCall(const CallExpr& e);
    Value evalMember(const MemberExpr& e);
    Value evalIndex(const IndexExpr& e);
    Value evalBinary(const BinaryExpr& e);
    bool isLiteral(const Expr& e);
    std::shared_ptr<ScriptObject> objectOf(const Expr& e);

    std::vector<Value> evalArgs(const ExprList& args);
    std::vector<int32_t> subscripts(const ExprList& args);
    Value& element(Value& arrayValue, const ExprList& args, const std::string& display);
    void assignName(const std::string& name, const std::string& display, Value v);
    // name = name & text, appending to the variable's own string where nothing else holds it. False when the
    // statement is not of that form or the variable holds no string (nothing has run then).
    bool appendToName(const NameExpr& target, const Expr& value);
    Var& declare(Scope& scope, const std::string& name);
    std::vector<int32_t> bounds(const ExprList& exprs);

    Value callProcedure(const ProcDef& p, const ExprList& args, const std::string& display);
    Value invokeProcedure(const ProcDef& p, std::vector<Binding>& args);
    Value invokeHost(ScriptObject& object, const QString& member, const std::vector<Value>& args);
    Value callBuiltin(const Builtin& b, const ExprList& args, const std::string& display);
    Value invokeBuiltin(const Builtin& b, std::span<Value> args, const std::string& display);
    // The value of an operand without a copy where it is a constant or a variable, else evaluated into spare.
    const Value& operand(const Expr& e, Value& spare);
    // Whether evaluating the expression only reads (it runs no procedure, built-in or host method).
    bool onlyReads(const Expr& e);
};

}  // namespace script::detail
