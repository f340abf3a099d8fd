// The window's menus from one table of commands: their captions, keys and
// what they do. Help's list of shortcuts is made from the same table.
#include "mainwindow.h"

#include "findbar.h"
#include "language.h"
#include "plaintext.h"
#include "transportbar.h"

#include "platform/error/edge.h"
#include "platform/web/webview.h"

#include <QActionGroup>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>

namespace nurivox::window {

// One entry of the menus: a command (caption, keys and what a click does; a
// checkable one says what its toggle does), a separator (no caption), or items
// made by code of their own (fill).
struct MainWindow::MenuCommand {
    // Controls and Help pick the menu an entry goes into; Bar puts the entry's action straight on
    // the menu bar, after both menus, but a fill or separator marked Bar still lands in Controls.
    enum class Menu { Controls, Help, Bar };
    Menu menu = Menu::Controls;
    // Code elsewhere finds actions by this name through findChild, such as MnuHideAhead and
    // MnuMemoriseToday, so a rename must follow there too.
    const char* objectName = nullptr;
    // Null with no fill makes the entry a separator; createMenus tests fill before this, so a fill
    // entry needs no caption.
    const char* caption = nullptr;
    // With no keys, createMenus sets no shortcut at all, not even moreKeys.
    QKeySequence keys {};
    QList<QKeySequence> moreKeys {}; // the same command under other keys
    // Used only when toggled is null; the action is then a plain command.
    void (*triggered)(MainWindow&) = nullptr;
    // Setting this makes the action checkable and connects this instead of triggered, so one of
    // the two is enough for a command.
    void (*toggled)(MainWindow&, bool) = nullptr;
    // Called with the menu the entry's menu field picks; it adds its own items, and the entry's
    // other fields are not read.
    void (MainWindow::*fill)(QMenu&) = nullptr;
};

// The captions are MainWindow's texts: the window translates them as it makes its menus.
const std::vector<MainWindow::MenuCommand> MainWindow::MenuCommands {
    {.objectName = "MnuGoTo",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&Go to..."),
        .keys = QKeySequence(Qt::CTRL | Qt::Key_G),
        .triggered = [](MainWindow& w) { w.guarded("go to", [&] { w.askGoTo(); }); }},
    {.objectName = "MnuBack",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&Back"),
        .keys = QKeySequence(Qt::ALT | Qt::Key_Left),
        .triggered = [](MainWindow& w) { w.goWhereYouCan(true); }},
    {.objectName = "MnuForward",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&Forward"),
        .keys = QKeySequence(Qt::ALT | Qt::Key_Right),
        .triggered = [](MainWindow& w) { w.goWhereYouCan(false); }},
    {},
    {.fill = &MainWindow::addStartOptions},
    {},
    // Reading ayah by ayah from the keyboard; Enter or Space recites the ayah that has the focus.
    {.objectName = "MnuNextAyah",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&Next Ayah"),
        .keys = QKeySequence(Qt::CTRL | Qt::Key_Down),
        .triggered = [](MainWindow& w) { w.moveAyah(true); }},
    {.objectName = "MnuPreviousAyah",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&Previous Ayah"),
        .keys = QKeySequence(Qt::CTRL | Qt::Key_Up),
        .triggered = [](MainWindow& w) { w.moveAyah(false); }},
    {.objectName = "MnuReciteAyah",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&Recite Ayah"),
        .triggered = [](MainWindow& w) { w.reciteTopAyah(); }},
    {.fill = &MainWindow::addMemoriseMenu},
    {.objectName = "MnuHideAhead",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&Hide the Ayahs Ahead"),
        .toggled = [](MainWindow& w, bool on) { w.guarded("hide ahead", [&] { w.setHideAhead(on); }); }},
    {.objectName = "MnuRevealNext",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "Re&veal the Next Ayah"),
        .keys = QKeySequence(Qt::CTRL | Qt::Key_R),
        .triggered = [](MainWindow& w) { w.view(View::Main)->callScript(QStringLiteral("revealNext")); }},
    {.fill = &MainWindow::addWordStudyMenu},
    {},
    {.objectName = "MnuCopyAyah",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&Copy Ayah with Reference"),
        .keys = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
        .triggered = [](MainWindow& w) { w.copyAyahs(); }},
    {.objectName = "MnuBookmarkAyah",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&Bookmark Ayah"),
        .keys = QKeySequence(Qt::CTRL | Qt::Key_D),
        .triggered
        = [](MainWindow& w) { w.withTopAyah([&w](const QString& id) { w.handleEvent("bookmark", [&] { w.toggleBookmark(id); }); }); }},
    {.objectName = "MnuBookmarks",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "Show Book&marks..."),
        .keys = QKeySequence(Qt::CTRL | Qt::Key_B),
        .triggered = [](MainWindow& w) { w.guarded("bookmarks", [&] { w.showBookmarks(); }); }},
    {},
    {.objectName = "MnuZoom_in",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "Zoom &In"),
        .keys = QKeySequence(Qt::CTRL | Qt::Key_Equal),
        // Ctrl++ as most programs have it (the keypad's + with Ctrl matches it too).
        .moreKeys = {QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        .triggered = [](MainWindow& w) { w.zoom(QStringLiteral("in")); }},
    {.objectName = "MnuZoom_out",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "Zoom &Out"),
        .keys = QKeySequence(Qt::CTRL | Qt::Key_Minus),
        .triggered = [](MainWindow& w) { w.zoom(QStringLiteral("out")); }},
    {.objectName = "MnuZoom_reset",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&Actual Size"),
        .keys = QKeySequence(Qt::CTRL | Qt::Key_0),
        .triggered = [](MainWindow& w) { w.zoom(QStringLiteral("reset")); }},
    {.fill = &MainWindow::addSpeeds},
    {.fill = &MainWindow::addThemes},
    {.fill = &MainWindow::addLanguages},
    {},
    {.objectName = "MnuHidePane",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&Hide/Show Control Pane"),
        .triggered = [](MainWindow& w) { w.guarded("hide pane", [&] { w.toggleControlPane(); }); }},
    {.objectName = "MnuDownloads",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&Download Reciters..."),
        .triggered = [](MainWindow& w) { w.guarded("downloads", [&] { w.showDownloads(); }); }},
    {.objectName = "MnuRemoveReciter",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&Remove a Downloaded Reciter..."),
        .triggered = [](MainWindow& w) { w.guarded("remove reciter", [&] { w.askRemoveReciter(); }); }},
    {.objectName = "MnuImportText",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&Import a Translation or Commentary..."),
        .triggered = [](MainWindow& w) { w.guarded("import", [&] { w.showImport(); }); }},
    {.objectName = "MnuRemoveImportedText",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "Remove an Imported &Text..."),
        .triggered = [](MainWindow& w) { w.guarded("remove text", [&] { w.askRemoveImportedText(); }); }},
    {.fill = &MainWindow::addVoiceFolders},
    {},
    {.objectName = "MnuQuit",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&Quit"),
        .keys = QKeySequence(Qt::CTRL | Qt::Key_Q),
        .triggered = [](MainWindow& w) { w.close(); }},
    {.menu = MenuCommand::Menu::Help,
        .objectName = "MnuShortcuts",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&Keyboard Shortcuts..."),
        .keys = QKeySequence(Qt::Key_F1),
        .triggered = [](MainWindow& w) { w.guarded("shortcuts", [&] { w.showShortcuts(); }); }},
    {.menu = MenuCommand::Menu::Bar,
        .objectName = "MnuAbt",
        .caption = QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "&About"),
        .triggered = [](MainWindow& w) { w.guarded("about", [&] { w.showAbout(); }); }},
};

