#include "ErrorMessage.h"

#include <QMessageBox>

void showErrorMessage(const QString &text)
{
    QMessageBox::critical(nullptr, QStringLiteral("Електронний посібник з фізики, 7 клас"), text);
}
