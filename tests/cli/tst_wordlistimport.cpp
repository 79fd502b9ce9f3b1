#include "Languages.h"
#include "WordList.h"
#include "WordListImport.h"

#include <QTest>

// The command's reading of a word list: bytes in, words and a note for each
// line skipped or changed out.
class TestWordListImport : public QObject
{
    Q_OBJECT

private:
    // The notes as "line: text", after Words (added in that order) took the list.
    static QStringList Import(const QByteArray& list, WordListImport::ImportedList& words,
                              const LanguageChoice& language = LanguageChoice())
    {
        QStringList notes;
        for (const WordListImport::LineNote& note : WordListImport::AddWords(words, list, language).Shown)
            notes.append(QStringLiteral("%1: %2").arg(note.Line).arg(note.Text));
        return notes;
    }

private slots:
    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::newRow("CR LF") << QByteArray("cat\r\ndog\r\n\r\nowl\r\nDOG\r\n");
        QTest::newRow("LF") << QByteArray("cat\ndog\n\nowl\nDOG\n");
        QTest::newRow("CR") << QByteArray("cat\rdog\r\rowl\rDOG\r");
        QTest::newRow("mixed, no end on the last") << QByteArray("cat\r\ndog\n\rowl\nDOG");
    }

    // Every kind of line end ends a line; a blank line counts in the numbers but
    // gets no note.
    void lineEnds()
    {
        QFETCH(QByteArray, list);
        WordListImport::ImportedList words;
        QCOMPARE(Import(list, words), QStringList{"5: skipped \"DOG\": already in the list."});
        QCOMPARE(words.Words.Items(), (QStringList{"CAT", "DOG", "OWL"}));
    }

    void accents_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("written"); // for the worksheet's list
        QTest::newRow("É, UTF-8") << QByteArray("CAF\xC3\x89") << "CAFE"
                                  << "1: CAFÉ placed as CAFE"
                                  << "CAFÉ";
        QTest::newRow("é, Latin-1") << QByteArray("caf\xE9") << "CAFE"
                                    << "1: café placed as CAFE"
                                    << "CAFÉ";
        QTest::newRow("Ü") << QByteArray("M\xC3\x9CLLER") << "MULLER"
                           << "1: MÜLLER placed as MULLER"
                           << "MÜLLER";
        QTest::newRow("ñ") << QByteArray("ni\xC3\xB1o") << "NINO"
                           << "1: niño placed as NINO"
                           << "NIÑO";
        QTest::newRow("Ç") << QByteArray("GAR\xC3\x87ON") << "GARCON"
                           << "1: GARÇON placed as GARCON"
                           << "GARÇON";
        QTest::newRow("ß") << QByteArray("stra\xC3\x9F"
                                         "e")
                           << "STRASSE"
                           << "1: straße placed as STRASSE"
                           << "STRASSE";
        QTest::newRow("Æ") << QByteArray("\xC3\x86SIR") << "AESIR"
                           << "1: ÆSIR placed as AESIR"
                           << "ÆSIR";
        QTest::newRow("Ø, Latin-1") << QByteArray("\xD8RESUND") << "ORESUND"
                                    << "1: ØRESUND placed as ORESUND"
                                    << "ØRESUND";
        QTest::newRow("Å") << QByteArray("\xC3\x85LAND") << "ALAND"
                           << "1: ÅLAND placed as ALAND"
                           << "ÅLAND";
        QTest::newRow("Œ") << QByteArray("\xC5\x92UVRE") << "OEUVRE"
                           << "1: ŒUVRE placed as OEUVRE"
                           << "ŒUVRE";
        QTest::newRow("Ł") << QByteArray("\xC5\x81\xC3\x93\x44\xC5\xB9") << "LODZ"
                           << "1: ŁÓDŹ placed as LODZ"
                           << "ŁÓDŹ";
        QTest::newRow("ligature ﬁ") << QByteArray("\xEF\xAC\x81sh") << "FISH"
                                    << "1: ﬁsh placed as FISH"
                                    << "FISH";
        QTest::newRow("full-width") << QByteArray("\xEF\xBC\xA1\xEF\xBC\xA2") << "AB"
                                    << "1: ＡＢ placed as AB"
                                    << "ＡＢ";
        QTest::newRow("decomposed é") << QByteArray("cafe\xCC\x81") << "CAFE"
                                      << "1: cafe\u0301 placed as CAFE"
                                      << "CAFÉ";
        QTest::newRow("BOM before the first line") << QByteArray("\xEF\xBB\xBF"
                                                                 "cat")
                                                   << "CAT" << QString() << "CAT";
        QTest::newRow("plain letters") << QByteArray("Horse") << "HORSE" << QString() << "HORSE";
    }

    // Read as English (--fold-accents), letters with accents become A-Z, in
    // UTF-8 or Latin-1, and the note names the change; the word keeps its own
    // spelling in capitals beside it.
    void accents()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, word);
        QFETCH(QString, note);
        QFETCH(QString, written);
        WordListImport::ImportedList words;
        QCOMPARE(Import(line + "\r\n", words, LanguageChoice(Languages::EnglishCode)),
                 note.isEmpty() ? QStringList{} : QStringList{note});
        QCOMPARE(words.Words.Items(), QStringList{word});
        QCOMPARE(words.Written.value(word), written);
    }

    // Marks piled on a letter beyond what a word of the rules' length could
    // carry leave the grid's form as the written one.
    void pileOfMarksIsNotWritten()
    {
        WordListImport::ImportedList words;
        Import("ca" + QByteArray("\xCC\x81").repeated(40) + "t\n", words);
        QCOMPARE(words.Words.Items(), QStringList{"CAT"});
        QCOMPARE(words.Written.value("CAT"), QStringLiteral("CAT"));
    }

    // Each line is UTF-8 or Latin-1 on its own: a list pasted together from two
    // editors reads whole.
    void encodingPerLine()
    {
        WordListImport::ImportedList words;
        QCOMPARE(Import("caf\xC3\xA9\nna\xEFve\n", words),
                 (QStringList{"1: café placed as CAFE", "2: naïve placed as NAIVE"}));
    }

    void skips_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("note");
        const QString letters = " is not allowed (words hold only A-Z, 0-9, spaces, '-' and '!').";
        QTest::newRow("apostrophe") << QByteArray("DON'T") << "skipped \"DON'T\": \"'\"" + letters;
        QTest::newRow("typographic apostrophe")
            << QByteArray("don\xE2\x80\x99t") << "skipped \"don’t\": \"’\"" + letters;
        QTest::newRow("not a Latin letter")
            << QByteArray("\xCE\xB1\xCE\xB2") << "skipped \"αβ\": its 'α' is Greek, and the list is Latin.";
        QTest::newRow("33 letters") << QByteArray(33, 'a')
                                    << "skipped \"" + QString(33, 'a') + "\": longer than 32 characters.";
        QTest::newRow("long line shown cut")
            << QByteArray(60, 'b') << "skipped \"" + QString(40, 'b') + "…\": longer than 32 characters.";
        QTest::newRow("duplicate") << QByteArray("Cat") << "skipped \"Cat\": already in the list.";
        QTest::newRow("duplicate once folded") << QByteArray("c\xC3\xA0t") << "skipped \"càt\": already in the list.";
        QTest::newRow("no letters") << QByteArray(" -!") << "skipped \" -!\": no letter or digit.";
        QTest::newRow("tab shown as \\t") << QByteArray("TAB\t") << "skipped \"TAB\\t\": \"\\t\"" + letters;
        QTest::newRow("escape shown") << QByteArray("\x1B[2Jowl") << "skipped \"\\033[2Jowl\": \"\\033\"" + letters;
        QTest::newRow("C1 control of Latin-1 shown as its UTF-8")
            << QByteArray("\x9Bowl") << "skipped \"\\302\\233owl\": \"\\302\\233\"" + letters;
        QTest::newRow("right-to-left override shown")
            << QByteArray("\xE2\x80\xAEowl") << "skipped \"\\342\\200\\256owl\": \"\\342\\200\\256\"" + letters;
    }

    // A line the rules refuse is named with its number, its text and the reason;
    // the words around it are added.
    void skips()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, note);
        WordListImport::ImportedList words;
        QCOMPARE(Import("cat\n" + line + "\ndog\n", words), QStringList{"2: " + note});
        QCOMPARE(words.Words.Items(), (QStringList{"CAT", "DOG"}));
    }

    void blankLinesPassSilently()
    {
        WordListImport::ImportedList words;
        QCOMPARE(Import("\n   \n\t\n \t \nowl\n", words), QStringList{});
        QCOMPARE(words.Words.Items(), QStringList{"OWL"});
    }

    // Notes are counted for every line, but kept for the first hundred only.
    void notesKeptForTheFirstHundredLines()
    {
        QByteArray list;
        for (int i = 0; i < 250; ++i)
            list += "x'" + QByteArray::number(i) + "\n";
        WordListImport::ImportedList words;
        const WordListImport::Notes notes = WordListImport::AddWords(words, list);
        QCOMPARE(notes.Count, 250);
        QCOMPARE(notes.Shown.size(), 100);
        QCOMPARE(notes.Shown.constLast().Line, 100);
    }

    // The 101st word and every one after it are named: the list holds 100.
    void beyondTheHundredthWord()
    {
        QByteArray list;
        for (int i = 1; i <= 102; ++i)
            list += "W" + QByteArray::number(i) + "\n";
        WordListImport::ImportedList words;
        QCOMPARE(Import(list + "\n", words), (QStringList{"101: skipped \"W101\": the list already holds 100 words.",
                                                          "102: skipped \"W102\": the list already holds 100 words."}));
        QCOMPARE(words.Words.Count(), 100);
    }
};

QTEST_GUILESS_MAIN(TestWordListImport)
#include "tst_wordlistimport.moc"
