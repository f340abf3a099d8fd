/*
 * Text and number helpers: a leading-number parser, space trimming, checked conversions to 16-bit
 * and whole numbers that throw Error(BadValue), HTML escaping, and a case-insensitive finder.
 * NoCaseFinder shares two tables built once per process. One folds each ASCII character; the other
 * lists, for each ASCII character, the characters beyond ASCII that fold to it. A find made only
 * of ASCII characters walks these tables; any other find falls back on QString's case-insensitive
 * search.
 */
#include "runtime.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nurivox::runtime {

double LeadingNumber(const QString& text)
{
    QString digits;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        // Blanks here are space, tab, line feed and carriage return. The loop's increment calls
        // this as well, so blanks between digits are passed over: " 1 2.5" reads as 12.5.
        while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r'))
            ++i;
    };
    skipBlanks();
    // The sign is taken before blanks are skipped again, so "- 5" gives -5.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        digits += text[i++];
    bool seenDigit = false;
    bool seenPoint = false;
    for (skipBlanks(); i < text.size(); ++i, skipBlanks()) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits += c;
            seenDigit = true;
        } else if (c == u'.' && !seenPoint) {
            digits += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    // An exponent counts only after a digit and only when it has digits of its own; d and D are
    // written as e. So "3d2" gives "3e2", which is 300, while "5e" drops the e and gives 5.
    if (seenDigit && i < text.size() && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        QString exponent = QStringLiteral("e");
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            exponent += text[j++];
        const qsizetype firstDigit = j;
        while (j < text.size() && text[j] >= u'0' && text[j] <= u'9')
            exponent += text[j++];
        if (j > firstDigit)
            digits += exponent;
    }
    // Text with no digit at all, such as "-" or ".", gives 0.
    if (!seenDigit)
        return 0;
    bool ok = false;
    const double d = digits.toDouble(&ok);
    return ok ? d : 0;
}

QString TrimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // Only U+0020 is trimmed.
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

bool IsBlank(QStringView text)
{
    // An empty view counts as blank, since all_of holds when there are no characters.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

qint16 ToInt16(double value)
{
    const double rounded = std::nearbyint(value); // the default rounding mode rounds halves to even
    // NaN needs its own test because it fails both range comparisons. For example, 2.5 gives 2,
    // 3.5 gives 4, and 32767.5 rounds to 32768, which throws.
    if (!std::isfinite(value) || rounded < -32768 || rounded > 32767)
        throw Error(Error::Kind::BadValue, QStringLiteral("%1 does not fit a 16-bit whole number").arg(value));
    return static_cast<qint16>(rounded);
}

qint16 ToInt16(const QString& text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok)
        throw Error(Error::Kind::BadValue, QStringLiteral("'%1' is not a number").arg(text));
    return ToInt16(d);
}

qint64 WholeNumber(const QString& text, const char* what)
{
    // Only blanks and tabs around ASCII digits: the text goes into a statement
    // as it stands, so a number padded with other spaces must not pass.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    const QStringView t = QStringView(text).mid(begin, end - begin);
    bool ok = !t.isEmpty();
    for (qsizetype i = 0; ok && i < t.size(); ++i)
        ok = (t[i] >= u'0' && t[i] <= u'9') || (i == 0 && (t[i] == u'-' || t[i] == u'+') && t.size() > 1);
    // toLongLong clears ok on overflow, so a digit string beyond the qint64 range throws as well.
    const qint64 n = ok ? t.toLongLong(&ok) : 0;
    if (!ok)
        throw Error(Error::Kind::BadValue, QStringLiteral("the %1 '%2' is not a whole number").arg(QLatin1String(what), text));
    return n;
}

QString WholeNumberText(const QString& text, const char* what)
{
    // The number is discarded; only the throw matters. The returned text keeps any blanks and tabs
    // around the digits.
    WholeNumber(text, what);
    return text;
}

