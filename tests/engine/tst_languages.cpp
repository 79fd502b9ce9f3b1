#include "GridFixture.h"
#include "Languages.h"
#include "WordRules.h"

#include <QFile>
#include <QTest>

// Language profiles: how each writes its capitals and folds its marks, how a
// list's letters choose its language, how its letters fill a grid, and how
// puzzles of other alphabets are saved and read.
class TestLanguages : public QObject
{
    Q_OBJECT

private:
    static QStringList Fixture(const QString& code)
    {
        QFile file(QStringLiteral(LEXIGROVE_TEST_DATA "/words/%1.txt").arg(code));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // A placed puzzle of Words (in the capitals of Code) on a Size x Size grid.
    static std::unique_ptr<TWSGrid> Placed(const QString& code, const QStringList& words, int size, std::uint32_t seed)
    {
        auto grid = MakeGrid(size, size);
        grid->Language = code;
        for (const QString& word : words)
            grid->DesignWords.Add(grid->Profile().Capitals(word));
        grid->Random.SetFixedSeed(seed);
        if (!grid->PlaceWords())
            return nullptr;
        return grid;
    }

private slots:
    void capitals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("capitals");
        QTest::newRow("German ß") << "de"
                                  << "straße"
                                  << "STRASSE";
        QTest::newRow("German capital ẞ") << "de"
                                          << "GROẞ"
                                          << "GROSS";
        QTest::newRow("German keeps Ü") << "de"
                                        << "müller"
                                        << "MÜLLER";
        QTest::newRow("Turkish dotted İ") << "tr"
                                          << "İstanbul"
                                          << "İSTANBUL";
        QTest::newRow("Turkish i") << "tr"
                                   << "istanbul"
                                   << "İSTANBUL";
        QTest::newRow("Turkish dotless ı") << "tr"
                                           << "ılık"
                                           << "ILIK";
        QTest::newRow("English folds İ") << "en"
                                         << "İstanbul"
                                         << "ISTANBUL";
        QTest::newRow("Greek tonos") << "el"
                                     << "ΆΓΓΕΛΟΣ"
                                     << "ΑΓΓΕΛΟΣ";
        QTest::newRow("Greek final sigma") << "el"
                                           << "άγγελος"
                                           << "ΑΓΓΕΛΟΣ";
        QTest::newRow("Greek dialytika") << "el"
                                         << "προϊόν"
                                         << "ΠΡΟΙΟΝ";
        QTest::newRow("Russian Ё") << "ru"
                                   << "ПЕЧЁНКА"
                                   << "ПЕЧЕНКА";
        QTest::newRow("Russian keeps Й") << "ru"
                                         << "йогурт"
                                         << "ЙОГУРТ";
        QTest::newRow("Ukrainian keeps Ї") << "uk"
                                           << "їжак"
                                           << "ЇЖАК";
        QTest::newRow("Spanish decomposed é") << "es"
                                              << "cafe\u0301"
                                              << "CAFE";
        QTest::newRow("Spanish keeps Ñ") << "es"
                                         << "niño"
                                         << "NIÑO";
        QTest::newRow("Spanish decomposed ñ") << "es"
                                              << "nin\u0303o"
                                              << "NIÑO";
        QTest::newRow("Spanish folds Ü") << "es"
                                         << "pingüino"
                                         << "PINGUINO";
        QTest::newRow("French Ç and Œ") << "fr"
                                        << "garçon œuvre"
                                        << "GARCON OEUVRE";
        QTest::newRow("Polish") << "pl"
                                << "łódź"
                                << "ŁÓDŹ";
        QTest::newRow("Danish") << "da"
                                << "ærø"
                                << "ÆRØ";
        QTest::newRow("Hebrew points dropped") << "he"
                                               << "שָׁלוֹם"
                                               << "שלום";
        QTest::newRow("Hebrew final forms kept") << "he"
                                                 << "מים"
                                                 << "מים";
        QTest::newRow("Arabic hamza seat") << "ar"
                                           << "أسد"
                                           << "اسد";
        QTest::newRow("Arabic presentation form") << "ar"
                                                  << "\uFEE1"
                                                  << "م";
        QTest::newRow("generic keeps marks") << "und"
                                             << "x\u0301y"
                                             << "X\u0301Y";
        QTest::newRow("generic Armenian") << "und"
                                          << "բարի"
                                          << "ԲԱՐԻ";
        QTest::newRow("English as always") << "en"
                                           << "jalapeño ﬁx"
                                           << "JALAPENO FIX";
    }

