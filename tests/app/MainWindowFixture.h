#pragma once

#include "FileBytes.h"
#include "ScriptedDialogs.h"
#include "TMain.h"
#include "TWSGrid.h"

#include <QApplication>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A main window after its start-up, its boxes answered by a script, with a
// scratch folder of its own for the files a test writes. Every window test
// makes one per test function, in the function or in init().
struct MainWindowFixture {
    MainWindowFixture()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        auto dialogs = std::make_unique<ScriptedDialogs>();
        Script = dialogs.get();
        Window = std::make_unique<TMain>(std::move(dialogs));
        QVERIFY(Folder.isValid());
    }

    // The window holds Words, added as typed into the add-word edit; then the
    // puzzle counts as unchanged and no box is recorded.
    void StartWith(const QStringList& Words)
    {
        for (const QString& word : Words)
            QVERIFY(Window->AddWord(word, true));
        Window->Changed = false;
        Script->Clear();
    }

    // The puzzle ANIMALS: CAT, DOG, OWL, BADGER and FOX placed by Place Words
    // from seed 1 on Size x Size set cells; then the puzzle counts as unchanged
    // and no box is recorded.
    void PlacePuzzle(int Size = 10)
    {
        TWSGrid& grid = *Window->Grid;
        grid.GridWidth = Size;
        grid.GridHeight = Size;
        grid.UpdateCellSize();
        grid.Title = QStringLiteral("ANIMALS");
        StartWith({"CAT", "DOG", "OWL", "BADGER", "FOX"});
        grid.Random.SetFixedSeed(1);
        Window->cmdPlaceWordsClick();
        QCOMPARE(grid.PlacedWords.Count(), 5);
        Window->Changed = false;
        Script->Clear();
    }

    // Every box shown had the answer the test queued for it.
    void VerifyScriptMatched() const
    {
        QVERIFY2(Script->Mismatches.isEmpty(), qPrintable(Script->Mismatches.join(QLatin1Char('\n'))));
    }

    // Makes the window the active one, as under a desktop, so that keys and
    // shortcuts reach it: the platform is asked and Qt is told. False when it
    // does not become active.
    [[nodiscard]] bool Activate() const
    {
        Window->activateWindow();
        QApplication::setActiveWindow(Window.get());
        return QTest::qWaitForWindowActive(Window.get());
    }

    // A file in the scratch folder.
    QString Path(const QString& Name) const { return Folder.filePath(Name); }

    QTemporaryDir Folder;
    ScriptedDialogs* Script = nullptr;
    std::unique_ptr<TMain> Window;
};

// The items of a list box, top to bottom.
inline QStringList ListBoxWords(const QListWidget* List)
{
    QStringList words;
    for (int i = 0; i < List->count(); ++i)
        words << List->item(i)->text();
    return words;
}
