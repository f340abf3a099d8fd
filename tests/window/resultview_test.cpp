// Where the result view cuts a page file into its first screen and the rest,
// and when it trusts a first screen shown before the page file was written.
#include "window/resultview.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using nurivox::window::ResultView;

namespace {

QByteArray pageBytes(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// A page of n ayahs as the renderer writes it, without its head and footer.
QString ayahs(int n)
{
    QString body;
    for (int i = 1; i <= n; ++i) {
        if (i > 1)
            body += QStringLiteral("\r\n</table>");
        body += QStringLiteral("\r\n<a name=\"Bookmark_%1\"></a>\r\n <table Class=\"sura\" ID=\"%1\"  align=\"center\">"
                               "\r\n<TR><TD  ID=\"%1\" class='CSS0' >text %1</TD></TR>")
                    .arg(i);
    }
    return body + QStringLiteral("</TABLE>");
}

TEST(ResultView, TheFirstScreenEndsBeforeTheTableOfTheAyahAfterIt)
{
    const QString head = QStringLiteral("<html dir=\"rtl\" > \r\n<head></head>");
    const QByteArray page = pageBytes(head + ayahs(5));
    const qsizetype end = ResultView::FirstScreenEnd(page, 3);
    const QString start = QString::fromUtf16(reinterpret_cast<const char16_t*>(page.constData() + 2), (end - 2) / 2);
    EXPECT_TRUE(start.endsWith(QStringLiteral("text 3</TD></TR>"))) << start.toStdString();
    EXPECT_EQ(start.count(QStringLiteral("<a name=")), 3);
    // A page of no more ayahs than the screen holds is its first screen whole.
    EXPECT_EQ(ResultView::FirstScreenEnd(page, 5), page.size());
    EXPECT_EQ(ResultView::FirstScreenEnd(page, 12), page.size());
}

TEST(ResultView, AFirstScreenIsTrustedOnlyWhenThePageFileBeginsWithItAtAnAyahsEnd)
{
    QTemporaryDir dir;
    const QString head = QStringLiteral("<html dir=\"rtl\" > \r\n<head></head>");
    const QByteArray page = pageBytes(head + ayahs(5));
    QFile file(dir.filePath(QStringLiteral("Main.htm")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(page);
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));

    const QByteArray start = page.left(ResultView::FirstScreenEnd(page, 2));
    EXPECT_TRUE(ResultView::StartsWithFirstAyahs(file, start));
    EXPECT_TRUE(ResultView::StartsWithFirstAyahs(file, page.left(ResultView::FirstScreenEnd(page, 5) - 16))) << "before </TABLE>";
    EXPECT_FALSE(ResultView::StartsWithFirstAyahs(file, start.left(start.size() - 2))) << "not at an ayah's end";
    QByteArray other = start;
    other[other.size() - 20] = 'X';
    EXPECT_FALSE(ResultView::StartsWithFirstAyahs(file, other)) << "another page's start";
}

} // namespace
