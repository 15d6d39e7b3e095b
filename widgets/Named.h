#pragma once

#include <QLatin1String>
#include <QObject>

// The object with its name set: the names by which the windows' parts are
// found again (by tests, by style sheets, in a debugger).
template <class Object> Object* named(Object* object, const char* name) {
    object->setObjectName(QLatin1String(name));
    return object;
}
