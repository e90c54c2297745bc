// Parasplit: the two conversions and its window, run headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tools/parasplit/convert.h"
#include "app/tools/parasplit/frmpsp.h"
#include "tests/doubles/headless_host.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/tools/places.h"

namespace {

using parasplit::MarksToParagraphs;
using parasplit::ParagraphsToMarks;

// One conversion: a label for the trace, the input, and the exact output expected.
struct Case {
  const char* what;
  std::string text;
  std::string converted;
};

// Only a backslash followed by a lower-case n becomes CR LF. A backslash is never an escape of its
// own: in a\\nb the second backslash and the n form the mark, so the first backslash stays and the
// result is a\, CR LF, b.
TEST(MarksToParagraphs, Cases) {
  const std::vector<Case> cases = {
      {"empty", "", ""},
      {"two words joined by the mark", "Two\\nwords", "Two\r\nwords"},
      {"upper-case N stays", "Two\\Nwords", "Two\\Nwords"},
      {"a backslash before the mark stays", "a\\\\nb", "a\\\r\nb"},
      {"marks in a row", "\\n\\n", "\r\n\r\n"},
      {"trailing mark", "end\\n", "end\r\n"},
      {"a lone backslash or n stays", "\\ n\\", "\\ n\\"},
      {"real line breaks stay", "a\r\nb\nc", "a\r\nb\nc"},
      {"other escapes stay", "\\u00E9\\t", "\\u00E9\\t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MarksToParagraphs(c.text), c.converted);
  }
}

// Only the pair CR LF becomes the mark, and a lone CR, a lone LF or LF CR stays. In a CR CR LF b,
// the first CR stays and the pair after it is converted.
TEST(ParagraphsToMarks, Cases) {
  const std::vector<Case> cases = {
      {"empty", "", ""},
      {"two lines", "Two\r\nwords", "Two\\nwords"},
      {"trailing line break", "end\r\n", "end\\n"},
      {"empty lines", "a\r\n\r\nb", "a\\n\\nb"},
      {"a lone CR stays", "a\rb", "a\rb"},
      {"a lone LF stays", "a\nb", "a\nb"},
      {"LF CR is no pair", "a\n\rb", "a\n\rb"},
      {"CR before a pair", "a\r\r\nb", "a\r\\nb"},
      {"a typed mark stays", "x\\ny", "x\\ny"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ParagraphsToMarks(c.text), c.converted);
  }
}

// Each text chosen holds only one of the two forms. A text holding both, such as a typed mark
// beside a real CR LF, would come back with the typed mark turned into a line break.
TEST(Parasplit, ConvertingBackGivesTheTextAgain) {
  for (const std::string oneLine : {"Two\\nwords", "Target: bridge\\n\\nTakeoff 0600h\\n", "\\n"}) {
    SCOPED_TRACE(oneLine);
    EXPECT_EQ(ParagraphsToMarks(MarksToParagraphs(oneLine)), oneLine);
  }
  const std::string paragraphs = "Caf\u00E9 at dawn.\r\n\r\nFly low.\r\n";
  EXPECT_EQ(MarksToParagraphs(ParagraphsToMarks(paragraphs)), paragraphs);
}

struct Harness {
  ui::HeadlessHost host;
  ui::ScriptedDialogs dialogs;
  ui::Application app{host, dialogs};
  parasplit::frmPsp& form = parasplit::Start(app);
};

TEST(frmPsp, WindowAndControlsAsDesigned) {
  Harness h;
  parasplit::frmPsp& f = h.form;
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(f.Name(), "frmPsp");
  EXPECT_EQ(f.Caption(), "Velkarin's Quick Briefing Converter");
  EXPECT_EQ(f.Width(), 6615 + 90) << "inner width and frame";
  EXPECT_EQ(f.Height(), 5400 + 510) << "inner height, frame and caption";

  tools_test::expectPlaces(f, {
      {f.txt1, "", 120, 120, 6375, 4215},
      {f.cmdPsp, "&Convert '\\n' to Paragraph", 120, 4440, 3135, 375},
      {f.Command3, "Con&vert Paragraph to '\\n'", 3360, 4440, 3135, 375},
      {f.Command2, "&Help", 3360, 4920, 1575, 375},
      {f.Command1, "&Exit", 5040, 4920, 1455, 375},
  });
  EXPECT_TRUE(f.txt1.MultiLine());
  EXPECT_EQ(f.txt1.BackColor(), 16761024) << "light blue";
  EXPECT_EQ(f.Command2.BackColor(), 65535) << "yellow";
}

// Each button converts the whole box in place. Here Two\nwords\\n becomes Two, CR LF, words\, CR
// LF, and the other button gives back the text as it was typed.
TEST(frmPsp, ButtonsConvertTheWholeTextBothWays) {
  Harness h;
  h.form.txt1.userEdit("Two\\nwords\\\\n");
  h.form.cmdPsp.userClick();
  EXPECT_EQ(h.form.txt1.Text(), "Two\r\nwords\\\r\n");
  h.form.Command3.userClick();
  EXPECT_EQ(h.form.txt1.Text(), "Two\\nwords\\\\n");
  EXPECT_TRUE(h.dialogs.shown().empty());
}

// The title of the box is the window's own caption. An OK answer is set up before the click.
TEST(frmPsp, HelpShowsTheInformationBox) {
  Harness h;
  h.dialogs.ok("vice versa");
  h.form.Command2.userClick();
  const auto& box = h.dialogs.last();
  EXPECT_EQ(box.title, "Velkarin's Quick Briefing Converter");
  EXPECT_EQ(box.icon, ui::Icon::Information);
  EXPECT_EQ(box.buttons, ui::Buttons::OK);
  EXPECT_EQ(box.text,
            "I use this application to quickly convert IL2/FB/AEP/PF briefing text from single line "
            "with ''\\n'' to paragraphs, and vice versa.  This application is not supported and is "
            "provided as is.  Paste text and convert as desired, then copy and paste in text/briefing "
            "file.");
}

// Each answer gets a fresh Harness. After OK the program ends and the window is unloaded. After
// Cancel the window stays loaded and visible, and the text is not touched.
TEST(frmPsp, ExitAsksFirst) {
  struct Case {
    ui::Answer answer;
    bool ends;
  };
  for (const Case c : {Case{ui::Answer::OK, true}, Case{ui::Answer::Cancel, false}}) {
    SCOPED_TRACE(c.ends ? "OK" : "Cancel");
    Harness h;
    h.form.txt1.userEdit("kept");
    h.dialogs.answer(c.answer, "lose any information");
    ui::guardEvent(h.app, [&] { h.form.Command1.userClick(); });
    const auto& box = h.dialogs.last();
    EXPECT_EQ(box.text, "When you exit, you will lose any information in the text field.  Proceed?");
    EXPECT_EQ(box.title, "Exit?");
    EXPECT_EQ(box.buttons, ui::Buttons::OKCancel);
    EXPECT_EQ(box.icon, ui::Icon::Exclamation);
    EXPECT_EQ(h.host.ended(), c.ends);
    if (!c.ends) {
      ASSERT_NE(h.app.loaded<parasplit::frmPsp>(), nullptr);
      EXPECT_TRUE(h.form.Visible());
      EXPECT_EQ(h.form.txt1.Text(), "kept");
    } else {
      EXPECT_EQ(h.app.loaded<parasplit::frmPsp>(), nullptr);
    }
  }
}

// Unlike the Exit button, the close box ends the program without a question, even with text in the
// box.
TEST(frmPsp, CloseBoxEndsWithoutTheQuestion) {
  Harness h;
  h.form.txt1.userEdit("text");
  ui::guardEvent(h.app, [&] { h.form.userClose(); });
  EXPECT_TRUE(h.host.ended());
  EXPECT_EQ(h.app.loaded<parasplit::frmPsp>(), nullptr);
  EXPECT_TRUE(h.dialogs.shown().empty());
}

} // namespace
