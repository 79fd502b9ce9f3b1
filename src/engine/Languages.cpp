#include "Languages.h"

#include "Graphemes.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace Languages {

namespace {

    using Casing = LanguageProfile::Casing;

    // The Latin alphabet's letters in order.
    const QString Latin = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

    // Frequencies in hundredths of a percent, from large samples of each
    // language's texts, each accented letter a language folds counted with its
    // base letter; letters a language does not write natively are rare or 0.
    QList<LanguageProfile> MakeProfiles()
    {
        QList<LanguageProfile> profiles;
        const auto add = [&](LanguageProfile::Definition definition) {
            profiles.append(LanguageProfile(std::move(definition)));
        };
        // English fills from A to Z, every letter as likely, as it always has.
        add({EnglishCode,
             QStringLiteral("English"),
             QChar::Script_Latin,
             false,
             Latin,
             std::vector<int>(26, 1),
             {},
             {},
             Casing::English});
        add({QStringLiteral("es"),
             QStringLiteral("Spanish"),
             QChar::Script_Latin,
             false,
             QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ"),
             {1202, 222, 402, 501, 1261, 69,  177, 70,  697, 49, 1,  497, 316, 671,
              31,   951, 251, 88,  687,  798, 463, 311, 114, 2,  22, 101, 47},
             QStringLiteral("Ñ"),
             {}});
        add({QStringLiteral("fr"),
             QStringLiteral("French"),
             QChar::Script_Latin,
             false,
             Latin,
             {818, 90,  334, 367, 1872, 107, 87,  74,  758, 61, 5,  546, 297,
              710, 582, 252, 136, 669,  795, 724, 643, 184, 7,  43, 13,  33},
             {},
             {{QStringLiteral("Œ"), QStringLiteral("OE")}, {QStringLiteral("Æ"), QStringLiteral("AE")}}});
        add({QStringLiteral("it"),
             QStringLiteral("Italian"),
             QChar::Script_Latin,
             false,
             Latin,
             {1238, 93,  450, 374, 1205, 115, 164, 64,  1017, 1, 1, 651, 251,
              688,  983, 306, 50,  637,  498, 562, 318, 210,  3, 0, 2,   118},
             {},
             {}});
        add({QStringLiteral("pt"),
             QStringLiteral("Portuguese"),
             QChar::Script_Latin,
             false,
             Latin,
             {2012, 104,  441, 499, 1336, 102, 130, 78,  632, 40, 2,  278, 474,
              445,  1071, 252, 120, 653,  680, 434, 385, 158, 4,  25, 1,   47},
             {},
             {}});
        add({QStringLiteral("de"),
             QStringLiteral("German"),
             QChar::Script_Latin,
             false,
             QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ"),
             {652, 189, 273, 508, 1640, 166, 301, 458, 655, 27, 142, 344, 253, 978, 259,
              67,  2,   700, 788, 615,  417, 85,  192, 3,   4,  113, 58,  44,  100},
             QStringLiteral("ÄÖÜßẞ"),
             {{QStringLiteral("ẞ"), QStringLiteral("SS")}}});
        add({QStringLiteral("nl"),
             QStringLiteral("Dutch"),
             QChar::Script_Latin,
             false,
             Latin,
             {749,  158, 124, 593, 1732, 80,  340, 238, 650, 146, 225, 357, 221,
              1003, 606, 157, 1,   641,  373, 679, 199, 285, 152, 4,   4,   139},
             {},
             {}});
        add({QStringLiteral("sv"),
             QStringLiteral("Swedish"),
             QChar::Script_Latin,
             false,
             QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ"),
             {938, 154, 149, 470, 1015, 203, 286, 209, 582, 61, 314, 528, 347, 854, 448,
              184, 2,   843, 659, 769,  192, 242, 14,  16,  71, 7,   134, 180, 131},
             QStringLiteral("Å"),
             {}});
        add({QStringLiteral("fi"),
             QStringLiteral("Finnish"),
             QChar::Script_Latin,
             false,
             QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ"),
             {1222, 28, 28,  104, 797, 19,  39,  185, 1082, 204, 497, 576, 320, 883, 561,
              184,  1,  287, 786, 875, 501, 225, 9,   3,    174, 5,   0,   358, 44},
             {},
             {}});
        // Danish and Norwegian write the same letters about as often.
        const QString nordic = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ");
        const std::vector<int> nordicFrequencies{602, 200, 56,  586, 1545, 241, 408, 162, 600, 73,
                                                 340, 523, 324, 724, 464,  176, 1,   896, 580, 686,
                                                 198, 233, 7,   3,   70,   3,   87,  94,  119};
        add({QStringLiteral("da"),
             QStringLiteral("Danish"),
             QChar::Script_Latin,
             false,
             nordic,
             nordicFrequencies,
             QStringLiteral("ÆØ"),
             {}});
        add({QStringLiteral("nb"),
             QStringLiteral("Norwegian"),
             QChar::Script_Latin,
             false,
             nordic,
             nordicFrequencies,
             {},
             {}});
        add({QStringLiteral("pl"),
             QStringLiteral("Polish"),
             QChar::Script_Latin,
             false,
             QStringLiteral("AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ"),
             {896, 70,  148, 399, 74, 329, 792, 104, 31,  138, 107, 829, 234, 341, 214, 211, 291, 560,
              36,  759, 114, 310, 0,  457, 426, 81,  397, 235, 3,   455, 2,   376, 562, 8,   71},
             QStringLiteral("ĄĆĘŁŃŚŹŻ"),
             {}});
        add({QStringLiteral("cs"),
             QStringLiteral("Czech"),
             QChar::Script_Latin,
             false,
             QStringLiteral("ABCČDĎEĚFGHIJKLMNŇOPQRŘSŠTŤUŮVWXYZŽ"),
             {929, 82,  74, 46,  348, 2,   819, 122, 8, 9,   136, 771, 143, 289, 380, 245, 647, 1,
              672, 191, 0,  480, 38,  521, 69,  573, 1, 221, 20,  534, 2,   3,   204, 150, 72},
             QStringLiteral("ČĎĚŇŘŠŤŮŽ"),
             {}});
        add({QStringLiteral("tr"),
             QStringLiteral("Turkish"),
             QChar::Script_Latin,
             false,
             QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ"),
             {1192, 284, 96, 116, 471, 891, 46,  125, 113, 121, 511, 860, 3, 468, 592, 375,
              749,  248, 78, 89,  0,   672, 301, 178, 331, 324, 185, 96,  0, 0,   334, 150},
             QStringLiteral("ĞŞİı"),
             {},
             Casing::Turkish});
        add({QStringLiteral("ru"),
             QStringLiteral("Russian"),
             QChar::Script_Cyrillic,
             false,
             QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"),
             {801, 159, 454, 170, 298, 849, 94, 165, 735, 121, 349, 440, 321, 670, 1097, 281,
              473, 547, 626, 262, 26,  97,  48, 144, 73,  36,  4,   190, 174, 32,  64,   201},
             {},
             {{QStringLiteral("Ё"), QStringLiteral("Е")}}});
        add({QStringLiteral("uk"),
             QStringLiteral("Ukrainian"),
             QChar::Script_Cyrillic,
             false,
             QStringLiteral("АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ"),
             {720, 170, 520, 160, 1,   350, 500, 80, 90,  230, 610, 590, 80, 140, 400, 360, 300,
              650, 940, 290, 470, 420, 500, 400, 30, 120, 100, 150, 80,  60, 240, 80,  300},
             QStringLiteral("ҐЄІЇ"),
             {}});
        add({QStringLiteral("bg"),
             QStringLiteral("Bulgarian"),
             QChar::Script_Cyrillic,
             false,
             QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ"),
             {950, 160, 430, 170, 330, 870, 80, 180, 910, 90, 350, 320, 260, 830, 880,
              300, 490, 440, 720, 160, 20,  90, 80,  130, 40, 40,  230, 3,   20,  210},
             {},
             {}});
        add({QStringLiteral("el"),
             QStringLiteral("Greek"),
             QChar::Script_Greek,
             false,
             QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"),
             {1200, 80, 180, 190, 880, 40,  450, 140, 870, 420, 290, 350,
              670,  60, 950, 450, 470, 780, 840, 440, 80,  130, 10,  180},
             {},
             {},
             Casing::Greek});
        // Hebrew keeps its final forms as the words write them.
        add({QStringLiteral("he"),
             QStringLiteral("Hebrew"),
             QChar::Script_Hebrew,
             true,
             QStringLiteral("אבגדהוזחטיכךלמםנןסעפףצץקרשת"),
             {620, 480, 110, 250, 1090, 1000, 90, 220, 130, 1140, 230, 70,  740, 480,
              280, 300, 100, 120, 330,  160,  20, 90,  20,  190,  560, 450, 530},
             {},
             {}});
        // Arabic letters stand in their separate forms, hamza seats folded to the bare letter.
        add({QStringLiteral("ar"),
             QStringLiteral("Arabic"),
             QChar::Script_Arabic,
             true,
             QStringLiteral("ءابتثجحخدذرزسشصضطظعغفقكلمنهويةى"),
             {30, 1240, 380, 390, 50,  130, 180, 90,   290, 90,  440, 50,  260, 100, 110, 60,
              80, 20,   300, 40,  270, 240, 220, 1100, 600, 540, 410, 560, 660, 250, 120},
             {},
             {}});
        add({GenericCode, QStringLiteral("Other"), QChar::Script_Unknown, false, {}, {}, {}, {}});
        return profiles;
    }

