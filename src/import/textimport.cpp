#include "textimport.h"

#include "platform/db/connection.h"
#include "platform/db/insertstatement.h"
#include "platform/db/recordset.h"
#include "platform/error/error.h"
#include "platform/error/log.h"
#include "startup/schema.h"
#include "text/arabicforms.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace nurivox {

namespace {

constexpr qint64 MaxFileSize = qint64(64) * 1024 * 1024;
const auto LanguageTable = schema::MasterLanguageTable;
// The forms a file may take, told apart by their separators.
constexpr QChar Separators[] {u'|', u'\t', u','};

struct Record {
    int line = 0; // where the record begins
    QStringList fields;
};

// A surah's or an ayah's number: one to four digits, Western or Arabic-Indic.
std::optional<int> numberIn(const QString& s)
{
    const QString digits = s.trimmed();
    if (digits.isEmpty() || digits.size() > 4)
        return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        if (c.category() != QChar::Number_DecimalDigit)
            return std::nullopt;
        value = value * 10 + c.digitValue();
    }
    return value;
}

bool holdsADigit(const QString& s)
{
    return std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c.category() == QChar::Number_DecimalDigit; });
}

bool namesColumn(const QString& field, std::initializer_list<const char*> names)
{
    const QString name = field.trimmed().toLower();
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == QLatin1String(n); });
}

const std::initializer_list<const char*> SurahNames {"surah", "sura", "chapter"};
const std::initializer_list<const char*> AyahNames {"ayah", "aya", "verse"};
const std::initializer_list<const char*> TextNames {"text", "translation", "commentary"};

// Whether the file's first line reads as a line of this form: its surah and ayah numbers come
// first, or it names the surah and ayah columns. A text may hold the other forms' separators.
bool firstLineFits(const QString& line, QChar separator)
{
    QStringList fields = line.split(separator);
    for (QString& f : fields) {
        f = f.trimmed();
        if (separator == u',' && f.size() >= 2 && f.startsWith(u'"') && f.endsWith(u'"'))
            f = f.mid(1, f.size() - 2);
    }
    if (fields.size() >= 3 && numberIn(fields[0]) && numberIn(fields[1]))
        return true;
    return std::any_of(fields.cbegin(), fields.cend(), [](const QString& f) { return namesColumn(f, SurahNames); })
        && std::any_of(fields.cbegin(), fields.cend(), [](const QString& f) { return namesColumn(f, AyahNames); });
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool rightToLeft(const QString& language)
{
    static const QStringList scripts {QStringLiteral("ar"), QStringLiteral("ur"), QStringLiteral("fa"), QStringLiteral("ps"),
        QStringLiteral("sd"), QStringLiteral("ug"), QStringLiteral("ckb"), QStringLiteral("dv"), QStringLiteral("he"), QStringLiteral("yi"),
        QStringLiteral("ks"), QStringLiteral("bal")};
    return scripts.contains(language.section(u'-', 0, 0).toLower());
}

qint64 number(db::Connection& db, const QString& sql, const QList<db::Value>& values = {})
{
    return db::FirstNumber(sql, db, values).value_or(0);
}

void ensureLanguageTable(db::Connection& db)
{
    db.Execute(schema::MasterLanguageStatement);
}

} // namespace

namespace {

// The lines of a file, read a piece at a time and each checked as it comes: no NUL byte,
// UTF-8 throughout, no byte order mark past the file's start. Lines end in LF, CR LF, or
// CR alone (an old Mac's files). What is held is one piece of the file and one line.
class LineSource {
public:
    LineSource(QIODevice& file, const QString& where, const ImportProgressCheck& progress)
        : m_file(file), m_where(where), m_progress(progress), m_size(std::max<qint64>(file.size(), 0))
    {
    }

