// Glyphcode: the escape conversion and its window, run headless.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/tools/glyphcode/convert.h"
#include "app/tools/glyphcode/form1.h"
#include "platform/files/ansi.h"
#include "tests/doubles/headless_host.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/tools/places.h"

namespace {

using glyphcode::ConvertToEscaped;

// One conversion: a label shown in the trace, the input as UTF-8 bytes, and the exact output
// expected.
struct Case {
  const char* what;
  std::string text;
  std::string escaped;
};

// Built once, on the first call, and shared by every use after that.
const std::vector<Case>& conversions() {
  static const std::vector<Case> cases = {
      {"empty", "", ""},
      {"code 233", "Caf\u00E9", "Caf\\u00E9"},
      {"code 8364", "\u20AC", "\\u20AC"},
      {"no-break space stays", "a\u00A0b", "a\u00A0b"},
      {"code 161 is the first escaped", "\u00A1", "\\u00A1"},
      {"C1 controls stay", "\u0080\u009F", "\u0080\u009F"},
      {"Cyrillic", "\u041F\u0440\u0438\u0432\u0435\u0442", "\\u041F\\u0440\\u0438\\u0432\\u0435\\u0442"},
      {"highest 16-bit code", "\uFFFF", "\\uFFFF"},
      {"ASCII and line breaks stay", "Line 1\r\nLine 2\n\tx\ry~\x7F", "Line 1\r\nLine 2\n\tx\ry~\x7F"},
      {"a typed escape stays", "\\u0041 \\n", "\\u0041 \\n"},
      {"beyond 16 bits: both halves", "\U0001F600", "\\uD83D\\uDE00"},
      {"first code beyond 16 bits", "x\U00010000y", "x\\uD800\\uDC00y"},
      {"last code", "\U0010FFFF", "\\uDBFF\\uDFFF"},
      {"mixed phrase", "\u00C0 bient\u00F4t, \u0141\u00F3d\u017A!\r\n",
       "\\u00C0 bient\\u00F4t, \\u0141\\u00F3d\\u017A!\r\n"},
      // Not UTF-8: the byte counts as its Windows-1252 character.
      {"stray byte 0xE9", "Caf\xE9", "Caf\\u00E9"},
      {"stray byte 0x80", "\x80", "\\u20AC"},
      {"cut sequence", "\xE2\x82", "\\u00E2\\u201A"},
  };
  return cases;
}

// Converting a second time must change nothing. Every escape is plain ASCII below 161, and a
// backslash stays, so the output holds nothing the rule would touch again.
TEST(ConvertToEscaped, CasesAndConvertingTwice) {
  for (const Case& c : conversions()) {
    SCOPED_TRACE(c.what);
    const std::string once = ConvertToEscaped(c.text);
    EXPECT_EQ(once, c.escaped);
    EXPECT_EQ(ConvertToEscaped(once), once);
  }
}

// Every 16-bit code, one at a time, against the rule itself.
TEST(ConvertToEscaped, EveryCodeOfTheBasicPlane) {
  for (char32_t code = 0; code <= 0xFFFF; ++code) {
    if (code >= 0xD800 && code <= 0xDFFF) continue;   // halves only exist in pairs
    std::string one;
    files::appendUtf8(one, code);
    std::string expected = one;
    if (code >= 161) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(code));
      expected = hex;
    }
    // ASSERT stops at the first code that differs, so a broken rule gives one failure and not
    // thousands.
    ASSERT_EQ(ConvertToEscaped(one), expected) << "code " << static_cast<unsigned>(code);
  }
}

// The members are built in the order they are declared. The host and the dialogs come before the
// Application that takes them, and the form comes last, bound to the window that Start returns.
struct Harness {
  ui::HeadlessHost host;
  ui::ScriptedDialogs dialogs;
  ui::Application app{host, dialogs};
  glyphcode::Form1& form = glyphcode::Start(app);
};

TEST(Form1, WindowAndControlsAsDesigned) {
  Harness h;
  glyphcode::Form1& f = h.form;
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(f.Name(), "Form1");
  EXPECT_EQ(f.Caption(), "Velkarin's Unicode/IL-2 ASCII Converter");
  EXPECT_EQ(f.Width(), 5625 + 90) << "inner width and frame";
  EXPECT_EQ(f.Height(), 4575 + 510) << "inner height, frame and caption";

  tools_test::expectPlaces(f, {
      {f.Label1, "1 - Enter/Paste Unicode Text", 0, 0, 5535, 255},
      {f.rtU, "", 120, 240, 5415, 1575},
      {f.Command1, "2 - Click Here to Convert", 120, 1920, 5415, 255},
      {f.Label2, "3 - Results:  Paste Into desired text file (Translation Files)", 120, 2280, 5415, 255},
      {f.rtA, "", 120, 2520, 5415, 1575},
      {f.Command3, "&Clear Both Text Windows", 120, 4200, 2175, 255},
      {f.Command4, "&Help", 3720, 4200, 855, 255},
      {f.Command2, "E&xit", 4680, 4200, 855, 255},
  });
  EXPECT_EQ(f.Label1.Alignment(), 2) << "centred";
  EXPECT_EQ(f.Label2.Alignment(), 2) << "centred";
  for (glyphcode::UnicodeTextBox* box : {&f.rtU, &f.rtA}) {
    SCOPED_TRACE(box->Name());
    EXPECT_TRUE(box->MultiLine());
    EXPECT_EQ(box->FontName(), "Arial Unicode MS");
    EXPECT_EQ(box->FontSize(), 8);
    EXPECT_FALSE(box->FontBold());
  }
  EXPECT_EQ(f.Command4.BackColor(), 65535) << "yellow";
  EXPECT_TRUE(f.Command2.Cancel());
}

