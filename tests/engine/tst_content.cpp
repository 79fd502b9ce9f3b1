#include "GridFixture.h"

#include "BuiltInShapes.h"
#include "DifficultyLevel.h"
#include "HiddenMessage.h"
#include "PuzzleGame.h"
#include "ReadyWordLists.h"
#include "WordList.h"
#include "WordListFile.h"
#include "WordRules.h"

#include <QTest>

#include <vector>

namespace {

// How many 4-connected regions the set cells of the Width x Height block form.
int Regions(const CellBlock<std::uint8_t>& Mask, int Width, int Height)
{
    CellBlock<std::uint8_t> seen{};
    int regions = 0;
    for (int col = 0; col < Width; ++col) {
        for (int row = 0; row < Height; ++row) {
            if (!Mask[col][row] || seen[col][row])
                continue;
            ++regions;
            std::vector<QPoint> stack{{col, row}};
            seen[col][row] = 1;
            while (!stack.empty()) {
                const QPoint cell = stack.back();
                stack.pop_back();
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = cell + step;
                    if (next.x() >= 0 && next.x() < Width && next.y() >= 0 && next.y() < Height
                        && Mask[next.x()][next.y()] && !seen[next.x()][next.y()]) {
                        seen[next.x()][next.y()] = 1;
                        stack.push_back(next);
                    }
                }
            }
        }
    }
    return regions;
}

} // namespace

class TestContent : public QObject
{
    Q_OBJECT

private slots:
    void readyListsFollowTheWordRules()
    {
        const QList<ReadyWordLists::Entry> lists = ReadyWordLists::All();
        const auto english = std::count_if(lists.cbegin(), lists.cend(),
                                           [](const ReadyWordLists::Entry& list) { return list.Language == "en"; });
        QVERIFY2(english >= 40, qPrintable(QString::number(english)));
        for (const ReadyWordLists::Entry& list : lists) {
            const std::optional<QByteArray> bytes = ReadyWordLists::Bytes(list.Name);
            QVERIFY2(bytes, qPrintable(list.Name));
            WordList words;
            WordListFile::ForEachLine(*bytes, [&](QByteArrayView line) {
                const QString word = WordRules::ToCapitals(QString::fromUtf8(line));
                const WordRules::Check check = WordRules::CheckNewWord(words, word);
                QVERIFY2(check.Result == WordRules::Verdict::Acceptable,
                         qPrintable(list.Name + ": " + WordRules::RefusalText(check, word)));
                words.Add(word);
            });
            QVERIFY2(words.Count() >= 20 && words.Count() <= 40, qPrintable(list.Name));
            QCOMPARE(list.WordCount, words.Count());
        }
        QVERIFY(!ReadyWordLists::Bytes("no-such-list"));
        QCOMPARE(ReadyWordLists::TitleOf("sea-life"), QStringLiteral("SEA LIFE"));
    }

