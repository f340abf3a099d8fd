#pragma once

#include <QList>
#include <QString>

namespace nurivox {

// A surah as the Go-to box knows it: its number, its name as the catalogue
// writes it ("البقرة - Al-Baqarah") and its number of ayahs.
struct SurahName {
    int number = 0;
    QString name;
    int ayahs = 0;
};

// A place the Go-to box names: a surah and an ayah in it.
struct GoToPlace {
    int surah = 0;
    int ayah = 1;
    // A page of the mushaf instead ("p 50", "page 50"): the surah and ayah it begins at are the catalogue's to say.
    int page = 0;
};

// The pages of the common Madani mushaf.
inline constexpr int MushafPages = 604;

// Reads what a person types into the Go-to box: "2:255", "2", "2 255", a
// surah's name in Arabic or English with or without its article, spelt
// loosely ("baqara", "al kahf", "الكهف", "كهف"), or a name and an ayah
// ("Kahf 10", "Kahf:10"), or a page of the mushaf ("p 50", "p. 50",
// "page 50"). Throws Error(BadValue) saying why a text names no
// place: no such surah, no such ayah in it, or a name that fits no surah or
// more than one.
GoToPlace ParseGoTo(const QString& text, const QList<SurahName>& surahs);

} // namespace nurivox
