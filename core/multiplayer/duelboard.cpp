/*
 * Applies the rules of a duel game to a DuelBoard: placing pieces on the own field, marking enemy
 * cells and scoring the bombing. The functions keep no state of their own; the board carries it
 * from call to call. PlaceOnOwnCell moves the counters that ReadyToSend tests, and PositionsOf
 * turns the field into the message. ToggleMark sets the marks that Bomb compares with the enemy
 * cells stored in the board.
 */
#include "core/multiplayer/duelboard.h"

namespace vexmoor {

namespace {
bool IsEnemyCell(int cell) { return cell >= 1 && cell <= CellCount; }
} // namespace

void ResetBoard(DuelBoard& board)
{
    board.OwnField.fill(OwnCell::Empty);
    board.BombMarks.fill(false);
    board.VictimsLeft = 5;
    board.DragonsLeft = 5;
    board.BombMarkCount = 0;
}

Picture PlaceOnOwnCell(DuelBoard& board, int ownCell, bool dragon)
{
    // Cells 26 to 50 become index 0 to 24; any other number leaves the board unchanged and yields
    // the plain picture.
    const int index = ownCell - FirstOwnCell;
    if (index < 0 || index >= CellCount)
        return Picture::Smile;
    OwnCell& cell = board.OwnField[static_cast<std::size_t>(index)];
    // At most 25 of either kind can stand on the field, so the counters stay far inside 8 bits.
    if (!dragon) {
        // A second click of the same kind takes the piece back.
        if (cell == OwnCell::Victim) {
            cell = OwnCell::Empty;
            ++board.VictimsLeft;
            return Picture::Smile;
        }
        // Replacing the other kind returns one to its counter: with 2 Victims and 1 Dragon placed,
        // turning the Dragon into a Victim moves the counters from 3 and 4 to 2 and 5.
        if (cell == OwnCell::Dragon)
            ++board.DragonsLeft;
        cell = OwnCell::Victim;
        --board.VictimsLeft;
        return Picture::Victim;
    }
    if (cell == OwnCell::Dragon) {
        cell = OwnCell::Empty;
        ++board.DragonsLeft;
        return Picture::Smile;
    }
    if (cell == OwnCell::Victim)
        ++board.VictimsLeft;
    cell = OwnCell::Dragon;
    --board.DragonsLeft;
    return Picture::Dragon;
}

bool ReadyToSend(const DuelBoard& board)
{
    // Counters can fall below zero, so six Victims (-1) are refused just as four (1) are.
    return board.VictimsLeft == 0 && board.DragonsLeft == 0;
}

std::string PositionsOf(const DuelBoard& board)
{
    std::vector<int> victims;
    std::vector<int> dragons;
    for (int i = 0; i < CellCount; ++i) {
        const OwnCell cell = board.OwnField[static_cast<std::size_t>(i)];
        if (cell == OwnCell::Victim)
            victims.push_back(FirstOwnCell + i);
        else if (cell == OwnCell::Dragon)
            dragons.push_back(FirstOwnCell + i);
    }
    return PositionsMessage(victims, dragons);
}

MarkChange ToggleMark(DuelBoard& board, int enemyCell)
{
    MarkChange change{Picture::Smile, Text(), false};
    if (!IsEnemyCell(enemyCell))
        return change;
    bool& mark = board.BombMarks[static_cast<std::size_t>(enemyCell - 1)];
    mark = !mark;
    // A sixth mark is accepted and makes the count 6, which disarms the bomb until one mark is
    // taken back.
    board.BombMarkCount = static_cast<std::int8_t>(board.BombMarkCount + (mark ? 1 : -1));
    change.picture = mark ? Picture::Mark : Picture::Smile;
    change.fieldsLeft = MarkCountText(board.BombMarkCount);
    change.bombEnabled = board.BombMarkCount == 5;
    return change;
}

BombReport Bomb(const DuelBoard& board)
{
    BombReport report;
    const auto marked = [&board](int cell) { return board.BombMarks[static_cast<std::size_t>(cell - 1)]; };
    // Cells outside 1..25 (no positions received yet) are never touched.
    for (const int cell : board.EnemyVictimCells) {
        if (!IsEnemyCell(cell))
            continue;
        report.reveal.emplace_back(cell, marked(cell) ? Picture::VictimHit : Picture::Victim);
        if (marked(cell))
            ++report.victims;
    }
    for (const int cell : board.EnemyDragonCells) {
        if (!IsEnemyCell(cell))
            continue;
        report.reveal.emplace_back(cell, marked(cell) ? Picture::DragonHit : Picture::Dragon);
        if (marked(cell))
            ++report.dragons;
    }
    report.outcome = OutcomeOf(report.victims, report.dragons);
    return report;
}

} // namespace vexmoor