    // Kana and Han write one language together.
    QChar::Script Grouped(QChar::Script script)
    {
        return script == QChar::Script_Hiragana || script == QChar::Script_Katakana ? QChar::Script_Han : script;
    }

    bool IsScriptOfItsOwn(QChar::Script script)
    {
        return script != QChar::Script_Common && script != QChar::Script_Inherited && script != QChar::Script_Unknown;
    }

    // Whether Text holds Letter in its own case or in capitals.
    bool Uses(const QString& text, const QString& upper, QChar letter)
    {
        return text.contains(letter) || upper.contains(letter);
    }

} // namespace

const QList<LanguageProfile>& All()
{
    static const QList<LanguageProfile> profiles = MakeProfiles();
    return profiles;
}

const LanguageProfile& English()
{
    return All().front();
}

const LanguageProfile& Generic()
{
    return All().back();
}

const LanguageProfile& Find(const QString& Code)
{
    const QList<LanguageProfile>& profiles = All();
    const auto found = std::find_if(profiles.cbegin(), profiles.cend(), [&](const LanguageProfile& profile) {
        return profile.Code().compare(Code, Qt::CaseInsensitive) == 0;
    });
    return found != profiles.cend() ? *found : Generic();
}

bool Known(const QString& Code)
{
    return &Find(Code) != &Generic() || Code.compare(GenericCode, Qt::CaseInsensitive) == 0;
}

