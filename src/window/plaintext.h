#pragma once

#include <QMessageBox>
#include <QString>

class QLabel;
class QWidget;

namespace nurivox::window {

// A label or message box left to guess reads text that looks like markup as
// markup, and markup loads what it names: <img src=...> makes the window read
// that file. What the window shows from outside (a server's answer, a
// catalogue, an imported file, the user's store, a file name) goes through
// these, so that it is shown as it is written.

// The label, set to show its text as it is written.
QLabel* plainLabel(QLabel* label);

// The message box, set to show its text as it is written.
QMessageBox* plainBox(QMessageBox* box);

// What QMessageBox::information and its kin show, without their guess.
QMessageBox::StandardButton tellPlainly(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

// A tool tip has no format of its own: the text as markup that shows it as written.
QString plainToolTip(const QString& text);

} // namespace nurivox::window
