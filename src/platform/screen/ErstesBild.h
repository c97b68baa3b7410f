#pragma once

#include <QObject>
#include <functional>

// Runs a task once, as soon as the program has drawn its first window: work
// the user need not wait for before the bar is on the screen. Goes with the
// context object.
void NachDemErstenBild(QObject *kontext, std::function<void()> aufgabe);
