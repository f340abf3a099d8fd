#include "errata.h"

#include "fail.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace nurivox::tools {

namespace {

struct Correction {
    const char* file;
    int surah;
    int ayah;
    const char* broken; // as the row reads once its references are decoded
    const char* mended;
    const char* reason;
};

// The Bengali "?" swallowed the "্য" (hasant and ya), a space, or both
// together with the "&#" of the reference after it; the spellings are the
// translation's own elsewhere (সামর্থ্য, প্রজ্জ্বলিত, দু’জন), and the letters
// that stood before the "?" are kept as the row has them (মাহাত্ন). Letters
// the source writes in a form that editors rewrite (য় as the one code point
// U+09DF, ৌ as the two U+09C7 U+09D7) are spelt out, so the table matches
// the rows code point for code point.
const Correction Corrections[] = {
    {"quran_bn.json", 2, 138, "পারে?আমরা", "পারে? আমরা", "a question mark that lost the space after it"},
    {"quran_bn.json", 3, 97, "সামর্থর\u09DFেছে", "সামর্থ্য র\u09DFেছে", "্য and a space lost before the decoded র"},
    {"quran_bn.json", 4, 11, "দু?জন", "দু’জন", "the apostrophe of দু’জন lost to a ?"},
    {"quran_bn.json", 5, 64, "প্রজ্জলিত", "প্রজ্জ্বলিত", "্ব lost before the decoded ল"},
    {"quran_bn.json", 9, 86, "সামর্থবান", "সামর্থ্যবান", "্য lost before the decoded ব"},
    {"quran_bn.json", 16, 5, "আহার্যেপরিণত", "আহার্যে পরিণত", "a space lost before the decoded প"},
    {"quran_bn.json", 17, 111, "মাহাত্নবর্ণনা", "মাহাত্ন্য বর্ণনা", "্য and a space lost before the decoded ব"},
    {"quran_bn.json", 18, 95, "সামর্থদি\u09DFেছেন", "সামর্থ্য দি\u09DFেছেন", "্য and a space lost before the decoded দ"},
    {"quran_bn.json", 22, 41, "সামর্থদান", "সামর্থ্য দান", "্য and a space lost before the decoded দ"},
    {"quran_bn.json", 24, 60, "স\u09C7\u09D7ন্দর্যপ্রকাশ", "স\u09C7\u09D7ন্দর্য প্রকাশ", "a space lost before the decoded প"},
    {"quran_bn.json", 26, 211, "সামর্থও", "সামর্থ্যও", "্য lost before the decoded ও"},
    {"quran_bn.json", 27, 19, "সামর্থদাও", "সামর্থ্য দাও", "্য and a space lost before the decoded দ"},
    {"quran_bn.json", 27, 64, "মর্তথেকে", "মর্ত্য থেকে", "্য and a space lost before the decoded থ"},
    {"quran_bn.json", 40, 3, "সামর্থবান", "সামর্থ্যবান", "্য lost before the decoded ব"},
    {"quran_bn.json", 59, 23, "মাহাত্নশীল", "মাহাত্ন্যশীল", "্য lost before the decoded শ"},
    {"quran_bn.json", 65, 6, "সামর্থঅনুযা\u09DFী", "সামর্থ্য অনুযা\u09DFী", "্য and a space lost before the decoded অ"},
    // The translation writes the prayer "Salât" everywhere else (80 times).
    {"quran_fr.json", 5, 106, "la Sal?t", "la Salât", "the â of Salât lost to a ?"},
    {"quran_fr.json", 9, 71, "la ?alât", "la Salât", "the S of Salât lost to a ?"},
};

} // namespace

QString DecodeLostReferences(const QString& text)
{
    if (!text.contains(u'?'))
        return text;
    static const QRegularExpression reference(QStringLiteral("\\?(\\d{3,5});"));
    QString out;
    qsizetype from = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString digits = m.captured(1);
        char32_t code = digits.toUInt();
        // "&#2" lost: only a Bengali letter is taken for one, as the damage
        // is known there and three digits alone are too little to go on.
        if (digits.size() == 3)
            code += 2000;
        const bool bengali = code >= 0x980 && code <= 0x9FF;
        const bool plausible = digits.size() == 3 ? bengali : QChar::isPrint(code) && code >= 0x80 && !QChar::isSurrogate(code);
        if (!plausible)
            continue;
        out += QStringView(text).mid(from, m.capturedStart() - from);
        out += QString::fromUcs4(&code, 1);
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

void MendErrata(const QString& fileName, const QJsonArray& chapters, QStringList& texts)
{
    for (QString& text : texts)
        text = DecodeLostReferences(text);
    for (const Correction& c : Corrections) {
        if (fileName != QLatin1String(c.file))
            continue;
        // The row's place in reading order: the ayahs of the surahs before it.
        qsizetype index = c.ayah - 1;
        for (int s = 0; s < c.surah - 1 && s < chapters.size(); ++s)
            index += chapters[s].toObject().value(QLatin1String("verses")).toArray().size();
        const QString broken = QString::fromUtf8(c.broken);
        if (index < 0 || index >= texts.size() || !texts[index].contains(broken))
            fail(QStringLiteral("%1 %2:%3 no longer holds \"%4\" (%5): look at its correction again")
                     .arg(fileName)
                     .arg(c.surah)
                     .arg(c.ayah)
                     .arg(broken, QString::fromUtf8(c.reason)));
        texts[index].replace(broken, QString::fromUtf8(c.mended));
    }
}

} // namespace nurivox::tools
