#pragma once
// Base of everything a Ref can point at: scene objects and components.

#include "engine/core/Handle.h"

namespace bb {

class Object {
public:
    Object() : m_handle(AllocateHandle(this)) {}
    virtual ~Object() { ReleaseHandle(m_handle); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The handle that Refs to this object hold.
    Handle handle() const { return m_handle; }

private:
    Handle m_handle;
};

} // namespace bb