    void shapesAreOneRegion_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QVERIFY(BuiltInShapes::Names().size() >= 16);
        for (const QString& name : BuiltInShapes::Names()) {
            for (const int size : {10, 15, 25, 50})
                QTest::addRow("%s %d", qPrintable(name), size) << name << size;
        }
        QTest::addRow("heart 12 x 20") << "heart" << -1;
    }

    void shapesAreOneRegion()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        const int width = size > 0 ? size : 12;
        const int height = size > 0 ? size : 20;
        const std::optional<CellBlock<std::uint8_t>> mask = BuiltInShapes::Mask(name, width, height);
        QVERIFY(mask);
        QCOMPARE(Regions(*mask, width, height), 1);
        int set = 0;
        bool mirrored = true;
        for (int col = 0; col < MaxGridSize; ++col) {
            for (int row = 0; row < MaxGridSize; ++row) {
                const bool inside = col < width && row < height;
                QVERIFY(inside || !(*mask)[col][row]);
                set += (*mask)[col][row];
                mirrored = mirrored && (!inside || (*mask)[col][row] == (*mask)[width - 1 - col][row]);
            }
        }
        // Neither a speck nor the whole square.
        QVERIFY2(set >= width * height / 4 && set < width * height, qPrintable(QString::number(set)));
        if (BuiltInShapes::IsSymmetric(name))
            QVERIFY(mirrored);
        QVERIFY(!BuiltInShapes::Mask("no-such-shape", width, height));
    }

    void levels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("directions");
        QTest::addColumn<bool>("unique");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("1") << 1 << 0x14 << false << "Words run across and down.";
        QTest::newRow("2") << 2 << 0x1E << false
                           << "Words run across, down, diagonally down to the right and diagonally up to the right.";
        QTest::newRow("3") << 3 << 0xFF << false << "Words run in all eight directions, forwards and backwards.";
        QTest::newRow("4") << 4 << 0xFF << true << "Words run in all eight directions, forwards and backwards.";
    }

    void levels()
    {
        QFETCH(int, level);
        QFETCH(int, directions);
        QFETCH(bool, unique);
        QFETCH(QString, sentence);
        QCOMPARE(int(DifficultyLevel::Directions(level)), directions);
        QCOMPARE(DifficultyLevel::Unique(level), unique);
        QCOMPARE(DifficultyLevel::WordLetterFill(level), unique);
        QCOMPARE(DirectionsSentence(DifficultyLevel::Directions(level)), sentence);
    }

    // Half the filler drawn from the words' letters makes a word's letter common.
    void wordLetterFill()
    {
        int counts[2] = {0, 0};
        for (const bool fromWords : {false, true}) {
            auto grid = MakeGrid(20, 20, {"ZZZZZ"});
            grid->Random.SetFixedSeed(11);
            QVERIFY(grid->PlaceWords(PlacementOptions{PlacementStrategy::Random, false, fromWords}));
            VerifyPlacedPuzzle(*grid);
            for (int col = 0; col < 20; ++col) {
                for (int row = 0; row < 20; ++row)
                    counts[fromWords] += grid->Letters[col][row] == 'Z';
            }
        }
        // 5 placed Z and about 395 / 26 filler ones, against about half of 395 more.
        QVERIFY2(counts[0] < 40, qPrintable(QString::number(counts[0])));
        QVERIFY2(counts[1] > 150, qPrintable(QString::number(counts[1])));
    }

    // The leftover letters spell the message exactly, for many seeds and sizes.
    void messageSpelledByTheLeftoverLetters_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("message");
        QTest::newRow("10x10") << 10 << "pets"
                               << "Good luck!";
        QTest::newRow("12x12, 20 letters") << 12 << "animals"
                                           << "Well done, you are a star";
        QTest::newRow("14x14, 37 letters") << 14 << "fruit"
                                           << "The world is big and full of wonderful places";
        QTest::newRow("a secret word too") << 10 << "fruit"
                                           << "Secret fruit";
    }

    void messageSpelledByTheLeftoverLetters()
    {
        QFETCH(int, size);
        QFETCH(QString, list);
        QFETCH(QString, message);
        // Words enough to cover the cells the message leaves, a tenth of their letters shared.
        const qsizetype toCover = size * size - HiddenMessage::Letters(message).size();
        QStringList chosen;
        qsizetype letters = 0;
        for (const QString& line : QString::fromUtf8(*ReadyWordLists::Bytes(list)).split('\n', Qt::SkipEmptyParts)) {
            if (letters < toCover * 11 / 10) {
                chosen.append(WordRules::ToCapitals(line));
                letters += TWSGrid::StripWord(line).size();
            }
        }
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            auto grid = MakeGrid(size, size, chosen);
            grid->Extras.Message = message;
            if (QTest::currentDataTag() == QLatin1String("a secret word too"))
                grid->Extras.SecretWords.Add("OWL");
            grid->Random.SetFixedSeed(seed);
            QVERIFY2(grid->PlaceWords(PlacementOptions{}), qPrintable(grid->MessageFailure));
            VerifyPlacedPuzzle(*grid);
            QVERIFY(HiddenMessage::Spelled(*grid));
            QCOMPARE(HiddenMessage::FreeCells(*grid).size(), HiddenMessage::Letters(message).size());
            for (const PlacedSecret& secret : grid->Extras.PlacedSecrets) {
                QVERIFY(!grid->PlacedWords.Contains(secret.Word));
                QVERIFY(ReadsAt(grid->CellMask, grid->Letters, secret.Word.toLatin1(), secret.Place.StartCol,
                                secret.Place.StartRow, secret.Place.Dir, size, size));
            }
        }
    }

    void messageThatCannotFit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("failure");
        QTest::newRow("too many cells free")
            << 20 << "Hi"
            << "The hidden message has 2 letters, but the words leave at least 389 cells free: use more or longer "
               "words, a smaller grid or a longer message.";
        QTest::newRow("too few cells free") << 5 << "A message far longer than the grid"
                                            << "The hidden message has 28 letters, but the words leave at most";
    }

    void messageThatCannotFit()
    {
        QFETCH(int, size);
        QFETCH(QString, message);
        QFETCH(QString, failure);
        auto grid = MakeGrid(size, size, {"CAT", "DOG", "HORSE"});
        grid->Extras.Message = message;
        const CellBlock<char> before = grid->Letters;
        QVERIFY(!grid->PlaceWords(PlacementOptions{}));
        QVERIFY2(grid->MessageFailure.startsWith(failure), qPrintable(grid->MessageFailure));
        QVERIFY(grid->Letters == before);
        QVERIFY(grid->PlacedWords.IsEmpty());
    }

    void messageCounts()
    {
        QCOMPARE(HiddenMessage::Letters("Well done, Zoë! 100%"), QByteArray("WELLDONEZOE100"));
        QCOMPARE(HiddenMessage::WordLengths("Well done, Zoë! 100%"), (QList<int>{4, 4, 3, 3}));
        QVERIFY(HiddenMessage::CheckText("two\nlines").size() > 0);
        QVERIFY(HiddenMessage::CheckText("!!!").size() > 0);
        QVERIFY(HiddenMessage::CheckText(QString(HiddenMessage::MaxLength + 1, 'A')).size() > 0);
        QVERIFY(HiddenMessage::CheckText("Well done").isEmpty());
    }

    // The level, message and secret words come back from the file; a puzzle
    // without them writes the file it always did, ending at the mode line.
    void fileKeepsTheExtras()
    {
        auto plain = MakeGrid(10, 10, {"CAT", "DOG"});
        plain->Random.SetFixedSeed(3);
        QVERIFY(plain->PlaceWords());
        const QByteArray plainBytes = plain->SaveBytes(TWSGrid::PuzzleSignature);
        QVERIFY(plainBytes.endsWith("\r\nDOG\r\n0\r\n"));

        auto grid =
            MakeGrid(8, 8, {"LION", "TIGER", "ELEPHANT", "GIRAFFE", "ZEBRA", "MONKEY", "KANGAROO", "KOALA", "PANDA"});
        grid->Extras = {2, "Farm fun", {}, {}};
        grid->Extras.SecretWords.Add("ICE CREAM!");
        grid->Random.SetFixedSeed(3);
        QVERIFY2(grid->PlaceWords(), qPrintable(grid->MessageFailure));
        const QByteArray bytes = grid->SaveBytes(TWSGrid::PuzzleSignature);
        QVERIFY(bytes.contains("\r\n0\r\nLevel: 2\r\nMessage: Farm fun\r\nSecret: ICE CREAM!\r\nSecret placed: "));
        auto loaded = MakeGrid(5, 5);
        QVERIFY(loaded->LoadFromBytes(bytes, TWSGrid::PuzzleSignature));
        QCOMPARE(loaded->Extras.Level, 2);
        QCOMPARE(loaded->Extras.Message, QString("Farm fun"));
        QCOMPARE(loaded->Extras.SecretWords.Items(), QStringList{"ICE CREAM!"});
        QCOMPARE(loaded->Extras.PlacedSecrets.size(), 1);
        QCOMPARE(CellSpan::Of(loaded->Extras.PlacedSecrets[0].Place),
                 CellSpan::Of(grid->Extras.PlacedSecrets[0].Place));
        QVERIFY(HiddenMessage::Spelled(*loaded));
        QCOMPARE(loaded->SaveBytes(TWSGrid::PuzzleSignature), bytes);

        // Loading a plain file drops what the last one had.
        QVERIFY(loaded->LoadFromBytes(plainBytes, TWSGrid::PuzzleSignature));
        QCOMPARE(loaded->Extras.Message, QString());
        QCOMPARE(loaded->SaveBytes(TWSGrid::PuzzleSignature), plainBytes);

        // Lines of tags it does not know are passed over; damaged known ones refuse the file.
        QVERIFY(loaded->LoadFromBytes(plainBytes + "Colour: blue\r\n", TWSGrid::PuzzleSignature));
        for (const QByteArray& damaged :
             {QByteArray("Level: 9"), QByteArray("Secret: <b>"), QByteArray("Secret placed: 0 0 60 0 2 CAT"),
              QByteArray("Secret placed: 0 0 2 0 2"), QByteArray("Message: !!!")})
            QVERIFY2(!loaded->LoadFromBytes(plainBytes + damaged + "\r\n", TWSGrid::PuzzleSignature),
                     damaged.constData());
    }

    // A secret word is found apart from the words to find, once, and never completes the game.
    void secretWordFoundInPlay()
    {
        auto grid = MakeGrid(6, 6, {"CAT"});
        grid->Extras.SecretWords.Add("OWL");
        grid->Random.SetFixedSeed(4);
        QVERIFY(grid->PlaceWords());
        PuzzleGame game(*grid, GameOptions{});
        const WordPlace owl = grid->Extras.PlacedSecrets.at(0).Place;
        QCOMPARE(game.FindSecret(owl.EndCol, owl.EndRow, owl.StartCol, owl.StartRow), -1);
        QCOMPARE(game.FindSecret(owl.StartCol, owl.StartRow, owl.EndCol, owl.EndRow), 0);
        QCOMPARE(game.FindSecret(owl.StartCol, owl.StartRow, owl.EndCol, owl.EndRow), -1);
        QCOMPARE(game.SecretsFound(), 1);
        QCOMPARE(game.FoundCount(), 0);
        QVERIFY(game.Running());
        QCOMPARE(PuzzleGame::SecretFoundMessage("OWL"), QStringLiteral("Secret word found: OWL"));
        PuzzleGame again(*grid, GameOptions{});
        QCOMPARE(again.SecretsFound(), 0);
    }
};

QTEST_GUILESS_MAIN(TestContent)
#include "tst_content.moc"
