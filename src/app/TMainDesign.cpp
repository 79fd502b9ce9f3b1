// The design commands: tools, Clear All and Set All, the grid size, the words,
// the title, the directions and the view switches.
#include "TMain.h"

#include "BuiltInShapes.h"
#include "DifficultyLevel.h"
#include "HiddenMessage.h"
#include "LanguageProfile.h"
#include "Languages.h"
#include "ReadyWordLists.h"
#include "TSettings.h"
#include "TWSGrid.h"
#include "WordListFile.h"
#include "WordRules.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

namespace {

void SelectTool(TWSGrid& Grid, GridTool Tool, QAction* Command)
{
    Grid.Tool = Tool;
    Command->setChecked(true);
}

bool IsEnter(const QKeyEvent* Key)
{
    return Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter;
}

// Letters typed in lower case go into Edit as capitals, as Profile writes
// them (i as İ in Turkish). True when the key was typed this way (and so must
// not reach the edit itself).
bool TypeInCapitals(QLineEdit* Edit, const QKeyEvent* Key, const LanguageProfile& Profile)
{
    if (Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString typed = Key->text();
    const QString capitals = Profile.Cased(typed);
    if (typed.isEmpty() || capitals == typed)
        return false;
    Edit->insert(capitals);
    return true;
}

// Clear All (Value 0) and Set All (Value 1): every cell, after a question.
// The letters and the word lists stay; the saved mask keeps the design as it was.
void FillAllCells(TMain& Window, std::uint8_t Value)
{
    const QString question =
        QStringLiteral("Are you sure you want to %1 all cells in the word search grid?  Any letters placed will not be "
                       "changed, but any design you have created may be destroyed.")
            .arg(Value ? QStringLiteral("set") : QStringLiteral("clear"));
    if (Window.Warn(question, Dialogs::MessageButtons::YesNo) == Dialogs::MessageAnswer::No)
        return;
    Window.Grid->SaveMask();
    Window.Grid->FillMask(Value);
    Window.Grid->Redraw();
    Window.Changed = true;
}

// The width and the height follow one rule; Size is the grid's GridWidth or GridHeight.
void ApplyGridSize(TMain& Window, QLineEdit* Edit, int TWSGrid::*Size, const QString& SizeName)
{
    TWSGrid& grid = *Window.Grid;
    const std::optional<int> size = TWSGrid::ParseGridSize(Edit->text());
    if (!size) {
        Edit->setText(QString::number(grid.*Size));
        Window.Warn(TWSGrid::GridSizeFailure(SizeName));
        return;
    }
    if (*size == grid.*Size)
        return;
    grid.*Size = *size;
    grid.UpdateCellSize();
    grid.Redraw();
    Window.Changed = true;
}

} // namespace

// ---- Tools ---------------------------------------------------------------------

void TMain::cmdPencilClick()
{
    SelectTool(*Grid, ToolPencil, mnuPencil);
}

void TMain::cmdLineClick()
{
    SelectTool(*Grid, ToolLine, mnuLine);
}

void TMain::cmdRectangleClick()
{
    SelectTool(*Grid, ToolRectangle, mnuRectangle);
}

void TMain::cmdEllipseClick()
{
    SelectTool(*Grid, ToolEllipse, mnuEllipse);
}

void TMain::cmdFillClick()
{
    SelectTool(*Grid, ToolFill, mnuFill);
}

// ---- Clear All, Set All --------------------------------------------------------

void TMain::cmdClearAllClick()
{
    FillAllCells(*this, 0);
}

void TMain::cmdSetAllClick()
{
    FillAllCells(*this, 1);
}

// ---- Grid size -----------------------------------------------------------------

void TMain::txtWidthExit()
{
    ApplyGridSize(*this, txtWidth, &TWSGrid::GridWidth, QStringLiteral("width"));
}

bool TMain::txtWidthKeyPress(QKeyEvent* Key)
{
    if (!IsEnter(Key))
        return false;
    txtWidthExit();
    return true;
}

void TMain::udWidthClick(bool)
{
    txtWidthExit();
}

void TMain::txtHeightExit()
{
    ApplyGridSize(*this, txtHeight, &TWSGrid::GridHeight, QStringLiteral("height"));
}

bool TMain::txtHeightKeyPress(QKeyEvent* Key)
{
    if (!IsEnter(Key))
        return false;
    txtHeightExit();
    return true;
}

void TMain::udHeightClick(bool)
{
    txtHeightExit();
}

// ---- Place Words ---------------------------------------------------------------

void TMain::cmdPlaceWordsClick()
{
    if (!Grid->PlacedWords.IsEmpty()
        && Warn(QStringLiteral("Words are already placed in the grid.  Placing the words again will overwrite all of "
                               "what is currently in the grid and what is there now will no longer be available.  Are "
                               "you sure you want to continue?"),
                Dialogs::MessageButtons::YesNo)
               == Dialogs::MessageAnswer::No)
        return;
    const int level = Grid->Extras.Level;
    if (!Grid->PlaceWords(PlacementOptions{PlacementStrategy::Random, DifficultyLevel::Unique(level),
                                           DifficultyLevel::WordLetterFill(level)})) {
        // The usual remedies cannot help a word without letters, nor a message that does not fit.
        const QString letterless = Grid->LetterlessWordFailure();
        const QString special = letterless.isEmpty() ? Grid->MessageFailure : letterless;
        Warn(!special.isEmpty()
                 ? special
                 : TWSGrid::PlacementFailure
                       + QStringLiteral(
                           "\r\n\r\nTo overcome this you could...\r\n\r\n"
                           "* Use fewer words.\r\n* Use shorter words.\r\n* Use a larger sized grid.\r\n"
                           "* Ensure most of the cells in the grid are set.\r\n* Use more allowable directions."));
        return;
    }
    Grid->SetHighlight(HighlightMode::AllWords);
    Grid->Redraw();
    Changed = true;
}

// ---- Words ---------------------------------------------------------------------

bool TMain::ValidateString(const QString& Text, bool ShowMessages, bool AllowEmpty)
{
    const int maxLength = txtAddWord->maxLength();
    const LanguageProfile& profile = Grid->Profile();
    const WordRules::Check check = WordRules::CheckText(Text, AllowEmpty, maxLength, profile);
    if (check.Result == WordRules::Verdict::Acceptable)
        return true;
    if (ShowMessages)
        Warn(WordRules::RefusalText(check, Text, maxLength, profile));
    return false;
}

bool TMain::AddWord(const QString& Word, bool ShowMessages)
{
    // The word joins the list in the language the list and it choose.
    const LanguageProfile& profile = Grid->ProfileWith(Word);
    const QString capitals = profile.Capitals(Word);
    QStringList words = Grid->DesignWords.Items();
    words.append(capitals);
    const QChar::Script script = Languages::ListScript(words);
    if (const auto foreign = Languages::FindForeignLetter(capitals, script)) {
        // A letter that looks like one of the list's but could never be found.
        if (ShowMessages)
            Warn(QStringLiteral("The word contains a letter of another script: %1.")
                     .arg(Languages::ForeignLetterReason(*foreign, script)));
        return false;
    }
    const int maxLength = txtAddWord->maxLength();
    const WordRules::Check check = WordRules::CheckNewWord(Grid->DesignWords, capitals, maxLength, profile);
    if (check.Result != WordRules::Verdict::Acceptable) {
        // A full list is refused without a word: the add controls are disabled then.
        if (ShowMessages && check.Result != WordRules::Verdict::ListFull)
            Warn(WordRules::RefusalText(check, capitals, maxLength, profile));
        return false;
    }
    // The list box does not sort: the word goes where DesignWords put it.
    lstDesignWords->insertItem(Grid->DesignWords.Add(capitals), capitals);
    Changed = true;
    DesignWordsChanged();
    return true;
}

void TMain::DesignWordsChanged()
{
    Grid->ChooseLanguage();
    UpdateCaption();
}

void TMain::cmdAddWordClick()
{
    if (AddWord(txtAddWord->text(), true))
        txtAddWord->clear();
}

bool TMain::txtAddWordKeyPress(QKeyEvent* Key)
{
    if (IsEnter(Key)) {
        cmdAddWordClick();
        return true;
    }
    return TypeInCapitals(txtAddWord, Key, Grid->Profile());
}

void TMain::mnuAddWordClick()
{
    const std::optional<QString> word = DialogBoxes->Input(
        QStringLiteral("Add Word"), QStringLiteral("Please enter a word to add to the words list."), QString());
    if (word && !word->isEmpty())
        AddWord(*word, true);
}

void TMain::lstDesignWordsDblClick()
{
    const int index = lstDesignWords->currentRow();
    if (index < 0 || index >= Grid->DesignWords.Count())
        return;
    const QString old = Grid->DesignWords[index];
    const QString edited = Grid->Profile().Capitals(
        DialogBoxes->Input(QStringLiteral("Edit Word"), QStringLiteral("Please edit this word in the words list."), old)
            .value_or(old));
    if (edited.isEmpty() || edited == old)
        return;
    // The edited word replaces the old one, so it is checked against the other words only.
    WordList others;
    others.Assign(Grid->DesignWords);
    others.Delete(index);
    const int maxLength = txtAddWord->maxLength();
    const WordRules::Check check = WordRules::CheckNewWord(others, edited, maxLength, Grid->Profile());
    if (check.Result != WordRules::Verdict::Acceptable) {
        Warn(WordRules::RefusalText(check, edited, maxLength, Grid->Profile()));
        return;
    }
    delete lstDesignWords->takeItem(index);
    Grid->DesignWords.Delete(index);
    lstDesignWords->insertItem(Grid->DesignWords.Add(edited), edited);
    Changed = true;
    DesignWordsChanged();
}

void TMain::cmdDeleteWordsClick()
{
    if (lstDesignWords->selectedItems().isEmpty())
        return;
    if (Warn(QStringLiteral("Are you sure you want to delete the selected word(s)?"), Dialogs::MessageButtons::YesNo)
        == Dialogs::MessageAnswer::No)
        return;
    // From the last item down, so the indexes still to visit stay valid.
    for (int index = lstDesignWords->count() - 1; index >= 0; --index) {
        if (!lstDesignWords->item(index)->isSelected())
            continue;
        delete lstDesignWords->takeItem(index);
        Grid->DesignWords.Delete(index);
    }
    Changed = true;
    DesignWordsChanged();
}

bool TMain::lstDesignWordsKeyDown(QKeyEvent* Key)
{
    if (Key->key() != Qt::Key_Delete || lstDesignWords->selectedItems().isEmpty())
        return false;
    cmdDeleteWordsClick();
    return true;
}

void TMain::cmdClearAllWordsClick()
{
    if (Warn(QStringLiteral("Are you sure you want to clear all words from the words list?"),
             Dialogs::MessageButtons::YesNo)
        != Dialogs::MessageAnswer::Yes)
        return;
    lstDesignWords->clear();
    Grid->DesignWords.Clear();
    Changed = true;
    DesignWordsChanged();
}

// ---- Language ------------------------------------------------------------------

void TMain::CreateLanguageMenu()
{
    mnuLanguage = new QMenu(QStringLiteral("&Language"), mnuPuzzle);
    mnuLanguage->setObjectName(QStringLiteral("mnuLanguage"));
    mnuLanguage->menuAction()->setStatusTip(QStringLiteral(
        "Sets the language of the words: its alphabet, its capitals and the letters that fill the grid"));
    auto* choices = new QActionGroup(mnuLanguage);
    const auto addChoice = [&](const QString& caption, const QString& code, const QString& statusText) {
        QAction* item = mnuLanguage->addAction(caption);
        item->setObjectName(QStringLiteral("mnuLanguage_") + (code.isEmpty() ? QStringLiteral("auto") : code));
        item->setStatusTip(statusText);
        item->setCheckable(true);
        item->setActionGroup(choices);
        item->setData(code);
        connect(item, &QAction::triggered, this, [this, code] { mnuLanguageClick(code); });
    };
    addChoice(QStringLiteral("&Automatic"), QString(), QStringLiteral("Lets the words' letters choose the language"));
    mnuLanguage->addSeparator();
    for (const LanguageProfile& profile : Languages::All())
        addChoice(profile.Name(), profile.Code(), QStringLiteral("Writes the words in %1").arg(profile.Name()));
    mnuPuzzle->insertMenu(mnuHiddenMessage, mnuLanguage);
}

void TMain::mnuLanguageClick(const QString& Code)
{
    Grid->LanguageChosen = !Code.isEmpty();
    if (Grid->LanguageChosen)
        Grid->Language = Code;
    Changed = true;
    DesignWordsChanged();
}

// ---- Title ---------------------------------------------------------------------

void TMain::txtDesignPuzzleTitleExit()
{
    const QString title = Grid->Profile().Capitals(txtDesignPuzzleTitle->text());
    if (title == Grid->Title)
        return;
    if (!ValidateString(title, true, true)) {
        txtDesignPuzzleTitle->setText(Grid->Title);
        return;
    }
    Grid->Title = title;
    Changed = true;
}

bool TMain::txtDesignPuzzleTitleKeyPress(QKeyEvent* Key)
{
    if (IsEnter(Key)) {
        txtDesignPuzzleTitleExit();
        return true;
    }
    return TypeInCapitals(txtDesignPuzzleTitle, Key, Grid->Profile());
}

void TMain::mnuSetPuzzleTitleClick()
{
    const std::optional<QString> answer =
        DialogBoxes->Input(QStringLiteral("Set Puzzle Title"), QStringLiteral("Please set the puzzle title."),
                           Grid->Profile().Capitals(txtDesignPuzzleTitle->text()));
    if (!answer || *answer == Grid->Title)
        return;
    const QString title = Grid->Profile().Capitals(*answer);
    if (!ValidateString(title, true, true))
        return;
    txtDesignPuzzleTitle->setText(title);
    Grid->Title = title;
    Changed = true;
}

void TMain::mnuHiddenMessageClick()
{
    const std::optional<QString> answer =
        DialogBoxes->Input(QStringLiteral("Hidden Message"),
                           QStringLiteral("Please set the message the letters no word uses spell (empty removes it)."),
                           Grid->Extras.Message);
    if (!answer || *answer == Grid->Extras.Message)
        return;
    if (const QString refusal = HiddenMessage::CheckText(*answer); !refusal.isEmpty()) {
        Warn(refusal);
        return;
    }
    Grid->Extras.Message = *answer;
    Changed = true;
}

void TMain::mnuWordListClick(const QString& Name)
{
    WordListFile::ForEachLine(ReadyWordLists::Bytes(Name).value_or(QByteArray()),
                              [this](QByteArrayView Line) { AddWord(QString::fromUtf8(Line), false); });
}

void TMain::mnuShapeClick(const QString& Name)
{
    const std::optional<CellBlock<std::uint8_t>> shape = BuiltInShapes::Mask(Name, Grid->GridWidth, Grid->GridHeight);
    if (!shape || Grid->Dragging)
        return;
    Grid->SaveMask();
    Grid->FillMask(1);
    for (int col = 0; col < Grid->GridWidth; ++col) {
        for (int row = 0; row < Grid->GridHeight; ++row)
            Grid->CellMask[col][row] = (*shape)[col][row];
    }
    Grid->Redraw();
    Changed = true;
}

void TMain::mnuDifficultyClick(int Level)
{
    Grid->Extras.Level = Level;
    Grid->AllowedDirections = DifficultyLevel::Directions(Level);
    UpdateDirectionControls();
    Changed = true;
}

// ---- Directions ----------------------------------------------------------------

void TMain::ckDirectionClick(Direction D)
{
    if (UpdatingDirections)
        return;
    const auto bit = static_cast<std::uint8_t>(1U << DirectionIndex(D));
    if (DirectionCheckBox(D)->isChecked())
        Grid->AllowedDirections |= bit;
    else
        Grid->AllowedDirections &= static_cast<std::uint8_t>(~bit);
    UpdateDirectionControls();
    Changed = true;
}

void TMain::mnuDirectionClick(Direction D)
{
    Grid->AllowedDirections ^= static_cast<std::uint8_t>(1U << DirectionIndex(D));
    UpdateDirectionControls();
    Changed = true;
}

void TMain::UpdateDirectionControls()
{
    UpdatingDirections = true;
    for (int d = 0; d < DirectionCount; ++d) {
        const Direction direction = DirectionFromIndex(d);
        const bool allowed = (Grid->AllowedDirections >> d) & 1U;
        DirectionMenuItem(direction)->setChecked(allowed);
        DirectionCheckBox(direction)->setChecked(allowed);
    }
    UpdatingDirections = false;
}

// ---- View switches -------------------------------------------------------------
// They change what the grid shows, not the puzzle, so Changed stays as it is.

void TMain::ckLettersClick()
{
    if (UpdatingOptions)
        return;
    Settings->ShowLetters = ckLetters->isChecked();
    Grid->ShowLetters = Settings->ShowLetters;
    Grid->Redraw();
}

void TMain::ckSolutionClick()
{
    if (UpdatingOptions)
        return;
    Settings->ShowSolution = ckSolution->isChecked();
    // Both marks follow the box, whatever SolutionLetters and SolutionLines say.
    Grid->ShowSolution(Settings->ShowSolution, Settings->ShowSolution);
    Grid->Redraw();
}
