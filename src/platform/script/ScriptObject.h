// Objects a host adds to the script engine: the interface scripts call, and a ready-made table of methods.
#pragma once

#include "platform/script/Value.h"

#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace script {

// An object scripts reach by name (obj.Member args) and, when added with its members global, by member name alone.
// Member names are matched without regard to case. Errors are reported by throwing: a ScriptError or a vb::VbError
// keeps its number and description, so the call fails in the script like any run-time error.
class ScriptObject {
public:
    virtual ~ScriptObject() = default;
    virtual QString typeName() const { return QStringLiteral("Object"); }
    // The member names, for adding them as global procedures.
    virtual std::vector<QString> memberNames() const = 0;
    virtual bool hasMember(const QString& name) const = 0;
    // Calls a method or reads a property.
    virtual Value invoke(const QString& name, const std::vector<Value>& args) = 0;
    // obj.Name(args) = value; objects without settable properties keep this default, which raises error 438.
    virtual void setProperty(const QString& name, const std::vector<Value>& args, const Value& value);
    // The value the object stands for where a script uses it as a number or text; false when it has none.
    virtual bool defaultValue(Value& out) { return false; }
};

// A ScriptObject made of named methods, each with its argument count.
class HostObject : public ScriptObject {
public:
    using Method = std::function<Value(const std::vector<Value>& args)>;

    explicit HostObject(QString typeName = QStringLiteral("Object"));
    // Adds (or replaces) a method taking minArgs to maxArgs arguments.
    HostObject& addMethod(const QString& name, int minArgs, int maxArgs, Method method);

    QString typeName() const override { return typeName_; }
    std::vector<QString> memberNames() const override;
    bool hasMember(const QString& name) const override;
    Value invoke(const QString& name, const std::vector<Value>& args) override;

private:
    struct Entry {
        QString name;
        int minArgs;
        int maxArgs;
        Method method;
    };
    QString typeName_;
    std::map<QString, Entry> methods_;  // by lower-case name
};

}  // namespace script
