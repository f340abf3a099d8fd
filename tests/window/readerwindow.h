#pragma once

// The reader's window on a copy of the demo program folder, shown, with its
// pages loaded; and the helpers that drive it as a person would.
#include "programcopy.h"
#include "qtprinters.h"
#include "waituntil.h"

#include "navigation/reader.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/web/webview.h"
#include "startup/startup.h"
#include "window/language.h"
#include "window/mainwindow.h"
#include "window/resultview.h"
#include "window/scriptedui.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>

#include <gtest/gtest.h>

using namespace nurivox;
using nurivox::window::MainWindow;

inline QVariant js(web::WebView* view, const QString& script)
{
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    waitUntil([&] { return done; }, 10000);
    return result;
}

class ReaderWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        reader.Start(folder.path());
        // The window's language is given before it is made, as the reader's start gives it.
        window::UseLanguage(uiLanguage);
        window = std::make_unique<MainWindow>(reader);
        window->setLanguage(uiLanguage);
        screen = std::make_unique<window::ScriptedUi>(*window, Ui::Answer::Yes, QStringList(), false);
        bool shown = false;
        QObject::connect(window.get(), &MainWindow::firstPageShown, [&] { shown = true; });
        window->setUp(*screen);
        ASSERT_TRUE(waitUntil([&] { return shown; }, 30000)) << "surah 1 never loaded";
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        waitUntil([&] { return window->isActiveWindow(); }, 5000);
        // The list pages load beside the first result page.
        for (View v : {View::Search, View::Surah, View::Word, View::Subject, View::Page, View::Control})
            ASSERT_TRUE(waitUntil(
                [&] { return js(view(v), QStringLiteral("document.readyState")).toString() == QLatin1String("complete"); }, 20000));
    }

    web::WebView* view(View v) const { return window->view(v); }

    void TearDown() override
    {
        // The window lets the reader go of the screen as it closes.
        window.reset();
        screen.reset();
        window::UseLanguage(QStringLiteral("en"));
    }

    QString uiLanguage = QStringLiteral("en");

    // Waits until the event started after `before` was handled and what it
    // started has finished: its page made and in the view.
    bool waitHandled(int before)
    {
        return waitUntil([&] { return window->handledEvents() > before && window->isIdle(); }, 60000);
    }

    // Every ayah of the page on show in the view's document, as a person
    // scrolling through all of it would bring it there.
    void revealAll() { js(view(View::Main), QStringLiteral("nurivox.page && nurivox.page.revealAll()")); }

    // Chooses value in a list of a list page as a user does: the list changes and tells the page.
    void choose(View v, const QString& list, const QString& value)
    {
        const int before = window->handledEvents();
        js(view(v),
            QStringLiteral("(function(){var l=document.getElementById(%1);l.focus();l.value=%2;"
                           "l.dispatchEvent(new Event('change',{bubbles:true}));})()")
                .arg(web::jsString(list), web::jsString(value)));
        ASSERT_TRUE(waitHandled(before)) << list.toStdString();
    }

    int selectedIndex(View v, const QString& list)
    {
        return js(view(v), QStringLiteral("document.getElementById(%1).selectedIndex").arg(web::jsString(list))).toInt();
    }
    void setSelectedIndex(View v, const QString& list, int i)
    {
        js(view(v), QStringLiteral("document.getElementById(%1).selectedIndex=%2").arg(web::jsString(list)).arg(i));
    }

    // The ids of the ayah tables of the page on show.
    QStringList tableIds()
    {
        revealAll();
        return js(view(View::Main), QStringLiteral("Array.from(document.querySelectorAll('table')).map(function(t){return t.id;})"))
            .toStringList();
    }

    QStringList ayahRefs(const QString& sql)
    {
        db::Connection c(folder.path() + QStringLiteral("/DIC.DAT"));
        db::Recordset rs;
        rs.Open(sql, c);
        QStringList refs;
        for (; !rs.Eof(); rs.MoveNext())
            refs << rs.Field(0).toString();
        return refs;
    }

    // A widget of the window's of type T (named name, when given) once it is
    // shown, waiting up to ms for it; null when none is shown by then.
    template <typename T>
    T* waitShown(const QString& name = {}, int ms = 5000)
    {
        T* shown = nullptr;
        waitUntil(
            [&] {
                for (T* c : window->findChildren<T*>(name))
                    if (c->isVisible())
                        shown = c;
                return shown != nullptr;
            },
            ms);
        return shown;
    }

    // The centre of the first element the script names, in the view's widget coordinates.
    // elementScript gives an element or a range.
    QPoint centreOf(web::WebView* v, const QString& elementScript)
    {
        const QVariantList r = js(v,
            QStringLiteral("(function(){var e=%1;if(!e)return null;"
                           "(e.scrollIntoView?e:e.startContainer.parentElement).scrollIntoView({block:'center'});"
                           "var b=e.getBoundingClientRect();return [b.left+b.width/2,b.top+b.height/2];})()")
                .arg(elementScript))
                                   .toList();
        return r.size() == 2 ? QPoint(qRound(r[0].toDouble()), qRound(r[1].toDouble())) : QPoint();
    }

    ProgramCopy folder;
    Reader reader;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<window::ScriptedUi> screen;
};
