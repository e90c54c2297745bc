/*
 * Lays out and fills the planner grid from one format string: the text before ';' gives the column
 * headings and the text after it gives the row labels. ApplyFormat turns that string into the
 * grid's size, its fixed heading row and label column, left alignment for headings marked "<", and
 * column widths measured from each heading as written. ShowPlan clears the grid, lays it out again
 * and then copies each cell of a FlightPlan into it; the constructor lays the grid out once so it
 * shows its headings before any plan arrives.
 */
#include "app/shell/frmTracker.h"

#include <algorithm>
#include <vector>

#include "app/common/text.h"

namespace app {

namespace {

// The grid's left-centre alignment, as "<" asks for.
constexpr int kAlignLeft = 1;
// Column width of one character of the grid's font, and the room around a cell's text.
constexpr int kCharTwips = 105;
// A column is as wide as its heading text, trailing blanks included, times kCharTwips, plus this
// amount: "Height" gives 6 × 105 + 120 = 750 twips and "TO" gives 330.
constexpr int kCellPadTwips = 120;

// Strips the blanks that only set a column's width, so "O    " is five characters wide but is
// shown as "O".
std::string withoutPadding(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

} // namespace

const char* const frmTracker::kFormat =
    "|P|O    |A|N|S|<Air                 |<Wep            |<Reg        |S|F|TO|LN|Flag|MxT|MxN|Dly|Gas"
    "|<TypeOfFlight|Height|<Orinam|TL|LL|W|Air|Grd|+Add|+TO"
    ";Flt|P1|P2|P3|P4|S1|S2|S3|S4|E1|E2|E3|E4|S1|S2|S3|S4";

frmTracker::frmTracker(Program& p) : ui::Form(p, "frmTracker") {
  setCaption("Planner");
  Move(0, 0, 15000, 5000);
  flxTrak.Move(0, 0, 14880, 4560);
  ApplyFormat();
}

void frmTracker::ApplyFormat() {
  const std::string format = kFormat;
  // Everything before ';' is headings and everything after it is row labels.
  const std::size_t semi = format.find(';');
  const std::vector<std::string> cols = SplitAt(format.substr(0, semi), '|');
  const std::vector<std::string> rows = SplitAt(format.substr(semi + 1), '|');

  // The fixed counts go to zero while the size changes and back to one after, leaving row 0 and
  // column 0 as the heading row and label column.
  flxTrak.setFixedRows(0);
  flxTrak.setFixedCols(0);
  flxTrak.setRows(static_cast<int>(rows.size()));
  flxTrak.setCols(static_cast<int>(cols.size()));
  flxTrak.setFixedRows(1);
  flxTrak.setFixedCols(1);

  for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
    std::string header = cols[c];
    if (!header.empty() && header.front() == '<') {
      header.erase(0, 1);
      flxTrak.setColAlignment(c, kAlignLeft);
    }
    // The width is measured after "<" is removed but before the padding is stripped.
    flxTrak.setColWidth(c, static_cast<int>(header.size()) * kCharTwips + kCellPadTwips);
    flxTrak.setTextMatrix(0, c, withoutPadding(header));
  }
  // The first row label stands in the corner, over the labels.
  std::size_t widest = 0;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    flxTrak.setTextMatrix(r, 0, rows[r]);
    widest = std::max(widest, rows[r].size());
  }
  // Column 0's width from its heading "P" (225 twips) is replaced here by the widest row label:
  // three characters give 435.
  flxTrak.setColWidth(0, static_cast<int>(widest) * kCharTwips + kCellPadTwips);
}

// The cells are filled from row 1 and column 1, past the fixed heading row and label column; the
// layout is applied again after Clear so that headings and labels are written back before any cell
// is filled.
void frmTracker::ShowPlan(const FlightPlan& plan) {
  flxTrak.Clear();
  ApplyFormat();
  for (int row = 1; row <= kWingRows; ++row)
    for (int col = 1; col <= kColumns; ++col) flxTrak.setTextMatrix(row, col, plan.Cell(row, col));
}

} // namespace app
