#pragma once

#include <QString>

// Tells the user that the aid cannot go on, in a message box under the aid's own title.
void showErrorMessage(const QString &text);
