// Host objects: the default property setter and the method table.
#include "platform/script/ScriptObject.h"

#include "platform/script/ScriptError.h"

namespace script {

void ScriptObject::setProperty(const QString& name, const std::vector<Value>&, const Value&) {
    raiseNamed(errc::NoSuchMember, name);
}

HostObject::HostObject(QString typeName) : typeName_(std::move(typeName)) {}

HostObject& HostObject::addMethod(const QString& name, int minArgs, int maxArgs, Method method) {
    methods_[name.toLower()] = Entry{name, minArgs, maxArgs, std::move(method)};
    return *this;
}

std::vector<QString> HostObject::memberNames() const {
    std::vector<QString> names;
    for (const auto& [key, entry] : methods_) names.push_back(entry.name);
    return names;
}

bool HostObject::hasMember(const QString& name) const { return methods_.count(name.toLower()) != 0; }

Value HostObject::invoke(const QString& name, const std::vector<Value>& args) {
    const auto it = methods_.find(name.toLower());
    if (it == methods_.end()) raiseNamed(errc::NoSuchMember, name);
    const Entry& e = it->second;
    if (int(args.size()) < e.minArgs || int(args.size()) > e.maxArgs) raiseNamed(errc::WrongArguments, e.name);
    return e.method(args);
}

}  // namespace script