    void capitals()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(QString, capitals);
        QCOMPARE(Languages::Find(code).Capitals(text), capitals);
    }

    // A word as its list wrote it keeps its marks, in the language's capitals:
    // Greek capitals go without tonos but keep the dialytika.
    void writtenCapitals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("Greek") << "el"
                               << "προϊόν άγγελος"
                               << "ΠΡΟΪΟΝ ΑΓΓΕΛΟΣ";
        QTest::newRow("Turkish") << "tr"
                                 << "istanbul"
                                 << "İSTANBUL";
        QTest::newRow("Spanish") << "es"
                                 << "canción"
                                 << "CANCIÓN";
        QTest::newRow("English") << "en"
                                 << "café"
                                 << "CAFÉ";
    }

    void writtenCapitals()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(Languages::Find(code).Cased(text), written);
    }

    void choose_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("code");
        QTest::newRow("A-Z") << QStringList{"cat", "DOG"} << "en";
        QTest::newRow("accents that fold") << QStringList{"café", "naïve"} << "en";
        QTest::newRow("Ñ") << QStringList{"casa", "niño"} << "es";
        QTest::newRow("Ü") << QStringList{"Müller"} << "de";
        QTest::newRow("ß") << QStringList{"straße"} << "de";
        QTest::newRow("Å Ä") << QStringList{"åsna", "äpple"} << "sv";
        QTest::newRow("Æ Ø Å") << QStringList{"ærø", "å"} << "da";
        QTest::newRow("Ł") << QStringList{"łódź"} << "pl";
        QTest::newRow("Ş Ğ") << QStringList{"güneş", "dağ"} << "tr";
        QTest::newRow("Cyrillic") << QStringList{"печёнка", "кот"} << "ru";
        QTest::newRow("Ukrainian letters") << QStringList{"кіт", "їжак"} << "uk";
        QTest::newRow("Greek") << QStringList{"άγγελος"} << "el";
        QTest::newRow("Hebrew") << QStringList{"שלום"} << "he";
        QTest::newRow("Arabic") << QStringList{"مرحبا"} << "ar";
        QTest::newRow("other scripts") << QStringList{"日本", "ひらがな"} << "und";
        QTest::newRow("most letters decide") << QStringList{"кот", "собака", "cat"} << "ru";
    }

    void choose()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, code);
        QCOMPARE(Languages::Choose(words).Code(), code);
    }

    // A Cyrillic А among Latin letters looks the same and can never be found.
    void foreignLetters()
    {
        const auto foreign = Languages::FindForeignLetter(QStringLiteral("PIZZ\u0410"), QChar::Script_Latin);
        QVERIFY(foreign);
        QCOMPARE(foreign->Letter, QStringLiteral("\u0410"));
        QCOMPARE(Languages::ScriptName(foreign->Script), QStringLiteral("Cyrillic"));
        QVERIFY(!Languages::FindForeignLetter(QStringLiteral("PIZZA 2-GO!"), QChar::Script_Latin));
        QVERIFY(!Languages::FindForeignLetter(QStringLiteral("ひらがなカタカナ漢字"), QChar::Script_Han));
    }

    // Letters are counted, not characters: a letter with its marks is one.
    void rulesCountLetters()
    {
        const LanguageProfile& generic = Languages::Generic();
        const QString marked = QString(QStringLiteral("X\u0301")).repeated(WordRules::MaxLength);
        QCOMPARE(WordRules::CheckText(marked, false, WordRules::MaxLength, generic).Result,
                 WordRules::Verdict::Acceptable);
        QCOMPARE(WordRules::CheckText(marked + "X", false, WordRules::MaxLength, generic).Result,
                 WordRules::Verdict::BadLength);
        const WordRules::Check latin =
            WordRules::CheckText("КОТ CAT", false, WordRules::MaxLength, Languages::Find("ru"));
        QCOMPARE(latin.Result, WordRules::Verdict::InvalidCharacter);
        QCOMPARE(latin.Offending, QStringLiteral("C"));
        QVERIFY(WordRules::RefusalText(latin, "КОТ CAT", WordRules::MaxLength, Languages::Find("ru"))
                    .contains("Only letters of the Russian alphabet (АБВ"));
    }

    void dictionaries_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : {"es", "de", "fr", "it", "pt", "pl", "uk", "bg", "ru", "el", "tr", "he", "ar"})
            QTest::newRow(code) << QString(code);
    }

    // Words from Debian's dictionaries (and common words of the languages it
    // has none for) pass their language's rules, are placed as written, and
    // the puzzle saves in UTF-8 and reads back the same.
    void dictionaries()
    {
        QFETCH(QString, code);
        const QStringList words = Fixture(code);
        QVERIFY(!words.isEmpty());
        const LanguageProfile& profile = Languages::Find(code);
        WordList list;
        for (const QString& word : words) {
            const QString capitals = profile.Capitals(word);
            const WordRules::Check check = WordRules::CheckNewWord(list, capitals, WordRules::MaxLength, profile);
            QVERIFY2(check.Result == WordRules::Verdict::Acceptable, qPrintable(word + " " + check.Offending));
            list.Add(capitals);
        }
        const auto grid = Placed(code, words, 25, 11);
        QVERIFY(grid);
        VerifyPlacedPuzzle(*grid);
        const QByteArray saved = grid->SaveBytes(TWSGrid::PuzzleSignature);
        QVERIFY(saved.startsWith("Lexigrove\r\n 2.00000000000000E+0000\r\n" + code.toLatin1() + "\r\n"));
        auto reloaded = MakeGrid(5, 5);
        QVERIFY(reloaded->LoadFromBytes(saved, TWSGrid::PuzzleSignature));
        QCOMPARE(reloaded->Language, code);
        QVERIFY(reloaded->Alphabet == grid->Alphabet);
        QCOMPARE(reloaded->PlacedWords.Items(), grid->PlacedWords.Items());
        for (int col = 0; col < grid->GridWidth; ++col) {
            for (int row = 0; row < grid->GridHeight; ++row)
                QCOMPARE(reloaded->Letters[col][row], grid->Letters[col][row]);
        }
        QCOMPARE(reloaded->SaveBytes(TWSGrid::PuzzleSignature), saved);
    }

    void fillFrequencies_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<double>("share"); // of the letters of the language's texts
        QTest::newRow("Spanish Ñ") << "es"
                                   << "NIÑO"
                                   << "Ñ" << 0.0031;
        QTest::newRow("Polish Ł") << "pl"
                                  << "ŁÓDŹ"
                                  << "Ł" << 0.0211;
        QTest::newRow("German Ü") << "de"
                                  << "MÜLLER"
                                  << "Ü" << 0.0100;
        QTest::newRow("Turkish Ş") << "tr"
                                   << "GÜNEŞ"
                                   << "Ş" << 0.0178;
        QTest::newRow("Russian Ы") << "ru"
                                   << "МЫШЬ"
                                   << "Ы" << 0.0190;
        QTest::newRow("Greek Ω") << "el"
                                 << "ΩΚΕΑΝΟΣ"
                                 << "Ω" << 0.0180;
        QTest::newRow("Hebrew ץ") << "he"
                                  << "ארץ"
                                  << "ץ" << 0.0020;
        QTest::newRow("Spanish A") << "es"
                                   << "NIÑO"
                                   << "A" << 0.1202;
    }

    // A kept letter is not a giveaway: it fills the cells no word covers about
    // as often as the language writes it, over many puzzles.
    void fillFrequencies()
    {
        QFETCH(QString, code);
        QFETCH(QString, word);
        QFETCH(QString, letter);
        QFETCH(double, share);
        int filled = 0;
        int found = 0;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            const auto grid = Placed(code, {word}, 50, seed);
            QVERIFY(grid);
            grid->SetHighlight(HighlightMode::AllWords);
            const char code = grid->Alphabet.Code(letter);
            for (int col = 0; col < 50; ++col) {
                for (int row = 0; row < 50; ++row) {
                    if (grid->HighlightLayer[col][row])
                        continue;
                    ++filled;
                    found += grid->Letters[col][row] == code ? 1 : 0;
                }
            }
        }
        const double seen = double(found) / filled;
        QVERIFY2(seen > share * 0.75 && seen < share * 1.25, qPrintable(QString::number(seen)));
    }

    // The generic profile fills with the words' own letters, so none of them stands out.
    void genericFillTakesWordsLetters()
    {
        const auto grid = Placed("und", {"ԲԱՐԻ", "ԳԻՐՔ"}, 10, 3);
        QVERIFY(grid);
        for (int col = 0; col < 10; ++col) {
            for (int row = 0; row < 10; ++row)
                QVERIFY(QString("ԲԱՐԻԳՔ").contains(grid->ShownLetter(col, row)));
        }
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("language line not a code") << QByteArray("\r\nes\r\n") << QByteArray("\r\ne s\r\n");
        QTest::newRow("two letters as one") << QByteArray("\r\nÑ\r\n") << QByteArray("\r\nÑÑ\r\n");
        QTest::newRow("a letter listed twice") << QByteArray("\r\nÑ\r\n") << QByteArray("\r\nÑ Ñ\r\n");
        QTest::newRow("a cell letter not listed") << QByteArray(" Ñ ") << QByteArray(" Ж ");
        QTest::newRow("a cell too many") << QByteArray(" Ñ ") << QByteArray(" Ñ X ");
        QTest::newRow("not UTF-8") << QByteArray("NIÑO") << QByteArray("NI\xD1O");
    }

    // A damaged file of the UTF-8 version is refused, and the grid keeps its puzzle.
    void damagedFiles()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        const auto grid = Placed("es", {"NIÑO", "AÑO"}, 6, 5);
        QVERIFY(grid);
        QByteArray saved = grid->SaveBytes(TWSGrid::PuzzleSignature);
        QVERIFY(saved.contains(from));
        saved.replace(saved.indexOf(from), from.size(), to);
        const auto target = ExampleGrid();
        QVERIFY(!target->LoadFromBytes(saved, TWSGrid::PuzzleSignature));
        QCOMPARE(target->Language, QStringLiteral("en"));
        QCOMPARE(target->Title, QStringLiteral("ANIMALS"));
        QVERIFY(target->Alphabet.IsPlain());
    }

    // Text export writes UTF-8, its title underlined a dash a letter.
    void textExportInUtf8()
    {
        const auto grid = Placed("el", {"ΑΓΓΕΛΟΣ"}, 7, 2);
        QVERIFY(grid);
        grid->Title = QStringLiteral("ΖΩΑ");
        const QByteArray text = grid->TextExportBytes();
        QVERIFY(text.startsWith("ΖΩΑ\r\n---\r\n\r\n"));
        QVERIFY(text.endsWith("\r\nΑΓΓΕΛΟΣ\r\n"));
        QCOMPARE(QString::fromUtf8(text.split('\r').at(3)).trimmed().split(u' ').size(), 7);
    }
};

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