    // The next line, decoded; false once the file is read.
    bool next(QString& line)
    {
        for (;;) {
            const char* data = m_buffer.constData();
            qsizetype end = m_scan;
            while (end < m_buffer.size() && data[end] != '\n' && data[end] != '\r')
                ++end;
            // A CR at the end of a piece may be the first half of a CR LF.
            const bool whole = end < m_buffer.size() && (data[end] == '\n' || end + 1 < m_buffer.size() || m_end);
            if (whole) {
                qsizetype after = end + 1;
                if (data[end] == '\r' && after < m_buffer.size() && data[after] == '\n')
                    ++after;
                line = decoded(QByteArrayView(data + m_at, end - m_at));
                m_at = m_scan = after;
                m_broken = true;
                return true;
            }
            m_scan = end;
            if (!m_end) {
                fill();
                continue;
            }
            if (m_at < m_buffer.size()) { // the last line, without a line break
                line = decoded(QByteArrayView(data + m_at, m_buffer.size() - m_at));
                m_at = m_scan = m_buffer.size();
                m_broken = false;
                return true;
            }
            return false;
        }
    }

    // The number of the line next gave last.
    int number() const { return m_line; }
    // Whether that line ended in a line break (the file's last may not).
    bool broken() const { return m_broken; }
    // Whether every byte so far (past a first BOM) was an ASCII blank or a line break.
    bool blank() const { return m_blank; }

private:
    void fill()
    {
        m_buffer.remove(0, m_at);
        m_scan -= m_at;
        m_at = 0;
        constexpr qint64 Piece = qint64(256) * 1024;
        const qsizetype had = m_buffer.size();
        m_buffer.resize(had + Piece);
        const qint64 got = m_file.read(m_buffer.data() + had, Piece);
        if (got < 0)
            throw Error(Error::Kind::File, QStringLiteral("cannot read %1: %2").arg(m_where, m_file.errorString()));
        m_buffer.resize(had + got);
        m_end = got == 0;
        m_read += got;
        // The size was checked when the file was opened; a file that grows while it is read is held to it too.
        if (m_read > MaxFileSize)
            throw Error(Error::Kind::BadValue, QStringLiteral("%1 is larger than 64 MB, more than any text of the Quran").arg(m_where));
        if (m_progress && !m_progress({m_read, std::max(m_size, m_read)}))
            throw Error(Error::Kind::Interrupted, QStringLiteral("the import of %1 was cancelled").arg(m_where));
    }

    QString decoded(QByteArrayView row)
    {
        ++m_line;
        if (m_line == 1 && row.startsWith("\xEF\xBB\xBF"))
            row = row.sliced(3);
        m_blank = m_blank && std::all_of(row.begin(), row.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
        if (row.empty())
            return {};
        if (row.contains('\0'))
            throw Error(Error::Kind::BadValue, QStringLiteral("%1 is not a text file: line %2 holds a NUL byte").arg(m_where).arg(m_line));
        // A decoder would drop a BOM at each line's start unasked: it is kept, to be told.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString text = utf8.decode(row);
        if (utf8.hasError())
            throw Error(Error::Kind::BadValue, QStringLiteral("%1 line %2 is not UTF-8 text").arg(m_where).arg(m_line));
        // A BOM past the start is a file put together from two, or a stray: it would be an invisible
        // character in a text or a number, and is named as what it is.
        if (text.contains(QChar(0xFEFF)))
            throw Error(Error::Kind::BadValue,
                QStringLiteral("%1 line %2: a byte order mark (U+FEFF) in the middle of the file").arg(m_where).arg(m_line));
        return text;
    }

    QIODevice& m_file;
    const QString& m_where;
    const ImportProgressCheck& m_progress;
    qint64 m_size;
    qint64 m_read = 0;
    QByteArray m_buffer;
    qsizetype m_at = 0; // where the next line begins
    qsizetype m_scan = 0; // how far the next line's end was looked for
    bool m_end = false;
    int m_line = 0;
    bool m_broken = false;
    bool m_blank = true;
};

// Gives the records of a file one at a time, from its lines.
class RecordReader {
public:
    virtual ~RecordReader() = default;
    // The next record that is neither blank nor a comment; false at the end of the file.
    virtual bool next(Record& record) = 0;
};

bool skipped(const QString& line)
{
    const QString trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(u'#');
}

// "surah|ayah|text" lines; the text may hold "|".
class PipeRecords : public RecordReader {
public:
    PipeRecords(LineSource& lines, QString first) : m_lines(lines), m_first(std::move(first)) { }

