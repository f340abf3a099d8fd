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

} // namespace
