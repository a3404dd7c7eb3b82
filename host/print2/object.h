#pragma once

// The root of the print library's objects, and the way in which a plug-in adds classes of its own.
//
//     const BaseIntrusivePtr<SimplyTypedMap> map(new SimplyTypedMap);

#include <iosfwd>

#include <boost/intrusive_ptr.hpp>

#include "host/export.h"

namespace dorv::print2 {

/// Deletes itself with its last BaseIntrusivePtr. One that no such pointer ever holds may live on the stack.
class DORV_EXPORT BaseObject {
public:
    BaseObject() = default;
    BaseObject(const BaseObject&) = delete;
    BaseObject& operator=(const BaseObject&) = delete;
    virtual ~BaseObject();

    /// Names the object's class, for debugging.
    virtual void dump(std::ostream& stream) const;

private:
    friend void intrusive_ptr_add_ref(const BaseObject* object) { ++object->references_; }
    friend void intrusive_ptr_release(const BaseObject* object) { object->release(); }
    void release() const;

    mutable unsigned references_ = 0;
};

template <class Object>
using BaseIntrusivePtr = boost::intrusive_ptr<Object>;

/// Registered as "Allocator" followed by the class name that a template uses.
class DORV_EXPORT ObjectAllocator {
public:
    virtual ~ObjectAllocator();

    virtual BaseObject* createInstance() = 0;
    /// Called on each new object.
    virtual void initInstance(BaseObject*) {}
};

}  // namespace dorv::print2
