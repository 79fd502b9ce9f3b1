#include "AdSpaceAccessible.h"

#include "AdSpace.h"

AdSpaceAccessible::AdSpaceAccessible(AdSpace* Space) : QAccessibleWidget(Space, QAccessible::Link) {}

QStringList AdSpaceAccessible::actionNames() const
{
    return {pressAction()};
}

void AdSpaceAccessible::doAction(const QString& ActionName)
{
    if (ActionName == pressAction())
        static_cast<AdSpace*>(widget())->Click();
}
