#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What a screen reader learns of the screens' own widgets: each control's role and its caption
// as its name; a link label also offers the press action, which acts as its click, and a label
// that a handler reveals (hidden at start) is a notification, which is read out when it shows.
// The windowed controls (buttons, boxes, lists, scroll bars) keep Qt's own interfaces, which
// name them by their captions. A factory for QAccessible::installFactory.
QAccessibleInterface *accessibleControl(const QString &className, QObject *object);
