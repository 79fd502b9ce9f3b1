#include "WebPage.h"

#include "GameOptions.h"
#include "PuzzleGame.h"
#include "PuzzleJson.h"
#include "TWSGrid.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// One of the page's files built into the program; empty when it is not.
QString Resource(const QString& Name)
{
    QFile file(QStringLiteral(":/web/") + Name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The Content-Security-Policy source of one inline script or style.
QString HashSource(const QString& Text)
{
    const QByteArray digest = QCryptographicHash::hash(Text.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("'sha256-%1'").arg(QString::fromLatin1(digest.toBase64()));
}

// The template with every @NAME@ replaced by its value, in one pass, so that a
// value (a title, say) that holds "@NAME@" itself stays as it is.
QString Fill(const QString& Template, const QHash<QString, QString>& Values)
{
    static const QRegularExpression placeholder(QStringLiteral("@([A-Z]+)@"));
    QString page;
    qsizetype copied = 0;
    for (QRegularExpressionMatchIterator it = placeholder.globalMatch(Template); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        page += QStringView(Template).mid(copied, match.capturedStart() - copied);
        page += Values.value(match.captured(1));
        copied = match.capturedEnd();
    }
    return page + Template.mid(copied);
}

// JSON inside a script element: "<" can never close it, nor "<!--" open a comment.
QString ScriptJson(const QJsonObject& Object)
{
    QString json = QString::fromUtf8(QJsonDocument(Object).toJson(QJsonDocument::Compact));
    json.replace(QLatin1Char('<'), QStringLiteral("\\u003c"));
    json.replace(QLatin1Char('>'), QStringLiteral("\\u003e"));
    json.replace(QLatin1Char('&'), QStringLiteral("\\u0026"));
    return json;
}

// One [startCol, startRow, endCol, endRow, hint] a placed word, XOR'd with Key.
QByteArray EncodedAnswers(const TWSGrid& Grid, const QByteArray& Key)
{
    QJsonArray answers;
    for (int i = 0; i < Grid.PlacedWords.Count(); ++i) {
        const PlacedWord& entry = Grid.PlacedWordTable[i];
        answers.append(
            QJsonArray{entry.StartCol, entry.StartRow, entry.EndCol, entry.EndRow, PuzzleGame::HintMessage(Grid, i)});
    }
    QByteArray bytes = QJsonDocument(answers).toJson(QJsonDocument::Compact);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ Key[i % Key.size()]);
    return bytes.toBase64();
}

QJsonObject PageData(const TWSGrid& Grid, const GameOptions& Game)
{
    // The key and the name the browser keeps the progress under both come from
    // the puzzle itself, so the same puzzle always makes the same page.
    const QByteArray digest =
        QCryptographicHash::hash(Grid.SaveBytes(TWSGrid::PuzzleSignature), QCryptographicHash::Sha256);
    const QByteArray key = digest.first(16);
    const QString language = Grid.Language;
    return {
        {QStringLiteral("language"), language},
        {QStringLiteral("dir"), PuzzleJson::TextDirection(language)},
        {QStringLiteral("width"), Grid.GridWidth},
        {QStringLiteral("height"), Grid.GridHeight},
        {QStringLiteral("letters"), PuzzleJson::Letters(Grid)},
        {QStringLiteral("words"), PuzzleJson::Words(Grid)},
        {QStringLiteral("message"), Grid.Extras.Message},
        {QStringLiteral("secretWords"), QJsonArray()},
        {QStringLiteral("id"), QString::fromLatin1(digest.sliced(16).toHex())},
        {QStringLiteral("key"), QString::fromLatin1(key.toBase64())},
        {QStringLiteral("answers"), QString::fromLatin1(EncodedAnswers(Grid, key))},
        // The page shows the words to find, so its allowance is the window's for that game.
        {QStringLiteral("seconds"), PuzzleGame::Allowance(Grid, Game.TimeLevel, true)},
        {QStringLiteral("timed"), Game.Timed},
        {QStringLiteral("pause"), Game.AllowPause},
        {QStringLiteral("hints"), Game.AllowHints},
        {QStringLiteral("texts"), QJsonObject{{QStringLiteral("paused"), PuzzleGame::PausedMessage},
                                              {QStringLiteral("outOfTime"), PuzzleGame::OutOfTimeMessage},
                                              {QStringLiteral("completed"), PuzzleGame::CompletedMessage}}},
    };
}

} // namespace

QString WebPage::EscapeHtml(const QString& Text)
{
    QString escaped = Text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return escaped;
}

QByteArray WebPage::Make(const TWSGrid& Grid, const GameOptions& Game)
{
    const QString page = Resource(QStringLiteral("page.html"));
    const QString style = Resource(QStringLiteral("page.css"));
    const QString logic = Resource(QStringLiteral("logic.js"));
    const QString player = Resource(QStringLiteral("player.js"));
    if (page.isEmpty() || style.isEmpty() || logic.isEmpty() || player.isEmpty())
        return {};
    const QString script = logic + player;
    const QString policy = QStringLiteral("default-src 'none'; script-src %1; style-src %2; base-uri 'none'; "
                                          "form-action 'none'")
                               .arg(HashSource(script), HashSource(style));
    const QString language = Grid.Language;
    const QString title = Grid.Title.isEmpty() ? QStringLiteral("Word search") : Grid.Title;
    return Fill(page,
                {
                    {QStringLiteral("LANG"), EscapeHtml(language)},
                    {QStringLiteral("DIR"), PuzzleJson::TextDirection(language)},
                    {QStringLiteral("POLICY"), policy},
                    {QStringLiteral("TITLE"), EscapeHtml(title)},
                    {QStringLiteral("STYLE"), style},
                    {QStringLiteral("DATA"), ScriptJson(PageData(Grid, Game))},
                    {QStringLiteral("SCRIPT"), script},
                })
        .toUtf8();
}
