#include "host/print2/object.h"

#include <ostream>
#include <typeinfo>

#include <boost/core/demangle.hpp>

namespace dorv::print2 {

BaseObject::~BaseObject() = default;

void BaseObject::dump(std::ostream& stream) const {
    stream << boost::core::demangle(typeid(*this).name());
}

void BaseObject::release() const {
    if (--references_ == 0) {
        delete this;
    }
}

ObjectAllocator::~ObjectAllocator() = default;

}  // namespace dorv::print2