// Help's shortcut list, in table order: each key and each further key of a command, with its
// translated caption, so a key added to the table shows up here with no other change.
QList<std::pair<QKeySequence, QString>> MainWindow::menuShortcuts() const
{
    QList<std::pair<QKeySequence, QString>> shortcuts;
    for (const MenuCommand& command : MenuCommands) {
        if (!command.keys.isEmpty())
            shortcuts.append({command.keys, tr(command.caption)});
        for (const QKeySequence& keys : command.moreKeys)
            shortcuts.append({keys, tr(command.caption)});
        // A submenu's commands with keys of their own, where the submenu is.
        if (command.fill == &MainWindow::addMemoriseMenu) {
            // The Memorise submenu's Today item is looked up by name once the menus exist; before
            // createMenus it is not found and nothing is listed for it. Its text is the action's,
            // already translated, so it is not passed through tr again.
            const QAction* today = findChild<QAction*>(QStringLiteral("MnuMemoriseToday"));
            if (today && !today->shortcut().isEmpty())
                shortcuts.append({today->shortcut(), today->text()});
        }
    }
    return shortcuts;
}

// Menus are built in table order, so moving an entry in MenuCommands moves it in the menu.
// Controls and Help are added first, so a Bar entry comes after them on the menu bar.
void MainWindow::createMenus()
{
    QMenu* controls = menuBar()->addMenu(tr("&Controls"));
    controls->setObjectName(QStringLiteral("MnuControls"));
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("MnuHelp"));
    for (const MenuCommand& command : MenuCommands) {
        QMenu* menu = command.menu == MenuCommand::Menu::Help ? help : controls;
        // Fill entries have no caption, so they must be handled before the separator test, or they
        // would each turn into a bare separator.
        if (command.fill) {
            (this->*command.fill)(*menu);
            continue;
        }
        // An empty entry ({}) in the table.
        if (!command.caption) {
            menu->addSeparator();
            continue;
        }
        QAction* action
            = command.menu == MenuCommand::Menu::Bar ? menuBar()->addAction(tr(command.caption)) : menu->addAction(tr(command.caption));
        action->setObjectName(QLatin1String(command.objectName));
        if (!command.keys.isEmpty())
            action->setShortcuts(QList<QKeySequence> {command.keys} + command.moreKeys);
        if (command.toggled) {
            action->setCheckable(true);
            // QAction::toggled also fires when code calls setChecked, so code that only wants to
            // show the state must block the action's signals first.
            connect(action, &QAction::toggled, this, [this, toggled = command.toggled](bool on) { toggled(*this, on); });
        } else {
            // The function pointer is copied into the lambda, so the table entry is not read again
            // on each click.
            connect(action, &QAction::triggered, this, [this, triggered = command.triggered] { triggered(*this); });
        }
    }
    // The window's find, in the page on show.
    auto* find = new QShortcut(QKeySequence::Find, this);
    // These shortcuts belong to the window rather than a menu, so they work wherever the focus is
    // within it.
    connect(find, &QShortcut::activated, this, [this] { guarded("find", [&] { m_findBar->open(); }); });
    auto* findNext = new QShortcut(QKeySequence::FindNext, this);
    connect(findNext, &QShortcut::activated, this, [this] {
        guarded("find next", [&] {
            // With nothing typed yet, Find Next opens the bar instead of searching for an empty
            // text.
            if (m_findBar->textBox()->text().isEmpty())
                m_findBar->open();
            else
                m_findBar->find(false);
        });
    });
}

