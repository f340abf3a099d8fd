#include "textimport.h"

#include "platform/db/connection.h"
#include "platform/db/insertstatement.h"
#include "platform/db/recordset.h"
#include "platform/error/error.h"
#include "platform/error/log.h"
#include "startup/schema.h"
#include "text/arabicforms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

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

// Records of CSV or TSV. In CSV, fields in double quotes may hold the separator,
// quotes ("") and line breaks; in TSV a quote is a character like any other
// (a translation's quotation marks open on one ayah and close on another).
QList<Record> separatedRecords(const QString& text, QChar separator, const QString& where)
{
    const bool quoting = separator == u',';
    QList<Record> records;
    Record current;
    QString field;
    bool quoted = false;
    bool wasQuoted = false; // the field's quotes were opened and closed: no second pair
    int line = 1;
    current.line = 1;
    qsizetype recordStart = 0;
    const auto endField = [&] {
        current.fields << field;
        field.clear();
        wasQuoted = false;
    };
    const auto endRecord = [&](qsizetype next) {
        endField();
        // A spreadsheet's empty row (",,") is blank; a comment is a line that begins with "#", so
        // that a quoted text may begin with one.
        const bool blank
            = std::all_of(current.fields.cbegin(), current.fields.cend(), [](const QString& f) { return f.trimmed().isEmpty(); });
        const bool comment = text.mid(recordStart, next - recordStart).trimmed().startsWith(u'#');
        if (!blank && !comment)
            records << current;
        current = Record();
        current.line = line;
        recordStart = next;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        // Blanks before the opening quote (", \"text\"") are not the text's.
        if (quoting && c == u'"' && !wasQuoted && field.trimmed().isEmpty()) {
            quoted = true;
            wasQuoted = true;
            field.clear();
        } else if (c == separator) {
            endField();
        } else if (c == u'\n') {
            ++line;
            endRecord(i + 1);
        } else {
            field += c;
        }
    }
    if (quoted)
        throw Error(Error::Kind::BadValue, QStringLiteral("%1 line %2: a quoted text is never closed").arg(where).arg(current.line));
    if (!field.isEmpty() || !current.fields.isEmpty())
        endRecord(text.size());
    return records;
}

// "surah|ayah|text" lines; the text may hold "|".
QList<Record> pipeRecords(const QString& text)
{
    QList<Record> records;
    int line = 0;
    for (const QString& row : text.split(u'\n')) {
        ++line;
        if (row.trimmed().isEmpty() || row.trimmed().startsWith(u'#'))
            continue;
        const qsizetype first = row.indexOf(u'|');
        const qsizetype second = first < 0 ? -1 : row.indexOf(u'|', first + 1);
        Record r;
        r.line = line;
        if (second < 0)
            r.fields = row.split(u'|');
        else
            r.fields = {row.left(first), row.mid(first + 1, second - first - 1), row.mid(second + 1)};
        records << r;
    }
    return records;
}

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

// The file's bytes as text, every line checked: no NUL byte, UTF-8 throughout.
QString checkedText(const QByteArray& bytes, const QString& where)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    // Lines end in LF, CR LF, or CR alone (an old Mac's files).
    body.replace("\r\n", "\n");
    body.replace('\r', '\n');
    if (body.trimmed().isEmpty())
        throw Error(Error::Kind::BadValue, QStringLiteral("%1 is empty").arg(where));
    // Each line is checked apart, so that the message names the line.
    int line = 1;
    for (const QByteArray& row : body.split('\n')) {
        if (row.contains('\0'))
            throw Error(Error::Kind::BadValue, QStringLiteral("%1 is not a text file: line %2 holds a NUL byte").arg(where).arg(line));
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8.decode(row);
        Q_UNUSED(decoded);
        if (utf8.hasError())
            throw Error(Error::Kind::BadValue, QStringLiteral("%1 line %2 is not UTF-8 text").arg(where).arg(line));
        ++line;
    }
    const QString text = QString::fromUtf8(body);

    return QString::fromUtf8(body);
}

// The separator of the file's form.
QChar separatorOf(const QString& text, const QString& where)
{
    // The form: the first line that is neither blank nor a comment tells.
    QString firstLine;
    for (const QString& row : text.split(u'\n')) {
        if (!row.trimmed().isEmpty() && !row.trimmed().startsWith(u'#')) {
            firstLine = row;
            break;
        }
    }
    if (firstLine.isEmpty())
        throw Error(Error::Kind::BadValue, QStringLiteral("%1 has no line of text, only comments").arg(where));
    // The form whose numbers or column names the first line begins with; else the first
    // separator the line holds.
    QChar separator = u',';
    if (const auto fits = std::find_if(std::begin(Separators), std::end(Separators), [&](QChar c) { return firstLineFits(firstLine, c); });
        fits != std::end(Separators))
        separator = *fits;
    else if (firstLine.contains(u'|'))
        separator = u'|';
    else if (firstLine.contains(u'\t'))
        separator = u'\t';
    return separator;
}

// Where the surah, ayah and text stand in the records, and how many columns there are.
struct Columns {
    int surah = 0;
    int ayah = 1;
    int text = 2;
    qsizetype count = 3;
};

