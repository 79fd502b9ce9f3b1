#pragma once

#include "ScriptedDialogs.h"
#include "TMain.h"

#include <QApplication>

#include <memory>

// A main window after its start-up, with its boxes answered by a script.
struct MainWindowFixture {
    MainWindowFixture()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        auto dialogs = std::make_unique<ScriptedDialogs>();
        Script = dialogs.get();
        Window = std::make_unique<TMain>(std::move(dialogs));
    }

    ScriptedDialogs* Script = nullptr;
    std::unique_ptr<TMain> Window;
};
