#pragma once

#include <QString>

class TMyClassTable;

// What the status bar tells after a save about the pupils who log in
// without a password: "Без пароля: Иванов Пётр, Петров Иван"; for more than
// a few, their count and the first of them. Empty when every pupil has a
// password.
QString noPasswordNote(const TMyClassTable& table);
