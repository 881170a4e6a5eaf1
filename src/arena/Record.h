#pragma once

#include <memory>

#include "engine/core/Error.h"

/// A shared handle to a plain record that may be absent. Unlike a bare `std::shared_ptr`, using none throws.
template <class T>
class Record : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    Record(std::shared_ptr<T> record) : std::shared_ptr<T>(std::move(record)) {}

    T* operator->() const {
        if (!*this) Fail("used a {} that is none", TypeName(typeid(Record)));
        return this->get();
    }
    T& operator*() const { return *operator->(); }
};
