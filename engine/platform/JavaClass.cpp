/*
 * Forwards each call to the host together with the class name stored in the handle, after checking
 * that the host still exists.
 */
#include "engine/platform/JavaClass.h"

#include "engine/platform/JavaHost.h"

namespace bb {

std::shared_ptr<JavaHost> JavaClass::Host() const {
    // The shared pointer keeps the host alive until the caller's whole expression, the Java call
    // included, is finished.
    auto host = m_host.lock();
    if (!host) throw JavaError("java.lang.IllegalStateException: the handle on " + m_name + " is released");
    return host;
}

JavaValue JavaClass::CallStatic(const std::string& method, const std::vector<JavaValue>& arguments) const {
    return Host()->CallStatic(m_name, method, arguments);
}

JavaValue JavaClass::GetStatic(const std::string& field) const {
    return Host()->GetStaticField(m_name, field);
}

JavaObject JavaClass::GetStaticObject(const std::string& field) const {
    JavaValue value = GetStatic(field);
    // A null field arrives as an empty JavaValue, so it throws here too.
    if (auto* object = std::get_if<JavaObject>(&value)) return *object;
    throw JavaError("java.lang.ClassCastException: " + m_name + "." + field + " is not an object");
}

} // namespace bb
