#pragma once

#include "command/goto.h"
#include "import/textimport.h"
#include "startup/catalogue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace nurivox {

// Every statement the reader runs on the content (DIC.DAT) beyond making its
// pages, each a named method whose values are bound, never written into the
// statement's text. It reads the catalogue's one connection at each call, so
// it may be made before the start opens it.
class ContentStore {
public:
    explicit ContentStore(Catalogue& catalogue) : m_catalogue(catalogue) { }
    ContentStore(const ContentStore&) = delete;
    ContentStore& operator=(const ContentStore&) = delete;

    // The surahs, read once (the Go-to box, a copy's reference, the bookmarks).
    const QList<SurahName>& SurahNames();
    // The name the catalogue gives surah ("البقرة - Al-Baqarah"); "" for none.
    QString NameOfSurah(int surah);
    // The surah and ayah of an AyahRef given as text. Error(BadValue) for
    // text that is no whole number or an ayah the Quran does not have.
    std::pair<int, int> PlaceOf(const QString& ayahRef);
    // The AyahRef of surah:ayah, 0 when the catalogue has no such ayah.
    qint16 AyahRefAt(int surah, int ayah);

    // The master of the masters ids ("1,2,3") that is switched on (in the
    // control page's row, when one is given), as text; "" when none is.
    QString ChosenMaster(const QString& ids, std::optional<int> row);
    // The rows of the masters ids that the user had emptied are empty again.
    void EmptyRows(const QString& ids, const QList<int>& rows);

    // The content knows the mushaf's pages, hizb quarters and rukus (asked once).
    bool KnowsMushafPlaces();
    // The surah and ayah the mushaf's page begins with; none for a page it does not have.
    std::optional<std::pair<int, int>> FirstAyahOfPage(int page);
    // The surah and ayah of every ayah of the mushaf's page, in Quran order; none for a page it does not have.
    QList<std::pair<int, int>> AyahsOfPage(int page);
    // The ayahs of the para (1..30) as (surah, ayah), in Quran order; none for another number.
    QList<std::pair<int, int>> AyahsOfPara(int para);
    // The mushaf's page of every ayah, by surah and ayah, read in one go (a
    // map of all the pages, a plan counted in pages); empty where the content
    // knows no pages.
    struct AyahPage {
        int surah = 0;
        int ayah = 0;
        int page = 0;
    };
    QList<AyahPage> PagesOfAyahs();

    // Where an ayah stands: its surah and ayah, its para and, where the
    // content knows the mushaf's pages, its page (0 where it does not).
    // None for an AyahRef the Quran does not have.
    struct AyahWhereabouts {
        int surah = 0;
        int ayah = 0;
        int parah = 0;
        int page = 0;
    };
    std::optional<AyahWhereabouts> WhereaboutsOf(qint64 ayahRef);

    // A search of the whole Quran finds its keyword in every text, switched
    // on or not: the texts not switched on that hold it in ayahs where none
    // of the texts shownIds ("1,3,4") does, each with the number of those
    // ayahs, in the masters' order. The keyword is matched as the search
    // matches it (its % and _ are wildcards).
    struct UnshownFind {
        QString text;
        qint64 ayahs = 0;
    };
    QList<UnshownFind> FoundOnlyInUnshownTexts(const QString& keyword, const QString& shownIds);
    // The same on another connection to this content: the pages' own, so
    // that the look-up runs away from the event loop.
    static QList<UnshownFind> FoundOnlyInUnshownTexts(db::Connection& connection, const QString& keyword, const QString& shownIds);

    // The voice master that plays the folder stored as stored, if any.
    std::optional<qint64> VoiceMasterOf(const QString& stored);
    // The name of a master (of any type) whose data is data, if any.
    std::optional<QString> MasterNameOf(const QString& data);
    // A voice's file for an ayah: its name, and where in it the ayah begins
    // ("" when it begins the file or is not known).
    struct VoiceFile {
        QString name;
        QString position;
    };
    using VoiceFileOf = std::function<VoiceFile(int surah, int ayah)>;
    // The voice named name that plays the folder stored as stored, made with
    // a row for every ayah (fileOf naming its file), or, when the folder has a
    // voice, that voice with its rows made again; one transaction. Returns its
    // MasterID. Error(BadValue) when the Voice menu's menuSize places are taken.
    qint64 SaveVoiceMaster(const QString& name, const QString& stored, int menuSize, const VoiceFileOf& fileOf);
    // A master and its rows taken away, in one transaction.
    void RemoveMaster(qint64 masterId);

    // The texts a user brought (see ImportText in import/textimport.h).
    ImportReport AddImportedText(const TextImport& request);
    // The content's database file, for work that opens a connection of its own away from the event loop.
    QString DatabasePath() { return connection().path(); }
    QStringList NamesOfImportedTexts();
    void DropImportedText(const QString& name);

    // What a screen reader is told of the result page (Reader::PageLabelData).
    QJsonObject PageLabelData();
    // The first text switched on of surah:ayah, in the rows' order; "" for none.
    QString FirstShownText(int surah, int ayah);
    // The texts of the switched-on masters of an ayah, in their rows' order,
    // with the direction each is written in.
    struct ShownText {
        QString data;
        QString direction;
    };
    QList<ShownText> ShownTexts(qint64 ayahRef);

private:
    db::Connection& connection() { return *m_catalogue.MainConnection; }

    Catalogue& m_catalogue;
    QList<SurahName> m_surahNames;
    QJsonArray m_surahLabels; // each surah's name and number of ayahs, read once
    std::optional<bool> m_mushafPlaces;
};

// Why a folder cannot show a page of the mushaf, a hizb quarter or a ruku.
QString NoMushafPlacesMessage();

} // namespace nurivox
