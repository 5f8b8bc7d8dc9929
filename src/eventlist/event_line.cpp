#include "eventlist/event_line.h"

// Keeps a text piece unless it is empty.
void EventLine::text(int dx, int dy, std::string bytes)
{
    if (!bytes.empty())
        add({PieceKind::Text, dx, dy, std::move(bytes)});
}

// Keeps a number as its decimal text.
void EventLine::number(int dx, int dy, int n) { text(dx, dy, std::to_string(n)); }

// The text pieces alone, for checking a line's wording.
std::vector<LinePiece> EventLine::texts() const
{
    std::vector<LinePiece> out;
    for (const LinePiece& p : pieces_)
        if (p.kind == PieceKind::Text)
            out.push_back(p);
    return out;
}
