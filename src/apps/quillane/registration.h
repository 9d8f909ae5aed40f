#pragma once

// The views reach the program's long-lived objects as singletons of one QML module.

#include <QtQml/qqml.h>

#include <memory>
#include <utility>

namespace App::Private {

inline constexpr char quillaneModule[] = "com.corvane.quillane";

// Makes a long-lived object that the views reach as the singleton `name`.
template<class T, class... Args>
T* makeRegistered(std::unique_ptr<T>& member, const char* name, Args&&... args)
{
    member = std::make_unique<T>(std::forward<Args>(args)...);
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, name, member.get());
    return member.get();
}

} // namespace App::Private
