#pragma once
#include "engine/logic_scan.h"
#include "engine/logical_solver.h"

// The logical solver's technique finders. Each writes the first step of its technique, in
// its own documented scan order, into `step` and returns true, or returns false when the
// technique removes nothing from the grid. A finder that removes several digits at once
// reports only the smallest; the next search finds the rest. The caller owns `step`.

// The singles read the grid itself: they are looked for before anything is scanned.
bool FindNakedSingle(const LogicGrid& grid, LogicStep* step);
bool FindHiddenSingle(const LogicGrid& grid, LogicStep* step);

bool FindPointing(const LogicScan& scan, LogicStep* step);
bool FindClaiming(const LogicScan& scan, LogicStep* step);
bool FindNakedPair(const LogicScan& scan, LogicStep* step);
bool FindNakedTriple(const LogicScan& scan, LogicStep* step);
bool FindNakedQuad(const LogicScan& scan, LogicStep* step);
bool FindHiddenPair(const LogicScan& scan, LogicStep* step);
bool FindHiddenTriple(const LogicScan& scan, LogicStep* step);
bool FindHiddenQuad(const LogicScan& scan, LogicStep* step);
bool FindXWing(const LogicScan& scan, LogicStep* step);
bool FindSwordfish(const LogicScan& scan, LogicStep* step);
bool FindXYWing(const LogicScan& scan, LogicStep* step);
bool FindXYZWing(const LogicScan& scan, LogicStep* step);
bool FindSkyscraper(const LogicScan& scan, LogicStep* step);
bool FindTwoStringKite(const LogicScan& scan, LogicStep* step);
bool FindEmptyRectangle(const LogicScan& scan, LogicStep* step);
bool FindWWing(const LogicScan& scan, LogicStep* step);
bool FindUniqueRectangle(const LogicScan& scan, LogicStep* step);
bool FindBugPlusOne(const LogicScan& scan, LogicStep* step);
bool FindSimpleColouring(const LogicScan& scan, LogicStep* step);
bool FindXChain(const LogicScan& scan, LogicStep* step);
bool FindXYChain(const LogicScan& scan, LogicStep* step);
bool FindForcingChain(const LogicScan& scan, LogicStep* step);
