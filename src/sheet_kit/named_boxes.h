#pragma once

// The boxes a picker window writes into, found by the object name the picker
// was given.

#include <QString>

#include <initializer_list>

class QLineEdit;

// Puts text into the box of `boxes` whose object name is boxName, as typing
// would (its change handling runs); false, and nothing written, when none
// has that name.
bool SetNamedBoxText(std::initializer_list<QLineEdit *> boxes, const QString &boxName, const QString &text);
