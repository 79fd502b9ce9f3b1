#pragma once

#include <QObject>

#include <functional>

// An application-wide filter that swallows every keyboard shortcut while
// Blocking() says so (the grid uses it during a mouse drag).
class ShortcutBlocker : public QObject
{
public:
    explicit ShortcutBlocker(std::function<bool()> blocking);
    ~ShortcutBlocker() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> Blocking;
};
