// The formation checks of the database checking window, each as the lines
// it writes into its result box. They read the open file's tables and
// change nothing. Members are a formation's sub-unit values: 0 empty,
// 1..999 a unit slot, 1000 + s formation s; a formation past 999 is a
// broken link and is never looked up.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

using CheckLines = std::vector<std::string>;
// Told the text the status bar shows while a long check runs; the window
// services its messages there.
using CheckProgress = std::function<void(const std::string&)>;

// A record exists when its trimmed name is not empty (slot 0 never).
bool FormationExists(int f);
bool UnitExists(int u);
// The last decimal digit of the unit's radio value is 3.
bool HasX3RadioCode(int u);

// The 256 unit class lines "07 - <name>" of the class lists.
CheckLines UnitClassLines();
// Check Unit Class: the formations whose unit members have class c.
CheckLines FindFormationsUsingClass(int c);
// Broken Links, with the start time text after "Started at ".
CheckLines RunBrokenLinkSearch(const std::string& startedAt);
CheckLines CheckFormationLinks(int f);
// Template Unit Finder, Platoon Finder and Company Finder: the list lines
// (999 each) and what a click on line n - 1 writes (nullopt: nothing).
CheckLines TemplateUnitLines();
std::optional<CheckLines> ShowTemplateUnitUse(int n);
CheckLines PlatoonLines();
std::optional<CheckLines> ShowPlatoonUse(int n, const std::string& lineText);
CheckLines CompanyLines();
std::optional<CheckLines> ShowCompanyMembers(int n, const std::string& lineText);
// X3 Dates Check.
CheckLines RunX3DatesCheck();
// Formation Date Check: gaps, sub-formation dates, companies in companies.
CheckLines RunFormationDateCheck(const CheckProgress& progress);
// Platoon In Platoon.
CheckLines RunPlatoonInPlatoonCheck(const CheckProgress& progress);

// Find next in a list: the line to select after the call, starting below
// the selected one (-1: none selected) and wrapping to the top; the
// selection stays when no other line contains the text (ignoring case).
int SelectNextMatch(const std::string& text, const std::vector<std::string>& lines, int selected);

// A month as the date passes count it: outside 1..12 a start month is 1
// and an end month 12.
int StartMonth(int month);
int EndMonth(int month);