    bool next(Record& record) override
    {
        QString row;
        if (m_first) {
            row = *std::exchange(m_first, std::nullopt);
        } else {
            do {
                if (!m_lines.next(row))
                    return false;
            } while (skipped(row));
        }
        const qsizetype first = row.indexOf(u'|');
        const qsizetype second = first < 0 ? -1 : row.indexOf(u'|', first + 1);
        record.line = m_lines.number();
        if (second < 0)
            record.fields = row.split(u'|');
        else
            record.fields = {row.left(first), row.mid(first + 1, second - first - 1), row.mid(second + 1)};
        return true;
    }

private:
    LineSource& m_lines;
    std::optional<QString> m_first;
};

// Records of CSV or TSV. In CSV, fields in double quotes may hold the separator,
// quotes ("") and line breaks; in TSV a quote is a character like any other
// (a translation's quotation marks open on one ayah and close on another).
class SeparatedRecords : public RecordReader {
public:
    SeparatedRecords(LineSource& lines, QString first, QChar separator, const QString& where)
        : m_lines(lines), m_first(std::move(first)), m_separator(separator), m_quoting(separator == u','), m_where(where)
    {
        m_current.line = lines.number();
    }

    bool next(Record& record) override
    {
        QString line;
        bool broken = true;
        for (;;) {
            if (m_first) {
                line = *std::exchange(m_first, std::nullopt);
            } else if (!m_lines.next(line)) {
                break;
            }
            broken = m_lines.broken();
            for (qsizetype i = 0; i < line.size(); ++i)
                i = take(line, i);
            // A record ends at a line break outside quotes, so a line ends one record at most.
            if (broken && lineBreak(m_lines.number() + 1))
                return give(record);
        }
        if (m_quoted)
            throw Error(
                Error::Kind::BadValue, QStringLiteral("%1 line %2: a quoted text is never closed").arg(m_where).arg(m_current.line));
        if ((!m_field.isEmpty() || !m_current.fields.isEmpty()) && endRecord(m_lines.number() + 1))
            return give(record);
        return false;
    }

private:
    // Takes the character at i; returns the index of the last one taken.
    qsizetype take(const QString& line, qsizetype i)
    {
        const QChar c = line[i];
        if (m_lead.isNull() && !c.isSpace())
            m_lead = c;
        if (m_quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                m_field += u'"';
                return i + 1;
            }
            if (c == u'"')
                m_quoted = false;
            else
                m_field += c;
            return i;
        }
        // Blanks before the opening quote (", \"text\"") are not the text's.
        if (m_quoting && c == u'"' && !m_wasQuoted && m_field.trimmed().isEmpty()) {
            m_quoted = true;
            m_wasQuoted = true;
            m_field.clear();
        } else if (c == m_separator) {
            endField();
        } else {
            m_field += c;
        }
        return i;
    }

    // A line break: in quotes, the text's; else the end of the record. True when that gave a record.
    bool lineBreak(int nextLine)
    {
        if (m_quoted) {
            m_field += u'\n';
            return false;
        }
        return endRecord(nextLine);
    }

    void endField()
    {
        m_current.fields << m_field;
        m_field.clear();
        m_wasQuoted = false;
    }

    // Ends the record; true when it is one to give (neither blank nor a comment).
    bool endRecord(int nextLine)
    {
        endField();
        // A spreadsheet's empty row (",,") is blank; a comment is a line that begins with "#", so
        // that a quoted text may begin with one.
        const bool blank
            = std::all_of(m_current.fields.cbegin(), m_current.fields.cend(), [](const QString& f) { return f.trimmed().isEmpty(); });
        const bool comment = m_lead == u'#';
        m_ended = std::exchange(m_current, Record());
        m_current.line = nextLine;
        m_lead = QChar();
        return !blank && !comment;
    }

