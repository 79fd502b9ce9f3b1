#pragma once

#include <QString>
#include <QStringList>

// Where the program finds its sounds, its help document and its house ads.
// A data path such as "Sounds/Time Out.wav" is looked up beside the program
// (the build folder's layout, and on Windows the installed and the unpacked
// one), then, on other systems, in the program's data folder
// ../share/lexigrove (the installed layout). Never in the current directory:
// a folder the user merely works in could hold files planted by anyone, and a
// planted help document or ad would be opened as the program's own.
class DataPaths
{
public:
    // The program's folder and its data folder.
    DataPaths();
    // Exactly these folders, in this order.
    explicit DataPaths(QStringList SearchFolders);

    const QStringList& Folders() const { return SearchFolders; }
    // The absolute path of RelativePath in the first folder that has it; empty when none has.
    QString Find(const QString& RelativePath) const;

private:
    QStringList SearchFolders;
};
