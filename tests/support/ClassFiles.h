#pragma once

#include <QString>

#include <initializer_list>

// A class file as the class editor writes it, in Windows-1251: the class
// number, the letter and the pupils' names, in their order.
void writeClassFile(const QString& path, const char16_t* myClass, const char16_t* letter,
                    std::initializer_list<const char16_t*> pupils);