// The columns a header names (taken off the records), or those without one.
Columns columnsOf(QList<Record>& records, const QString& where)
{
    Columns c;
    // A header names the columns; without one they are surah, ayah, text. A first line with a
    // digit in its first two fields is a line of text, whose numbers are then checked.
    if (!records.isEmpty() && !records.first().fields.isEmpty() && !holdsADigit(records.first().fields.value(0))
        && !holdsADigit(records.first().fields.value(1))) {
        const QStringList header = records.first().fields;
        c.count = header.size();
        c.surah = c.ayah = c.text = -1;
        for (int i = 0; i < header.size(); ++i) {
            if (namesColumn(header[i], SurahNames))
                c.surah = i;
            else if (namesColumn(header[i], AyahNames))
                c.ayah = i;
            else if (namesColumn(header[i], TextNames))
                c.text = i;
        }
        if (c.surah < 0 || c.ayah < 0 || c.text < 0)
            throw Error(Error::Kind::BadValue,
                QStringLiteral("%1 line %2: the header names no surah, ayah and text columns").arg(where).arg(records.first().line));
        records.removeFirst();
    }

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

// The texts of the records by AyahRef, each ayah given once.
QMap<int, QString> textsOf(
    const QList<Record>& records, const Columns& c, QChar separator, const QList<int>& ayahsOfSurah, const QString& where)
{
    QMap<int, QString> texts;
    QMap<int, int> lineOf;
    QList<int> firstRef {0};
    for (const int count : ayahsOfSurah)
        firstRef << firstRef.last() + count;
    const bool textLast = c.text == c.count - 1;
    const QString separatorText(separator);
    for (Record r : records) {
        // Empty fields a spreadsheet adds at the end of a row are no one's, unless the text is last
        // and may end in the separator ("Guide us,").
        while (!textLast && r.fields.size() > c.count && r.fields.last().trimmed().isEmpty())
            r.fields.removeLast();
        const int widest = std::max({c.surah, c.ayah, c.text});
        if (r.fields.size() <= widest)
            throw Error(Error::Kind::BadValue, QStringLiteral("%1 line %2: no surah, ayah and text").arg(where).arg(r.line));
        // More fields than the columns: only a text in the last column may take them in.
        if (!textLast && r.fields.size() > c.count)
            throw Error(Error::Kind::BadValue,
                QStringLiteral("%1 line %2: more fields than surah, ayah and text (quote a text that holds the separator)")
                    .arg(where)
                    .arg(r.line));
        const RecordAyah at = ayahOfRecord(r, c, ayahsOfSurah, firstRef, where);
        if (lineOf.contains(at.ref))
            throw Error(Error::Kind::BadValue,
                QStringLiteral("%1 line %2: %3:%4 was given before, on line %5")
                    .arg(where)
                    .arg(r.line)
                    .arg(at.surah)
                    .arg(at.ayah)
                    .arg(lineOf[at.ref]));
        lineOf.insert(at.ref, r.line);
        // A text in the last column may hold the separator unquoted ("In the name of Allah, the Merciful");
        // elsewhere more fields than the columns leave no way to tell the text, and columns the
        // header names but the import does not read are left alone.
        const QString ayahTextValue = (textLast ? r.fields.mid(c.text).join(separatorText) : r.fields[c.text]).trimmed();
        if (!ayahTextValue.isEmpty()) // an ayah without a text is one the file leaves out
            texts.insert(at.ref, ayahTextValue);
    }
    if (texts.isEmpty())
        throw Error(Error::Kind::BadValue, QStringLiteral("%1 has no text for any ayah").arg(where));
    return texts;
}

} // namespace

QMap<int, QString> ReadImportFile(const QByteArray& bytes, const QString& path, const QList<int>& ayahsOfSurah)
{
    const QString where = native(path);
    const QString text = checkedText(bytes, where);
    const QChar separator = separatorOf(text, where);
    QList<Record> records = separator == u'|' ? pipeRecords(text) : separatedRecords(text, separator, where);
    const Columns columns = columnsOf(records, where);
    const QString separatorText(separator);
    // The form is told from the file's first lines: what was taken is worth seeing when a file reads oddly.
    qCInfo(lcImport, "%s: fields separated by %s; surah, ayah and text in columns %d, %d and %d of %lld", qPrintable(where),
        separator == u'\t' ? "TAB" : qPrintable(separatorText), columns.surah + 1, columns.ayah + 1, columns.text + 1,
        static_cast<long long>(columns.count));
    return textsOf(records, columns, separator, ayahsOfSurah, where);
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

// The bytes of the file an import names, with what keeps it from being read.
QByteArray importFileBytes(const QString& path)
{
    QFile file(path);
    if (!QFileInfo::exists(path))
        throw Error(Error::Kind::File, QStringLiteral("cannot read %1: there is no such file").arg(native(path)));
    if (!QFileInfo(path).isFile())
        throw Error(Error::Kind::File, QStringLiteral("cannot read %1: it is not a file").arg(native(path)));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(Error::Kind::File, QStringLiteral("cannot read %1: %2").arg(native(path), file.errorString()));
    if (file.size() > MaxFileSize)
        throw Error(Error::Kind::BadValue, QStringLiteral("%1 is larger than 64 MB, more than any text of the Quran").arg(native(path)));
    return file.readAll();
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
void addImportedRows(db::Connection& db, qint64 id, const QMap<int, QString>& texts)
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
    }
}

} // namespace

ImportReport ImportText(db::Connection& db, const TextImport& request)
{
    const ImportLooks looks = checkedLooks(request);
    const QByteArray bytes = importFileBytes(request.file);
    const QMap<int, QString> texts = ReadImportFile(bytes, request.file, ayahsOfSurahs(db));
    const int total = static_cast<int>(number(db, QStringLiteral("SELECT COUNT(*) FROM MD_Ayah_TAB")));

    db::Transaction transaction(db);
    const qint64 id = addImportedMaster(db, request, looks);
    addImportedRows(db, id, texts);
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