// Each start option is a checkable item, kept with its option name in m_optionActions.
void MainWindow::addStartOptions(QMenu& menu)
{
    const std::pair<const char*, const char*> startOptions[] = {
        {Preferences::ResumeOption, QT_TR_NOOP("&Open Where I Left Off")},
        {Preferences::RememberChoicesOption, QT_TR_NOOP("&Remember My Texts and Voice")},
    };
    for (const auto& [option, caption] : startOptions) {
        QAction* action = menu.addAction(tr(caption));
        action->setObjectName(QStringLiteral("MnuOption_") + QLatin1String(option));
        action->setCheckable(true);
        // Checked before the toggled connection is made, so this first state does not call
        // SetOptionOn.
        action->setChecked(true);
        const char* name = option;
        connect(action, &QAction::toggled, this,
            [this, name](bool on) { guarded("option", [&] { m_reader.preferences().SetOptionOn(name, on); }); });
        m_optionActions.append({name, action});
    }
}

// Focus goes to the page first, so Enter or Space pressed next reaches the ayah moveAyah lands on;
// the script gets 1 for the next ayah and -1 for the previous one.
void MainWindow::moveAyah(bool next)
{
    view(View::Main)->setFocus();
    view(View::Main)->callScript(QStringLiteral("moveAyah"), {next ? QStringLiteral("1") : QStringLiteral("-1")});
}

