#pragma once
// JavaClass: a handle on a Java class, opened by JavaBridge::FindClass. Released when it goes out
// of scope or on Dispose; calls through a released handle, or after the bridge is gone, throw.

#include "engine/platform/JavaValue.h"

#include <memory>
#include <string>
#include <vector>

namespace bb {

class JavaHost;

class JavaClass {
public:
    JavaClass(std::weak_ptr<JavaHost> host, std::string name)
        : m_host(std::move(host)), m_name(std::move(name)) {}
    JavaClass(JavaClass&&) noexcept = default;
    JavaClass& operator=(JavaClass&&) noexcept = default;
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;
    ~JavaClass() { Dispose(); }

    const std::string& name() const { return m_name; }
    // Calls static method `method` with `arguments`. Throws JavaError.
    JavaValue CallStatic(const std::string& method, const std::vector<JavaValue>& arguments = {}) const;
    // Reads a static field. Throws JavaError.
    JavaValue GetStatic(const std::string& field) const;
    // Reads a static field that holds an object. Throws JavaError, also when it holds something else.
    JavaObject GetStaticObject(const std::string& field) const;
    // Releases the handle; later calls throw. Safe to call twice.
    void Dispose() { m_host.reset(); }
    bool disposed() const { return m_host.expired(); }

private:
    std::shared_ptr<JavaHost> Host() const;

    std::weak_ptr<JavaHost> m_host;
    std::string m_name;
};

} // namespace bb
