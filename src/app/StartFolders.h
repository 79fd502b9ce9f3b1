#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Where the file dialogs start. At first in the "Puzzles" folder beside the
// program when there is one (a portable or Windows installation), otherwise
// in the user's documents folder; then each kind of dialog starts where its
// last file was chosen, for as long as the program runs.
class StartFolders
{
public:
    enum class Dialog : std::uint8_t {
        Puzzle, // Open and Save As: the puzzle files
        Import,
        Export,
    };

    StartFolders() = default;
    StartFolders(const QString& ProgramFolder, const QString& Documents);

    QString StartIn(Dialog Which) const;
    // The user chose FileName in the dialog Which.
    void Chosen(Dialog Which, const QString& FileName);

private:
    QString First;
    std::array<QString, 3> Last;
};
