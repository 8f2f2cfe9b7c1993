#include "gomokugame.h"

#include <QString>

namespace gomoku {

void GomokuGame::newGame(int maxNum)
{
    MaxNum = maxNum;
    qipan = {};
    totalstep = 0;
    winneris = 0;
    havetotalback = 0;
    comlastx = -1;
    comlasty = -1;
    maytotalback = maytotalbacktmp;
}

bool GomokuGame::recordMove(int row, int col, int16_t stone)
{
    if (!onBoard(row) || !onBoard(col) || totalstep >= HistorySize)
        return false;
    ++totalstep;
    stephistory[totalstep - 1] = {static_cast<int16_t>(col), static_cast<int16_t>(row)};
    qipan[row][col] = stone;
    return true;
}

int16_t GomokuGame::IsShengLi(int qpHang, int qpLie)
{
    struct Line {
        int dr, dc;
    };
    // Each line's first direction; the second is its opposite.
    static constexpr std::array<Line, 4> lines{{{0, 1}, {-1, 0}, {1, 1}, {-1, 1}}};

    winneris = 0;
    if (qpHang < 0 || qpHang >= GridSide || qpLie < 0 || qpLie >= GridSide)
        return 0;
    const int16_t s = qipan[qpHang][qpLie];
    const auto walk = [&](int dr, int dc) {
        int count = 0;
        int r = qpHang;
        int c = qpLie;
        for (int step = 0; step < 4; ++step) {
            r += dr;
            c += dc;
            if (r < 0 || r >= GridSide || c < 0 || c >= GridSide || qipan[r][c] != s)
                break;
            if ((dr != 0 && !onBoard(r)) || (dc != 0 && !onBoard(c)))
                break;
            ++count;
        }
        return count;
    };
    for (const Line &l : lines) {
        if (walk(l.dr, l.dc) + walk(-l.dr, -l.dc) > 3) {
            winneris = s == White ? White : Black;
            return winneris;
        }
    }
    return 0;
}

UndoResult GomokuGame::takeBack(GameMode mode, bool userPlay, BoardActions &view)
{
    if (!userPlay && mode != GameMode::TwoPlayers)
        return UndoResult::NotYourTurn;
    if (maytotalback - havetotalback <= 0)
        return UndoResult::AllowanceUsed;
    if (totalstep < 2) {
        view.showMessage(QStringLiteral("唉，无棋可悔！"), QStringLiteral("温馨提示"));
        return UndoResult::NothingToTakeBack;
    }
    view.beep();
    PosXY &a = stephistory[totalstep - 1];
    PosXY &b = stephistory[totalstep - 2];
    const TwipsPoint pa = pointOf(a);
    const TwipsPoint pb = pointOf(b);
    view.eraseStone(pa, chessrad);
    view.eraseStone(pb, chessrad);
    restoreGrid(pa, view);
    restoreGrid(pb, view);
    restorePoints(pa, view);
    restorePoints(pb, view);
    qipan[a.y][a.x] = Empty;
    qipan[b.y][b.x] = Empty;
    a = {};
    b = {};
    totalstep -= 2;
    ++havetotalback;
    return UndoResult::TookBack;
}

void GomokuGame::restoreGrid(TwipsPoint p, BoardActions &view) const
{
    view.drawLine({p.x, p.y - chessrad}, {p.x, p.y + chessrad}, Silver);
    view.drawLine({p.x - chessrad, p.y}, {p.x + chessrad, p.y}, Silver);
}

// The segments' end points again, for a line drawing that leaves its last
// point out.
void GomokuGame::restorePoints(TwipsPoint p, BoardActions &view) const
{
    view.setPoint({p.x, p.y - chessrad}, Silver);
    view.setPoint({p.x, p.y + chessrad}, Silver);
    view.setPoint({p.x - chessrad, p.y}, Silver);
    view.setPoint({p.x + chessrad, p.y}, Silver);
}

} // namespace gomoku
