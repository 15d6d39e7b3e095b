#pragma once

#include <QString>

struct Absentees;

// What a page of figures says of who did not sit its lesson, made from the
// absentees alone: "Не сдавали: 2 — Мартынов Илья (8В), Чернышёва Алиса
// (8В)    Нет списка класса: 8А", a few by name.
struct AbsentTexts {
    QString line;    // empty when no class lists were read
    QString toolTip; // every name, a line each, and what the figures mean

    static AbsentTexts of(const Absentees& absentees);
};
