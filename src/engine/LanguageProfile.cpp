#include "LanguageProfile.h"

#include "AccentFolding.h"
#include "Graphemes.h"
#include "WordRules.h"

#include <algorithm>

LanguageProfile::LanguageProfile(Definition definition) : Def(std::move(definition))
{
    for (const QChar letter : Def.Alphabet)
        AlphabetLetters.append(QString(letter));
}

bool LanguageProfile::Holds(const QString& Letter) const
{
    if (Letter.isEmpty())
        return false;
    if (IsGeneric())
        return QChar::isLetter(Letter.toUcs4().front());
    return AlphabetLetters.contains(Letter);
}

QString LanguageProfile::Cased(const QString& Text) const
{
    if (Def.Case == Casing::English)
        return Text.toUpper().normalized(QString::NormalizationForm_C);
    QString text = Text;
    if (Def.Case == Casing::Turkish) {
        for (QChar& c : text) {
            if (c == u'i')
                c = u'İ';
            else if (c == u'ı')
                c = u'I';
        }
    }
    // Compatibility forms first (the ligature ﬁ, full-width Ａ, Arabic
    // presentation forms), so that each becomes the letters it stands for.
    QString upper = text.normalized(QString::NormalizationForm_KC).toUpper();
    if (Def.Case == Casing::Greek) {
        upper = upper.normalized(QString::NormalizationForm_D);
        upper.remove(QChar(0x0301)); // the tonos, as the decomposition writes it
    }
    return upper.normalized(QString::NormalizationForm_C);
}

QString LanguageProfile::FoldedLetter(const QString& Letter) const
{
    const bool character =
        Letter.size() == 1 && (Letter.front().isDigit() || WordRules::IsStrippedCharacter(Letter.front()));
    if (character || Holds(Letter))
        return Letter;
    const auto fold =
        std::find_if(Def.Folds.cbegin(), Def.Folds.cend(), [&](const auto& entry) { return entry.first == Letter; });
    if (fold != Def.Folds.cend())
        return fold->second;
    // The letter without its marks, or spelled out in letters of the alphabet
    // (Æ as AE), where that gives letters the language holds.
    const QString folded = AccentFolding::Fold(Letter);
    const QStringList parts = Graphemes::Split(folded);
    const bool held = !parts.isEmpty()
                      && std::all_of(parts.cbegin(), parts.cend(), [this](const QString& part) { return Holds(part); });
    if (held)
        return folded;
    // What cannot be folded is left for the word rules to refuse.
    return Letter;
}

QString LanguageProfile::Capitals(const QString& Text) const
{
    if (Def.Case == Casing::English)
        return WordRules::ToCapitals(AccentFolding::Fold(Text));
    const QString cased = Cased(Text);
    if (IsGeneric())
        return cased;
    QString result;
    result.reserve(cased.size());
    for (const QString& letter : Graphemes::Split(cased))
        result += FoldedLetter(letter);
    return result;
}