    bool give(Record& record)
    {
        record = std::move(m_ended);
        return true;
    }

    LineSource& m_lines;
    std::optional<QString> m_first;
    const QChar m_separator;
    const bool m_quoting;
    const QString& m_where;
    Record m_current;
    Record m_ended;
    QString m_field;
    QChar m_lead; // the record's first character that is not blank: "#" makes it a comment
    bool m_quoted = false;
    bool m_wasQuoted = false; // the field's quotes were opened and closed: no second pair
};

// The separator of the file's form, told by its first line that is neither blank nor a comment.
QChar separatorOf(const QString& firstLine)
{
    // The form whose numbers or column names the first line begins with; else the first
    // separator the line holds.
    if (const auto fits = std::find_if(std::begin(Separators), std::end(Separators), [&](QChar c) { return firstLineFits(firstLine, c); });
        fits != std::end(Separators))
        return *fits;
    if (firstLine.contains(u'|'))
        return u'|';
    if (firstLine.contains(u'\t'))
        return u'\t';
    return u',';
}

// Where the surah, ayah and text stand in the records, and how many columns there are.
struct Columns {
    int surah = 0;
    int ayah = 1;
    int text = 2;
    qsizetype count = 3;
};

// Whether the file's first record is a header: a first line with a digit in its first two
// fields is a line of text, whose numbers are then checked.
bool isHeader(const Record& first)
{
    return !first.fields.isEmpty() && !holdsADigit(first.fields.value(0)) && !holdsADigit(first.fields.value(1));
}

// The columns a header names.
Columns columnsNamed(const Record& header, const QString& where)
{
    Columns c;
    c.count = header.fields.size();
    c.surah = c.ayah = c.text = -1;
    for (int i = 0; i < header.fields.size(); ++i) {
        if (namesColumn(header.fields[i], SurahNames))
            c.surah = i;
        else if (namesColumn(header.fields[i], AyahNames))
            c.ayah = i;
        else if (namesColumn(header.fields[i], TextNames))
            c.text = i;
    }
    if (c.surah < 0 || c.ayah < 0 || c.text < 0)
        throw Error(Error::Kind::BadValue,
            QStringLiteral("%1 line %2: the header names no surah, ayah and text columns").arg(where).arg(header.line));
    return c;
}

// A record's surah and ayah, checked as numbers and as an ayah the Quran has, and its AyahRef.
struct RecordAyah {
    int surah = 0;
    int ayah = 0;
    int ref = 0;
};

RecordAyah ayahOfRecord(const Record& r, const Columns& c, const QList<int>& ayahsOfSurah, const QList<int>& firstRef, const QString& where)
{
    const QString surahText = r.fields[c.surah].trimmed();
    const QString ayahText = r.fields[c.ayah].trimmed();
    const std::optional<int> surahNumber = numberIn(surahText);
    const std::optional<int> ayahNumber = numberIn(ayahText);
    if (!surahNumber || !ayahNumber)
        throw Error(Error::Kind::BadValue,
            QStringLiteral("%1 line %2: \"%3\" and \"%4\" are no surah and ayah numbers").arg(where).arg(r.line).arg(surahText, ayahText));
    const int surah = *surahNumber;
    const int ayah = *ayahNumber;
    if (surah < 1 || surah > ayahsOfSurah.size() || ayah < 1 || ayah > ayahsOfSurah[surah - 1])
        throw Error(
            Error::Kind::BadValue, QStringLiteral("%1 line %2: there is no ayah %3:%4").arg(where).arg(r.line).arg(surah).arg(ayah));
    return {surah, ayah, firstRef[surah - 1] + ayah};
}

// The texts of the records by AyahRef, taken one record at a time, each ayah given once.
class Texts {
public:
    Texts(const Columns& columns, QChar separator, const QList<int>& ayahsOfSurah, const QString& where)
        : m_columns(columns), m_separator(separator), m_ayahsOfSurah(ayahsOfSurah), m_where(where)
    {
        m_firstRef << 0;
        for (const int count : ayahsOfSurah)
            m_firstRef << m_firstRef.last() + count;
    }

