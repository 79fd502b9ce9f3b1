#pragma once

#include <QAccessibleWidget>

class AdSpace;

// An ad space as screen readers see it: a link named after its ad, whose
// action is the click that opens the advertiser's page.
class AdSpaceAccessible : public QAccessibleWidget
{
public:
    explicit AdSpaceAccessible(AdSpace* Space);

    QStringList actionNames() const override;
    void doAction(const QString& ActionName) override;
};
