#pragma once

#include <QObject>

#include <gtest/gtest.h>

#include <cstdlib>

// A window's part by the object name the window gives it. A part that is
// missing ends the test program with its name: every use would crash anyway.
template <class T> T* child(const QObject* window, const char* name) {
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found) {
        ADD_FAILURE() << "no part named " << name;
        std::abort();
    }
    return found;
}