    void add(Record r)
    {
        const Columns& c = m_columns;
        const bool textLast = c.text == c.count - 1;
        // Empty fields a spreadsheet adds at the end of a row are no one's, unless the text is last
        // and may end in the separator ("Guide us,").
        while (!textLast && r.fields.size() > c.count && r.fields.last().trimmed().isEmpty())
            r.fields.removeLast();
        const int widest = std::max({c.surah, c.ayah, c.text});
        if (r.fields.size() <= widest)
            throw Error(Error::Kind::BadValue, QStringLiteral("%1 line %2: no surah, ayah and text").arg(m_where).arg(r.line));
        // More fields than the columns: only a text in the last column may take them in.
        if (!textLast && r.fields.size() > c.count)
            throw Error(Error::Kind::BadValue,
                QStringLiteral("%1 line %2: more fields than surah, ayah and text (quote a text that holds the separator)")
                    .arg(m_where)
                    .arg(r.line));
        const RecordAyah at = ayahOfRecord(r, c, m_ayahsOfSurah, m_firstRef, m_where);
        if (m_lineOf.contains(at.ref))
            throw Error(Error::Kind::BadValue,
                QStringLiteral("%1 line %2: %3:%4 was given before, on line %5")
                    .arg(m_where)
                    .arg(r.line)
                    .arg(at.surah)
                    .arg(at.ayah)
                    .arg(m_lineOf[at.ref]));
        m_lineOf.insert(at.ref, r.line);
        // A text in the last column may hold the separator unquoted ("In the name of Allah, the Merciful");
        // elsewhere more fields than the columns leave no way to tell the text, and columns the
        // header names but the import does not read are left alone.
        const QString text = (textLast ? r.fields.mid(c.text).join(m_separator) : r.fields[c.text]).trimmed();
        if (!text.isEmpty()) // an ayah without a text is one the file leaves out
            m_texts.insert(at.ref, text);
    }

    QMap<int, QString> taken() const
    {
        if (m_texts.isEmpty())
            throw Error(Error::Kind::BadValue, QStringLiteral("%1 has no text for any ayah").arg(m_where));
        return m_texts;
    }

private:
    const Columns m_columns;
    const QChar m_separator;
    const QList<int>& m_ayahsOfSurah;
    const QString& m_where;
    QList<int> m_firstRef;
    QMap<int, QString> m_texts;
    QMap<int, int> m_lineOf;
};

} // namespace

QMap<int, QString> ReadImportFile(QIODevice& file, const QString& path, const QList<int>& ayahsOfSurah, const ImportProgressCheck& progress)
{
    const QString where = native(path);
    LineSource lines(file, where, progress);
    // The form: the first line that is neither blank nor a comment tells.
    QString firstLine;
    bool found = false;
    while (!found && lines.next(firstLine))
        found = !skipped(firstLine);
    if (!found && lines.blank())
        throw Error(Error::Kind::BadValue, QStringLiteral("%1 is empty").arg(where));
    if (!found)
        throw Error(Error::Kind::BadValue, QStringLiteral("%1 has no line of text, only comments").arg(where));
    const QChar separator = separatorOf(firstLine);
    std::unique_ptr<RecordReader> records;
    if (separator == u'|')
        records = std::make_unique<PipeRecords>(lines, firstLine);
    else
        records = std::make_unique<SeparatedRecords>(lines, firstLine, separator, where);
    Record record;
    Columns columns;
    // A header names the columns; without one they are surah, ayah, text.
    const bool any = records->next(record);
    if (any && isHeader(record)) {
        columns = columnsNamed(record, where);
    }
    // The form is told from the file's first lines: what was taken is worth seeing when a file reads oddly.
    qCInfo(lcImport, "%s: fields separated by %s; surah, ayah and text in columns %d, %d and %d of %lld", qPrintable(where),
        separator == u'\t' ? "TAB" : qPrintable(QString(separator)), columns.surah + 1, columns.ayah + 1, columns.text + 1,
        static_cast<long long>(columns.count));
    Texts texts(columns, separator, ayahsOfSurah, where);
    if (any && !isHeader(record))
        texts.add(std::move(record));
    while (records->next(record))
        texts.add(std::move(record));
    return texts.taken();
}

