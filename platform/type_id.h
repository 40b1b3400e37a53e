#pragma once

namespace platform {

namespace detail {
int nextTypeId();
}

// A small number of its own for each type of object, given on first use: the scene finds the
// objects of a type by indexing with it, without hashing the type.
template <class T>
int typeId() {
    static const int id = detail::nextTypeId();
    return id;
}

}  // namespace platform
