#pragma once

#include <QString>

namespace nurivox::tools {

// Arabic letters (with their marks) from the Buckwalter transliteration of the
// corpus, extended table. Digits, which tell homographs apart, are dropped.
QString fromBuckwalter(const QString& transliteration);

// The plain and search forms of a text (text/arabicforms.h), as the demo
// content writes them.
QString simpleArabic(const QString& text);
QString searchForm(const QString& text);

} // namespace nurivox::tools
