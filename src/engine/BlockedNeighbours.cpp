#include "BlockedNeighbours.h"

void BlockedNeighbours::Reset(const CellBlock<std::uint8_t>& Mask, int Width, int Height)
{
    this->Width = Width;
    this->Height = Height;
    for (int col = 0; col < Width; ++col) {
        for (int row = 0; row < Height; ++row) {
            std::uint8_t blocked = 0;
            for (int d = 0; d < DirectionCount; ++d) {
                const int c = col + DirectionDeltaCol[d];
                const int r = row + DirectionDeltaRow[d];
                if (c < 0 || c >= Width || r < 0 || r >= Height || !Mask[c][r])
                    ++blocked;
            }
            Blocked[col][row] = blocked;
        }
    }
}

void BlockedNeighbours::Take(int Col, int Row)
{
    for (int d = 0; d < DirectionCount; ++d) {
        const int c = Col + DirectionDeltaCol[d];
        const int r = Row + DirectionDeltaRow[d];
        if (c >= 0 && c < Width && r >= 0 && r < Height)
            ++Blocked[c][r];
    }
}

int BlockedNeighbours::Contact(int Col, int Row, Direction D, int Length) const
{
    const int dc = DirectionDeltaCol[DirectionIndex(D)];
    const int dr = DirectionDeltaRow[DirectionIndex(D)];
    int contact = 0;
    for (int k = 0; k < Length; ++k, Col += dc, Row += dr)
        contact += Blocked[Col][Row];
    return contact;
}