// The text holds CR LF and a code below 161. Both must pass through unchanged, the input box must
// keep what was typed, and no message box may appear.
TEST(Form1, ConvertFillsTheLowerBoxAndLeavesTheUpper) {
  Harness h;
  h.form.rtU.userEdit("Caf\u00E9\r\n\u20AC 5");
  h.form.Command1.userClick();
  EXPECT_EQ(h.form.rtA.Text(), "Caf\\u00E9\r\n\\u20AC 5");
  EXPECT_EQ(h.form.rtU.Text(), "Caf\u00E9\r\n\u20AC 5");
  EXPECT_TRUE(h.dialogs.shown().empty());
}

// Only the lower box is edited, but the bold, size and name of both boxes must return to their
// designed values.
TEST(Form1, ChangingATextRestoresBothFonts) {
  Harness h;
  for (glyphcode::UnicodeTextBox* box : {&h.form.rtU, &h.form.rtA}) {
    box->setFontBold(true);
    box->setFontSize(14);
    box->setFontName("Courier New");
  }
  h.form.rtA.userEdit("pasted");
  for (glyphcode::UnicodeTextBox* box : {&h.form.rtU, &h.form.rtA}) {
    SCOPED_TRACE(box->Name());
    EXPECT_FALSE(box->FontBold());
    EXPECT_EQ(box->FontSize(), 8);
    EXPECT_EQ(box->FontName(), "Arial Unicode MS");
  }
}

// Converting first puts text in both boxes. The upper box is made bold just before Clear, so the
// test can check that Clear also resets its font.
TEST(Form1, ClearEmptiesBothBoxesAndRestoresFonts) {
  Harness h;
  h.form.rtU.userEdit("\u00E9");
  h.form.Command1.userClick();
  h.form.rtU.setFontBold(true);
  h.form.Command3.userClick();
  EXPECT_EQ(h.form.rtU.Text(), "");
  EXPECT_EQ(h.form.rtA.Text(), "");
  EXPECT_FALSE(h.form.rtU.FontBold());
}

// An OK answer is set up for the box before the click. The text is compared whole, doubled quotes
// and CR LF included, and the window must stay open afterwards.
TEST(Form1, HelpShowsTheInformationBox) {
  Harness h;
  h.dialogs.ok("fm20.dll");
  h.form.Command4.userClick();
  const auto& box = h.dialogs.last();
  EXPECT_EQ(box.title, "VXTool Information");
  EXPECT_EQ(box.icon, ui::Icon::Information);
  EXPECT_EQ(box.buttons, ui::Buttons::OK);
  EXPECT_EQ(box.text,
            "Velkarin's Unicode/Il-2 ASCII Converter\r\n\r\n"
            "Warning:  This application is not supported and is provided as is.  Use it at your own "
            "risk.  It will only work if you have the file ''c:\\windows\\system32\\fm20.dll'' installed "
            "in your system.  This file is associated with MS Office products, so if you do not have "
            "it, it will not work.\r\n\r\n"
            "I use this application to translate international phrases into ANSI/ASCII character codes "
            "understood by IL-2 FB's briefing system.  The resulting text is used by VXMB, Aldevrone "
            "Mission Briefer, the embedded application in VXMG.");
  EXPECT_TRUE(h.form.Visible());
}

// Each way gets its own Harness, because after an ending the form is no longer loaded and could
// not serve the next way.
TEST(Form1, ExitEndsWithoutAQuestion) {
  struct Way {
    const char* what;
    void (*act)(glyphcode::Form1&);
  };
  const Way ways[] = {
      {"Exit button", [](glyphcode::Form1& f) { f.Command2.userClick(); }},
      {"Esc key", [](glyphcode::Form1& f) { f.userKey(ui::vbKeyEscape); }},
      {"close box", [](glyphcode::Form1& f) { f.userClose(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    Harness h;
    ui::guardEvent(h.app, [&] { way.act(h.form); });
    EXPECT_TRUE(h.host.ended());
    EXPECT_EQ(h.app.loaded<glyphcode::Form1>(), nullptr);
    EXPECT_TRUE(h.dialogs.shown().empty());
  }
}

} // namespace