QChar::Script ListScript(const QStringList& Words)
{
    std::map<QChar::Script, qsizetype> counts;
    QChar::Script first = QChar::Script_Latin;
    for (const QString& word : Words) {
        for (const char32_t c : word.toUcs4()) {
            const QChar::Script script = Grouped(QChar::script(c));
            if (!QChar::isLetter(c) || !IsScriptOfItsOwn(script))
                continue;
            if (counts.empty())
                first = script;
            ++counts[script];
        }
    }
    QChar::Script best = first;
    for (const auto& [script, count] : counts) {
        if (count > counts[best])
            best = script;
    }
    return best;
}

const LanguageProfile& Choose(const QStringList& Words)
{
    const QChar::Script script = ListScript(Words);
    const QString text = Words.join(QChar(u' ')).normalized(QString::NormalizationForm_C);
    const QString upper = text.toUpper();
    const LanguageProfile* best = nullptr;
    qsizetype bestKept = 0;
    const LanguageProfile* firstOfScript = nullptr;
    for (const LanguageProfile& profile : All()) {
        if (profile.Script() != script)
            continue;
        if (!firstOfScript)
            firstOfScript = &profile;
        const QString& markers = profile.Markers();
        if (!std::any_of(markers.cbegin(), markers.cend(), [&](QChar marker) { return Uses(text, upper, marker); }))
            continue;
        // Of the languages a list's marks point to, the one that keeps most of its letters.
        const QStringList& letters = profile.Letters();
        const qsizetype kept = std::count_if(letters.cbegin(), letters.cend(), [&](const QString& letter) {
            return letter.front().unicode() >= 0x80 && Uses(text, upper, letter.front());
        });
        if (!best || kept > bestKept) {
            best = &profile;
            bestKept = kept;
        }
    }
    if (best)
        return *best;
    return firstOfScript ? *firstOfScript : Generic();
}

std::optional<ForeignLetter> FindForeignLetter(const QString& Word, QChar::Script Script)
{
    for (const QString& letter : Graphemes::Split(Word)) {
        const char32_t c = letter.toUcs4().front();
        const QChar::Script script = QChar::script(c);
        if (QChar::isLetter(c) && IsScriptOfItsOwn(script) && Grouped(script) != Grouped(Script))
            return ForeignLetter{letter, script};
    }
    return std::nullopt;
}

QString ScriptName(QChar::Script Script)
{
    static const std::array<std::pair<QChar::Script, const char*>, 17> names{{
        {QChar::Script_Latin, "Latin"},
        {QChar::Script_Greek, "Greek"},
        {QChar::Script_Cyrillic, "Cyrillic"},
        {QChar::Script_Armenian, "Armenian"},
        {QChar::Script_Hebrew, "Hebrew"},
        {QChar::Script_Arabic, "Arabic"},
        {QChar::Script_Devanagari, "Devanagari"},
        {QChar::Script_Bengali, "Bengali"},
        {QChar::Script_Tamil, "Tamil"},
        {QChar::Script_Thai, "Thai"},
        {QChar::Script_Georgian, "Georgian"},
        {QChar::Script_Hangul, "Hangul"},
        {QChar::Script_Ethiopic, "Ethiopic"},
        {QChar::Script_Hiragana, "Japanese"},
        {QChar::Script_Katakana, "Japanese"},
        {QChar::Script_Han, "Han"},
        {QChar::Script_Cherokee, "Cherokee"},
    }};
    const auto found =
        std::find_if(names.cbegin(), names.cend(), [Script](const auto& name) { return name.first == Script; });
    return found != names.cend() ? QString::fromLatin1(found->second) : QStringLiteral("another script");
}

QString ForeignLetterReason(const ForeignLetter& Letter, QChar::Script Script)
{
    return QStringLiteral("'%1' is %2, and the list is %3")
        .arg(Letter.Letter, ScriptName(Letter.Script), ScriptName(Script));
}

} // namespace Languages
