#include "TextReader.h"

#include <charconv>

namespace {

constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';

bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

TextReader::TextReader(QByteArray Data) : Data(std::move(Data))
{
    if (const qsizetype end = this->Data.indexOf(EndOfFile); end >= 0)
        this->Data.truncate(end);
}

QByteArrayView TextReader::ReadLine()
{
    qsizetype end = Data.indexOf(CarriageReturn, Position);
    if (end < 0)
        end = Data.size();
    const QByteArrayView line(Data.constData() + Position, end - Position);
    Position = end;
    SkipLine();
    return line;
}

void TextReader::SkipLine()
{
    const qsizetype end = Data.indexOf(CarriageReturn, Position);
    if (end < 0) {
        Position = Data.size();
        return;
    }
    Position = end + 1;
    if (Position < Data.size() && Data.at(Position) == LineFeed)
        ++Position;
}

QByteArrayView TextReader::ReadToken()
{
    while (!AtEnd() && IsBlank(Data.at(Position)))
        ++Position;
    const qsizetype start = Position;
    while (!AtEnd() && !IsBlank(Data.at(Position)))
        ++Position;
    return QByteArrayView(Data).sliced(start, Position - start);
}

std::optional<int> TextReader::ReadInteger()
{
    const QByteArrayView token = ReadToken();
    if (token.isEmpty())
        return 0;
    // from_chars takes no '+', which a hand-written file may carry.
    const char* first = token.data();
    const char* const last = first + token.size();
    if (*first == '+' && token.size() > 1 && first[1] != '-')
        ++first;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

std::optional<double> TextReader::ReadReal()
{
    const QByteArrayView token = ReadToken();
    if (token.isEmpty())
        return 0.0;
    bool ok = false;
    const double value = token.toByteArray().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}