QMap<int, QString> ReadImportFile(const QByteArray& bytes, const QString& path, const QList<int>& ayahsOfSurah)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadImportFile(buffer, path, ayahsOfSurah);
}

namespace {

// How an imported text is shown: its name, direction and fonts, checked.
struct ImportLooks {
    QString name;
    QString direction;
    QString font;
};

ImportLooks checkedLooks(const TextImport& request)
{
    // What the master holds ends up in pages and their style: only plain values pass.
    const QString name = request.name.trimmed();
    static const QRegularExpression unsafeName(QStringLiteral("[<>&\"'|\\x00-\\x1f\\x7f]"));
    if (name.isEmpty() || name.size() > 80 || unsafeName.match(name).hasMatch())
        throw Error(
            Error::Kind::BadValue, QStringLiteral("a text's name is 1 to 80 characters without < > & \" ' | or control characters"));
    static const QRegularExpression languageCode(QRegularExpression::anchoredPattern(QStringLiteral("[a-z]{2,3}(-[A-Za-z0-9]{2,8})*")));
    if (!languageCode.match(request.language).hasMatch())
        throw Error(Error::Kind::BadValue, QStringLiteral("\"%1\" is no language code (such as en, ur, ar, fr-CA)").arg(request.language));
    QString direction = request.direction.trimmed().toLower();
    if (direction.isEmpty())
        direction = rightToLeft(request.language) ? QStringLiteral("rtl") : QStringLiteral("ltr");
    if (direction != QLatin1String("rtl") && direction != QLatin1String("ltr"))
        throw Error(Error::Kind::BadValue, QStringLiteral("the direction is rtl or ltr, not \"%1\"").arg(request.direction));
    static const QRegularExpression fontList(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9 ,.-]{1,120}")));
    QString font = request.font.trimmed();
    if (font.isEmpty()) {
        font = direction == QLatin1String("ltr")               ? QStringLiteral("DejaVu Serif, serif")
            : request.language.startsWith(QLatin1String("ur")) ? QStringLiteral("Noto Nastaliq Urdu, serif")
                                                               : QStringLiteral("Amiri, serif");
    } else if (!fontList.match(font).hasMatch()) {
        throw Error(Error::Kind::BadValue, QStringLiteral("a font is named by letters, digits, blanks, commas, dots and hyphens"));
    }
    return {name, direction, font};
}

// Opens the file an import names, with what keeps it from being read.
void openImportFile(QFile& file)
{
    const QString path = file.fileName();
    if (!QFileInfo::exists(path))
        throw Error(Error::Kind::File, QStringLiteral("cannot read %1: there is no such file").arg(native(path)));
    if (!QFileInfo(path).isFile())
        throw Error(Error::Kind::File, QStringLiteral("cannot read %1: it is not a file").arg(native(path)));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(Error::Kind::File, QStringLiteral("cannot read %1: %2").arg(native(path), file.errorString()));
    if (file.size() > MaxFileSize)
        throw Error(Error::Kind::BadValue, QStringLiteral("%1 is larger than 64 MB, more than any text of the Quran").arg(native(path)));
}

QList<int> ayahsOfSurahs(db::Connection& db)
{
    QList<int> ayahsOfSurah;
    db::Recordset surahs;
    surahs.Open(QStringLiteral("SELECT SurahNo, COUNT(*) FROM MD_Ayah_TAB GROUP BY SurahNo ORDER BY SurahNo"), db);
    for (; !surahs.Eof(); surahs.MoveNext())
        ayahsOfSurah << static_cast<int>(surahs.Field(1).toDouble());
    return ayahsOfSurah;
}

// The imported text's master and its language; returns its MasterID. Inside the import's transaction.
qint64 addImportedMaster(db::Connection& db, const TextImport& request, const ImportLooks& looks)
{
    if (number(db, QStringLiteral("SELECT COUNT(*) FROM AP_Master_TAB WHERE Master = ?"), {db::Value::text(looks.name)}) > 0)
        throw Error(Error::Kind::BadValue, QStringLiteral("a text named %1 is there already").arg(looks.name));
    const QString term = request.type == TextImport::Type::Translation ? schema::Translation : schema::Tafseer;
    const qint64 type
        = number(db, QStringLiteral("SELECT MasterTypeID FROM AP_TypesMaster_TAB WHERE SysTerm = ?"), {db::Value::text(term)});
    if (type == 0)
        throw Error(Error::Kind::Database, QStringLiteral("the content has no type %1").arg(term));
    const qint64 id = number(db, QStringLiteral("SELECT MAX(MasterID) FROM AP_Master_TAB")) + 1;
    const bool rtl = looks.direction == QLatin1String("rtl");
    db::InsertStatement master(db,
        QStringLiteral("INSERT INTO AP_Master_TAB (MasterID, MasterTypeID, Master, Description, SysTerm, Data, UserSelection, "
                       "DefaultSelection, SortOrderUser, SortOrderDef, FontName, FontSize, FontBold, TextDirection) "
                       "VALUES (?, ?, ?, NULL, ?, NULL, 0, 0, 0, 0, ?, ?, 'normal', ?)"));
    master.Run({db::Value::integer(id), db::Value::integer(type), db::Value::text(looks.name), db::Value::text(schema::Imported),
        db::Value::text(looks.font), db::Value::text(rtl ? QStringLiteral("22px") : QStringLiteral("17px")),
        db::Value::text(looks.direction)});
    ensureLanguageTable(db);
    db::InsertStatement language(db, QStringLiteral("INSERT OR REPLACE INTO %1 (MasterID, Language) VALUES (?, ?)").arg(LanguageTable));
    language.Run({db::Value::integer(id), db::Value::text(request.language)});
    return id;
}

// The texts by AyahRef as rows of the master id (and of the search index, where the content has one).
void addImportedRows(
    db::Connection& db, qint64 id, const QMap<int, QString>& texts, const ImportProgressCheck& progress, const ImportProgress& read)
{
    qint64 detail = number(db, QStringLiteral("SELECT MAX(DetailID) FROM AP_Detail_TAB"));
    db::InsertStatement rows(db,
        QStringLiteral(
            "INSERT INTO AP_Detail_TAB (DetailID, AyahRef, MasterID, Data, DataPos, DataRef, DataSearchable) VALUES (?, ?, ?, ?, "
            "NULL, NULL, ?)"));
    const bool indexed = db::HasTable(db, QLatin1String(schema::SearchIndexTable));
    std::unique_ptr<db::InsertStatement> index;
    if (indexed)
        index = std::make_unique<db::InsertStatement>(
            db, QStringLiteral("INSERT INTO AP_DetailSearch_FTS (rowid, Data, DataSearchable) VALUES (?, ?, ?)"));
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        // The page shows the text as text: markup in the file is not the page's. Quotes mean
        // nothing in a page's text and stay as the content's own texts have them.
        const QString shown = QString(it.value())
                                  .replace(u'&', QStringLiteral("&amp;"))
                                  .replace(u'<', QStringLiteral("&lt;"))
                                  .replace(u'>', QStringLiteral("&gt;"));
        const QString searchable = text::SearchForm(it.value());
        rows.Run({db::Value::integer(++detail), db::Value::integer(it.key()), db::Value::integer(id), db::Value::text(shown),
            db::Value::text(searchable)});
        if (index)
            index->Run({db::Value::integer(detail), db::Value::text(shown), db::Value::text(searchable)});
        // A cancel while the rows are written is heard between rows; the transaction then takes them back.
        if (progress && detail % 256 == 0 && !progress(read))
            throw Error(Error::Kind::Interrupted, QStringLiteral("the import was cancelled"));
    }
}

} // namespace

