#include "command/command.h"
#include "platform/web/webpage.h"
#include "qtprinters.h"

#include <QUrl>

#include <gtest/gtest.h>

using nurivox::web::WebPage;

namespace {

// How the engine hands over the navigation of a page in /app that set
// location.href to href: resolved against the page's address.
QString navigated(const QString& href)
{
    return WebPage::addressOf(QUrl::fromLocalFile(QStringLiteral("/app/WebSearch.Htm")).resolved(QUrl(href)));
}

TEST(NavigationAddress, ReachesTheReaderAsThePageWroteIt)
{
    struct Case {
        const char* href;
        const char* address;
    };
    for (const Case& c : {
             // What encodeURIComponent makes of the list pages' and the control page's commands.
             Case {"__Surah%20%3D%201", "/app/__Surah = 1"},
             Case {"_Control.htm__Row1%20%3D%207", "/app/_Control.htm__Row1 = 7"},
             Case {"__Word%20%3D%20%D8%B1%D8%AD%D9%8A%D9%85", "/app/__Word = رحيم"},
             Case {"__Search%20%3D%20*a%3Fb%23c%25d%3De", "/app/__Search = *a?b#c%d=e"},
             // A link written plainly: its blanks as blanks.
             Case {"_Control.htm__SetV = 9", "/app/_Control.htm__SetV = 9"},
             // Written without encoding, ? and # are split off by the URL and put back.
             Case {"__Search = x?y#z", "/app/__Search = x?y#z"},
         }) {
        EXPECT_EQ(navigated(QString::fromUtf8(c.href)), QString::fromUtf8(c.address)) << c.href;
    }
}

TEST(NavigationAddress, OnlyNavigationsThatLeaveThePageAreCommandsWhateverTheFolderHolds)
{
    using nurivox::CommandAddressOf;
    for (const char* folder : {"/app", "/a__b", "/x/_Control.htm", "/__Surah = 9/__", "/p/q__Row1 = 2"}) {
        SCOPED_TRACE(folder);
        const QString base = QString::fromUtf8(folder);
        for (const char* page : {"/WebSearch.Htm", "/Control.htm"}) {
            const QString own = base + QString::fromUtf8(page);
            EXPECT_EQ(CommandAddressOf(own, own), std::nullopt) << "the page's own load";
            EXPECT_EQ(CommandAddressOf(own, base + QStringLiteral("/WebSurah.Htm")), std::nullopt);
            EXPECT_EQ(CommandAddressOf(own, base + QStringLiteral("/__Surah = 2")), QStringLiteral("__Surah = 2"));
            EXPECT_EQ(CommandAddressOf(own, base + QStringLiteral("/_Control.htm__Row1 = 7")), QStringLiteral("_Control.htm__Row1 = 7"));
            // A value may hold a slash: the address is cut at the page's folder only.
            EXPECT_EQ(CommandAddressOf(own, base + QStringLiteral("/__Search = a/b__c")), QStringLiteral("__Search = a/b__c"));
        }
    }
    // A navigation to somewhere else is a command only by what it holds itself.
    EXPECT_EQ(CommandAddressOf(QStringLiteral("/app/WebSearch.Htm"), QStringLiteral("https://example.org/x")), std::nullopt);
    EXPECT_EQ(
        CommandAddressOf(QStringLiteral("/app/WebSearch.Htm"), QStringLiteral("/other/__Surah = 3")), QStringLiteral("/other/__Surah = 3"));
}

} // namespace
