#pragma once

#include "MainWindowFixture.h"

#include <QObject>

#include <memory>

// A test class whose every test function gets a new window (Fixture, with its
// Window and Script at hand) and ends by checking that every box shown had the
// answer the test queued for it.
class MainWindowTest : public QObject
{
    Q_OBJECT

protected slots:
    void init()
    {
        Fixture = std::make_unique<MainWindowFixture>();
        Window = Fixture->Window.get();
        Script = Fixture->Script;
    }

    void cleanup()
    {
        Fixture->VerifyScriptMatched();
        Fixture.reset();
    }

protected:
    std::unique_ptr<MainWindowFixture> Fixture;
    TMain* Window = nullptr;
    ScriptedDialogs* Script = nullptr;
};