ImportReport ImportText(db::Connection& db, const TextImport& request, const ImportProgressCheck& progress)
{
    const ImportLooks looks = checkedLooks(request);
    QFile file(request.file);
    openImportFile(file);
    ImportProgress read {0, file.size()};
    const ImportProgressCheck reading = [&](const ImportProgress& now) {
        read = now;
        return !progress || progress(now);
    };
    const QMap<int, QString> texts = ReadImportFile(file, request.file, ayahsOfSurahs(db), reading);
    file.close();
    const int total = static_cast<int>(number(db, QStringLiteral("SELECT COUNT(*) FROM MD_Ayah_TAB")));

    db::Transaction transaction(db);
    const qint64 id = addImportedMaster(db, request, looks);
    addImportedRows(db, id, texts, progress, read);
    transaction.Commit();
    return {id, static_cast<int>(texts.size()), total - static_cast<int>(texts.size())};
}

QString ImportReportText(const ImportReport& report, const QString& name)
{
    return QStringLiteral("imported %1: %2 ayahs, %3 missing").arg(name.trimmed()).arg(report.ayahs).arg(report.missing);
}

QStringList ImportedTextNames(db::Connection& db)
{
    QStringList names;
    db::Recordset r;
    r.Open(QStringLiteral("SELECT Master FROM AP_Master_TAB WHERE SysTerm = ? ORDER BY MasterID"), db, {db::Value::text(schema::Imported)});
    for (; !r.Eof(); r.MoveNext())
        names << r.Field(0).toString();
    return names;
}

