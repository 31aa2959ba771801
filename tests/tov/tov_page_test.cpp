// The temporary-overvoltage page: direct entry with its refusals, CALCULATE,
// and the enabling of "Next >>".

#include <cmath>

#include "tov/slots.hpp"
#include "tov_page_fixture.hpp"

namespace {

// Message titles are compared padded to 34 characters, so the expected title is padded the same
// way.
const std::string kInvalidValue = Padded("Invalid Value", 34);

class TovPageTest : public TovStageTest {
 protected:
  // ENTER with the two answers ("" cancels).
  void Enter(const std::string& pe, const std::string& pp) {
    // Answers are queued in order: the first goes to the txtTOVpe prompt, the second to txtTOVpp.
    h.dialogs.queueAnswer(pe);
    h.dialogs.queueAnswer(pp);
    click("cmdEnterTOV");
    // Zero pending answers proves ENTER asked for both values.
    EXPECT_EQ(h.dialogs.pendingAnswers(), 0u);
  }
  bool resultDisplayVisible() {
    return c("Label4", 0).visible() && c("Label5").visible() && c("Label6").visible() && c("Label7", 0).visible() &&
           c("Label7", 1).visible() && c("Label8", 0).visible() && c("Label8", 1).visible() &&
           c("txtTOVpe").visible() && c("txtTOVpp").visible();
  }
};

// Each answer is refused with its own message, so two messages appear and txtTOVpe stays empty.
TEST_F(TovPageTest, EnterRefusesTextsThatAreNoNumbers) {
  StartWithUm("110");
  Enter("abc", "1E999");
  ASSERT_EQ(messageCount(), 2u);
  EXPECT_EQ(h.dialogs.messages[0].prompt, "Enter numeric value...");
  EXPECT_EQ(h.dialogs.messages[0].title, kInvalidValue);
  EXPECT_EQ(h.dialogs.messages[1].prompt, "Enter numeric value...");
  EXPECT_EQ(c("txtTOVpe").text(), "");
}

TEST_F(TovPageTest, OneValueShowsTheDisplayButNoNext) {
  StartWithUm("420");
  Enter("300", "");
  EXPECT_TRUE(resultDisplayVisible());
  EXPECT_EQ(c("cmdEnterTOV").caption(), "RE-ENTER");
  EXPECT_FALSE(c("Command21", 1).enabled());
  // The empty first answer leaves txtTOVpe at 300 while 500 fills txtTOVpp; with both set,
  // Command21(1) enables.
  Enter("", "500");
  EXPECT_TRUE(c("Command21", 1).enabled());
}

TEST_F(TovPageTest, AfterAClosedFlowOnlyHigherValuesReplace) {
  StartWithUm("420");
  Enter("300", "500");
  text1(tov::TovAcceptedFlag).setText("1");
  // With the flag at "1", 300 equals the present value and is refused with one message, while
  // 500,1 is higher and replaces 500.
  Enter("300", "500,1");
  ASSERT_EQ(messageCount(), 1u);
  EXPECT_EQ(lastMessage().prompt, "Calculated value is higher than the one entered");
  EXPECT_EQ(lastMessage().title, "Urp value not changed");
  EXPECT_EQ(c("txtTOVpe").text(), "300");
  EXPECT_EQ(c("txtTOVpp").text(), "500,1");
  // Anything above the present value replaces it, cut to six characters.
  Enter("300,0001", "");
  // No new message, since 300,0001 is above 300.
  EXPECT_EQ(messageCount(), 1u);
  EXPECT_EQ(c("txtTOVpe").text(), "300,00");
}

TEST_F(TovPageTest, CalculateOpensK1OrTheCombinationPage) {
  StartWithUm("420");
  click("cmdCalculateTOV");
  EXPECT_TRUE(c("tabCalculation1").visible());
  EXPECT_EQ(pages("tabCalculation1"), OnlyPage(c("tabCalculation1"), 0));
  EXPECT_EQ(c("tabCalculation1").tab(), 0);

  // Hidden first, so the second click must show the control again itself.
  c("tabCalculation1").setVisible(false);
  text1(tov::TovAcceptedFlag).setText("1");
  click("cmdCalculateTOV");
  // With the flag at "1", the same button shows only page 4 instead of page 0.
  EXPECT_EQ(pages("tabCalculation1"), OnlyPage(c("tabCalculation1"), 4));
  EXPECT_EQ(c("tabCalculation1").tab(), 4);
  EXPECT_EQ(c("cmdCalculateTOV").caption(), "CALCULATE");
}

}  // namespace