namespace {

// For each ASCII character, the characters beyond ASCII that fold to it
// (KELVIN SIGN to k, LONG S to s, ...), as Qt's case-insensitive search folds.
const std::array<std::vector<char16_t>, 128>& foldingToAscii()
{
    static const auto table = [] {
        std::array<std::vector<char16_t>, 128> t;
        // Only the Basic Multilingual Plane is scanned, with surrogate halves skipped, so every
        // entry fits a char16_t. The function-local static is built once, on the first call.
        for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
            if (QChar::isSurrogate(c))
                continue;
            const char32_t folded = QChar::toCaseFolded(c);
            if (folded < 128)
                t[folded].push_back(static_cast<char16_t>(c));
        }
        return t;
    }();
    return table;
}

// The case folding of each ASCII character, looked up once.
const std::array<char16_t, 128>& asciiFolding()
{
    static const auto table = [] {
        std::array<char16_t, 128> t {};
        for (char32_t c = 0; c < 128; ++c)
            t[c] = static_cast<char16_t>(QChar::toCaseFolded(c));
        return t;
    }();
    return table;
}

} // namespace

NoCaseFinder::NoCaseFinder(const QString& find) : m_find(find), m_asciiFolding(&asciiFolding())
{
    // Units are built only for a non-empty find made entirely of ASCII characters. Each unit
    // points into the static table, which outlives every finder.
    if (!find.isEmpty() && std::all_of(find.begin(), find.end(), [](QChar c) { return c.unicode() < 128; })) {
        for (const QChar c : find) {
            const char16_t folded = (*m_asciiFolding)[c.unicode()];
            m_units.push_back({folded, &foldingToAscii()[folded]});
        }
    }
}

qsizetype NoCaseFinder::indexIn(QStringView text, qsizetype from) const
{
    if (m_find.isEmpty())
        return -1;
    if (m_units.empty()) // not ASCII: the general search
        return text.indexOf(m_find, from, Qt::CaseInsensitive);
    return asciiIndexIn(text, from);
}

// The first place from `from` where every unit of text folds as the find's
// units do, or -1. Most places fail at the first unit, so the loop is kept to
// table look-ups.
qsizetype NoCaseFinder::asciiIndexIn(QStringView text, qsizetype from) const
{
    // A QChar holds one UTF-16 unit, so the data can be read as char16_t.
    const auto* units = reinterpret_cast<const char16_t*>(text.data());
    const auto unitMatches = [this](char16_t u, const Unit& unit) {
        if (u < 128)
            return (*m_asciiFolding)[u] == unit.folded;
        // A character beyond ASCII matches only if it is listed for this unit: with the find "sk",
        // a text of U+017F followed by K matches at 0.
        return !unit.others->empty() && std::find(unit.others->begin(), unit.others->end(), u) != unit.others->end();
    };
    // Stopping once fewer units remain than the find has keeps units[at + j] in range. Each unit
    // stands for one character, so a place spans exactly the find's length.
    for (qsizetype at = from; at + qsizetype(m_units.size()) <= text.size(); ++at) {
        size_t j = 0;
        while (j < m_units.size() && unitMatches(units[at + j], m_units[j]))
            ++j;
        if (j == m_units.size())
            return at;
    }
    return -1;
}

QString NoCaseFinder::wrapEach(const QString& text, QStringView open, QStringView close) const
{
    QString result;
    qsizetype copied = 0;
    // Each search restarts at the end of the last place, so places never overlap. With the find
    // "ab", the text "xAbab" and the markers "[" and "]", the places are 1 and 3, copied moves to
    // 3 and then 5, and the result is "x[Ab][ab]".
    for (qsizetype at = indexIn(text, 0); at >= 0; at = indexIn(text, copied)) {
        // result stays null until the first place, so a text without any place is returned as it
        // came, with nothing built.
        if (result.isNull())
            result.reserve(text.size() + open.size() + close.size());
        const qsizetype end = at + m_find.size();
        result.append(QStringView(text).sliced(copied, at - copied))
            .append(open)
            .append(QStringView(text).sliced(at, end - at))
            .append(close);
        copied = end;
    }
    if (result.isNull())
        return text;
    return result.append(QStringView(text).sliced(copied));
}

QString HtmlEscaped(const QString& text)
{
    // The apostrophe is replaced after toHtmlEscaped, so the & of &#39; is not escaped a second
    // time.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

} // namespace nurivox::runtime