void RemoveImportedText(db::Connection& db, const QString& name)
{
    const QString kept = name.trimmed(); // as the import kept it
    db::Transaction transaction(db);
    const qint64 id = number(db, QStringLiteral("SELECT MasterID FROM AP_Master_TAB WHERE SysTerm = ? AND Master = ?"),
        {db::Value::text(schema::Imported), db::Value::text(kept)});
    if (id == 0)
        throw Error(Error::Kind::BadValue, QStringLiteral("no imported text is named %1").arg(kept));
    if (db::HasTable(db, QLatin1String(schema::SearchIndexTable)))
        db.Execute(QStringLiteral("INSERT INTO AP_DetailSearch_FTS (AP_DetailSearch_FTS, rowid, Data, DataSearchable) "
                                  "SELECT 'delete', DetailID, Data, DataSearchable FROM AP_Detail_TAB WHERE MasterID = ?"),
            {db::Value::integer(id)});
    db.Execute(QStringLiteral("DELETE FROM AP_Detail_TAB WHERE MasterID = ?"), {db::Value::integer(id)});
    db.Execute(QStringLiteral("DELETE FROM AP_Master_TAB WHERE MasterID = ?"), {db::Value::integer(id)});
    ensureLanguageTable(db);
    db.Execute(QStringLiteral("DELETE FROM %1 WHERE MasterID = ?").arg(LanguageTable), {db::Value::integer(id)});
    transaction.Commit();
}

QMap<qint64, QString> MasterLanguages(db::Connection& db)
{
    QMap<qint64, QString> languages;
    if (!db::HasTable(db, QLatin1String(LanguageTable)))
        return languages;
    db::Recordset r;
    r.Open(QStringLiteral("SELECT MasterID, Language FROM %1").arg(LanguageTable), db);
    for (; !r.Eof(); r.MoveNext())
        languages.insert(static_cast<qint64>(r.Field(0).toDouble()), r.Field(1).toString());
    return languages;
}

void SetMasterLanguages(db::Connection& db, const QMap<qint64, QString>& languages)
{
    ensureLanguageTable(db);
    db::InsertStatement insert(db, QStringLiteral("INSERT OR REPLACE INTO %1 (MasterID, Language) VALUES (?, ?)").arg(LanguageTable));
    for (auto it = languages.cbegin(); it != languages.cend(); ++it)
        insert.Run({db::Value::integer(it.key()), db::Value::text(it.value())});
}

} // namespace nurivox