void MainWindow::reciteTopAyah()
{
    withTopAyah([this](const QString& id) {
        handleEvent("recite", [&] {
            // Nothing is done for an ayah without a table on the page; otherwise it is recited as
            // a right-click on it would do.
            if (m_reader.PageHasAyahTable(id))
                m_reader.ResultPageContextMenu(id);
        });
    });
}

void MainWindow::zoom(const QString& word)
{
    // The word, in, out or reset as the menu passes it, goes on to the preferences unchanged.
    handleEvent("zoom", [&] { m_reader.preferences().Zoom(word); });
}

void MainWindow::addSpeeds(QMenu& menu)
{
    QMenu* speeds = menu.addMenu(tr("Recitation &Speed"));
    speeds->setObjectName(QStringLiteral("MnuSpeed"));
    // A QActionGroup is exclusive by default, so checking one speed unchecks the others.
    auto* speedGroup = new QActionGroup(this);
    for (const double rate : TransportBar::Speeds) {
        // The rate is written with arg's default format; a rate of 1.5, for example, gives the
        // caption 1.5× and the name MnuSpeed_1.5.
        QAction* speed = speeds->addAction(QStringLiteral("%1×").arg(rate));
        speed->setObjectName(QStringLiteral("MnuSpeed_%1").arg(rate));
        speed->setData(rate);
        speed->setCheckable(true);
        // Only 1.0 starts checked; items are connected to triggered, so only a click saves a
        // speed, not a check made from code.
        speed->setChecked(rate == 1.0);
        speedGroup->addAction(speed);
        connect(speed, &QAction::triggered, this,
            [this, rate] { handleEvent("speed", [&] { m_reader.preferences().SetSpeed(QString::number(rate)); }); });
    }
}

void MainWindow::addThemes(QMenu& menu)
{
    QMenu* themes = menu.addMenu(tr("&Theme"));
    themes->setObjectName(QStringLiteral("MnuTheme"));
    auto* themeGroup = new QActionGroup(this);
    const std::pair<const char*, const char*> themeItems[]
        = {{"system", QT_TR_NOOP("Follow the &Desktop")}, {"light", QT_TR_NOOP("&Light")}, {"dark", QT_TR_NOOP("D&ark")}};
    for (const auto& [word, caption] : themeItems) {
        QAction* theme = themes->addAction(tr(caption));
        theme->setObjectName(QStringLiteral("MnuTheme_") + QLatin1String(word));
        theme->setCheckable(true);
        // Follow the Desktop starts checked; the word passed to SetTheme is the one in the object
        // name: system, light or dark.
        theme->setChecked(QLatin1String(word) == QLatin1String("system"));
        themeGroup->addAction(theme);
        const QString how = QLatin1String(word);
        connect(theme, &QAction::triggered, this, [this, how] { handleEvent("theme", [&] { m_reader.preferences().SetTheme(how); }); });
    }
}

