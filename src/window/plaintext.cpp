/*
 * Sets labels and message boxes to show their text as plain text, and turns a tool tip's text into
 * markup that shows it as written, since a tip has no such setting.
 */
#include "plaintext.h"

#include <QLabel>
#include <QTextDocument>

namespace nurivox::window {

QLabel* plainLabel(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    return label;
}

QMessageBox* plainBox(QMessageBox* box)
{
    box->setTextFormat(Qt::PlainText);
    return box;
}

QMessageBox::StandardButton tellPlainly(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    plainBox(&box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString plainToolTip(const QString& text)
{
    // An empty text gives a null string, so no tip shows; WhiteSpacePre keeps the text's spaces
    // and line breaks.
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

} // namespace nurivox::window
