/*
 * Declares one line builder for each element type that has a line of its own, grouped by the file
 * that defines it, with the type it serves after each declaration. Every builder takes the main
 * state and an ElementSource view of the record and returns an EventLine, so element_lines.cpp can
 * hold them all in one table of function pointers indexed by type. Types 32..39 have no builder.
 */
#pragma once

// One builder per element type, in the file of its group; element_lines.cpp
// puts them into the table indexed by type.

#include "eventlist/event_line.h"

// MAIN is only forward-declared, since builders take it by reference; files that read its members
// include main_state.h themselves.
struct MAIN;

// place_lines.cpp: location, message and picture elements.
EventLine warpLine(MAIN& m, const ElementSource& e);          // 0
EventLine chipChangeLine(MAIN& m, const ElementSource& e);    // 1
EventLine vehicleLine(MAIN& m, const ElementSource& e);       // 2
EventLine messageLine(MAIN& m, const ElementSource& e);       // 3
EventLine pictureChangeLine(MAIN& m, const ElementSource& e); // 4
EventLine localWarpLine(MAIN& m, const ElementSource& e);     // 5
EventLine eventCallLine(MAIN& m, const ElementSource& e);     // 6
EventLine objectChangeLine(MAIN& m, const ElementSource& e);  // 7
EventLine itemRemovalLine(MAIN& m, const ElementSource& e);   // 8

// amount_lines.cpp: amount, shop and branch elements.
EventLine amountWithLineLine(MAIN& m, const ElementSource& e); // 9
EventLine shopLine(MAIN& m, const ElementSource& e);           // 10
EventLine codeListLine(MAIN& m, const ElementSource& e);       // 11
EventLine amountChangeLine(MAIN& m, const ElementSource& e);   // 12
EventLine worldItemChangeLine(MAIN& m, const ElementSource& e); // 13
EventLine hpMpChangeLine(MAIN& m, const ElementSource& e);     // 14
EventLine cpBranchLine(MAIN& m, const ElementSource& e);       // 15
EventLine choiceMessageLine(MAIN& m, const ElementSource& e);  // 16
// Types 26 and 29 are declared with this group although their numbers fall among the conditions;
// the table places builders by type number, not by group.
EventLine fiveWayLine(MAIN& m, const ElementSource& e);        // 26
EventLine itemOfferLine(MAIN& m, const ElementSource& e);      // 29

// condition_lines.cpp: condition elements.
EventLine itemConditionLine(MAIN& m, const ElementSource& e);      // 17
EventLine countConditionLine(MAIN& m, const ElementSource& e);     // 18
EventLine ratioConditionLine(MAIN& m, const ElementSource& e);     // 19
EventLine amountConditionLine(MAIN& m, const ElementSource& e);    // 20
EventLine positionConditionLine(MAIN& m, const ElementSource& e);  // 21
EventLine pageConditionLine(MAIN& m, const ElementSource& e);      // 22
EventLine worldItemConditionLine(MAIN& m, const ElementSource& e); // 23
// Type 24 is not a test, but it still starts with the two line targets, then its text.
EventLine battleLine(MAIN& m, const ElementSource& e);             // 24
EventLine facingConditionLine(MAIN& m, const ElementSource& e);    // 25
EventLine hpMpConditionLine(MAIN& m, const ElementSource& e);      // 27
EventLine flagConditionLine(MAIN& m, const ElementSource& e);      // 28

// event_control_lines.cpp: event control, item choice, word and three-way.
EventLine eventControlLine(MAIN& m, const ElementSource& e);  // 30
EventLine itemChoiceLine(MAIN& m, const ElementSource& e);    // 31
EventLine wordConditionLine(MAIN& m, const ElementSource& e); // 40
EventLine threeWayLine(MAIN& m, const ElementSource& e);      // 41

// composition_lines.cpp: composition, comparison, encyclopedia, version and
// notice elements.
EventLine compositionLine(MAIN& m, const ElementSource& e);          // 42
EventLine compareConditionLine(MAIN& m, const ElementSource& e);     // 43
EventLine encyclopediaConditionLine(MAIN& m, const ElementSource& e); // 44
EventLine encyclopediaChangeLine(MAIN& m, const ElementSource& e);   // 45
EventLine versionBranchLine(MAIN& m, const ElementSource& e);        // 46
EventLine noticeLine(MAIN& m, const ElementSource& e);               // 47