// The window's language: taken at the next start, since every text of the window is made as it opens.
void MainWindow::addLanguages(QMenu& menu)
{
    QMenu* languages = menu.addMenu(tr("&Language"));
    languages->setObjectName(QStringLiteral("MnuLanguage"));
    auto* languageGroup = new QActionGroup(this);
    QStringList choices {QStringLiteral("system")};
    choices << InterfaceLanguages();
    for (const QString& code : std::as_const(choices)) {
        QAction* item = languages->addAction(code == QLatin1String("system") ? tr("Follow the Desktop") : LanguageName(code));
        item->setObjectName(QStringLiteral("MnuLanguage_") + code);
        item->setCheckable(true);
        // The checked item is the kept language, or Follow the Desktop when none is kept.
        item->setChecked(code == m_reader.preferences().KeptValue(QStringLiteral("language")).value_or(QStringLiteral("system")));
        languageGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, code] {
            handleEvent("language", [&] {
                m_reader.preferences().KeepValue(QStringLiteral("language"), code);
                const QString chosen = code == QLatin1String("system") ? tr("the desktop's language") : LanguageName(code);
                // The notice's source text is kept in a static so that tr and TranslatedInto look
                // up the same text.
                static const char* const notice = QT_TR_NOOP("Nurivox speaks %1 from its next start.");
                QString said = tr(notice).arg(chosen);
                // Said in the language chosen too: a user who cannot read the one in use reads the other.
                const QString next = ChooseLanguage(QString(), code, QLocale::system());
                if (next != m_language)
                    said += QStringLiteral("\n\n") + TranslatedInto(next, "nurivox::window::MainWindow", notice).arg(LanguageName(next));
                // Shown as plain text, since the message includes language names from the list.
                tellPlainly(this, QMessageBox::Information, tr(".:: Nurivox ::."), said);
            });
        });
    }
}

void MainWindow::askRemoveReciter()
{
    // Reciters are shown by name; the chosen name is turned back into its id by its position, so
    // of two reciters with the same name the first one's id is taken.
    const QList<std::pair<QString, QString>> downloaded = downloadedReciters();
    QStringList names;
    for (const auto& [id, name] : downloaded)
        names << name;
    if (const std::optional<QString> name
        = chooseOne(names, tr("No reciter was downloaded."), tr("Remove a Downloaded Reciter"), tr("Reciter:")))
        removeReciter(downloaded[names.indexOf(*name)].first);
}

void MainWindow::askRemoveImportedText()
{
    // The name chosen is the key Remove gets; chooseOne is given the text to show when there is
    // nothing to choose.
    if (const std::optional<QString> name = chooseOne(
            m_reader.importedTexts().Names(), tr("No translation or commentary was imported."), tr("Remove an Imported Text"), tr("Text:")))
        handleEvent("remove text", [&] { m_reader.importedTexts().Remove(*name); });
}

// The Voice menu (Set Data Path), an item for each voice, which ShowVoiceMenu fills.
void MainWindow::addVoiceFolders(QMenu& menu)
{
    // The submenu and its actions are kept in m_voiceMenu and m_voiceActions so that later code
    // can change them by index.
    m_voiceMenu = menu.addMenu(tr("Set Data &Path"));
    m_voiceMenu->setObjectName(QStringLiteral("MnuSetDataPath"));
    const VoiceMenu initial;
    // VoiceMenu::Size actions are made up front, with the captions and visibility of a default
    // VoiceMenu; each click passes its index to voiceMenuClicked.
    for (int i = 0; i < VoiceMenu::Size; ++i) {
        QAction* action = m_voiceMenu->addAction(initial.items[i].caption);
        action->setObjectName(QStringLiteral("MnuDPVoice_%1").arg(i));
        action->setVisible(initial.items[i].visible);
        connect(action, &QAction::triggered, this, [this, i] { voiceMenuClicked(i); });
        m_voiceActions[static_cast<size_t>(i)] = action;
    }
}

} // namespace nurivox::window
