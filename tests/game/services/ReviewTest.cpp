/*
 * Plays the store's part in the review flow, with the whole game running on scripted services. A
 * test boots the game, asks for a rating, answers the request for leave and then the dialog, and
 * steps a frame after its answers so that the game can react. The results are read from the
 * storefront's counters and its list of opened pages. The last two tests cover the exchange with a
 * web page and the table from language to country.
 */
#include "engine/ui/Pointer.h"
#include "game/services/Locating.h"
#include "game/services/RateCtrl.h"
#include "game/services/ScriptedServices.h"
#include "game/services/WebViewCommunication.h"

namespace ribbon {
namespace {

using platform::SystemLanguage;

class Review : public ServicesTest {
protected:
    /// Starts with the start-up request answered, with leave or without.
    void LaunchWithLeave(bool isGranted) {
        Launch();
        ASSERT_EQ(sdk.storefront.reviewRequests, 1) << "leave is asked for at start-up";
        sdk.storefront.AnswerReviewRequests(isGranted);
        Step();
    }

    // Counts the ends of the flow instead of noting one, so a callback that ran twice would show.
    int finished = 0;
    void Rate() {
        RateCtrl::Instance().RateAndReview([this] { ++finished; });
        Step();
    }
};

TEST_F(Review, LeaveFromTheStartOpensTheDialogAtOnce) {
    LaunchWithLeave(true);
    Rate();
    EXPECT_EQ(sdk.storefront.launches, 1);
    // Still 1: the leave granted at start-up was used, and no second request went out.
    EXPECT_EQ(sdk.storefront.reviewRequests, 1);
    sdk.storefront.AnswerLaunches(true);
    Step();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(sdk.storefront.pagesOpened.empty());
}

TEST_F(Review, WithoutLeaveItIsAskedForAgainAndTheStorePageStandsInForARefusal) {
    LaunchWithLeave(false);
    EXPECT_TRUE(sdk.storefront.pagesOpened.empty()) << "no page for the quiet request at start-up";

    Rate();
    // The counter runs from the boot, so 2 is the start-up request plus this one.
    ASSERT_EQ(sdk.storefront.reviewRequests, 2);
    sdk.storefront.AnswerReviewRequests(true);
    Step();
    EXPECT_EQ(sdk.storefront.launches, 1);
    sdk.storefront.AnswerLaunches(true);
    Step();
    EXPECT_EQ(finished, 1);

    Rate();
    ASSERT_EQ(sdk.storefront.reviewRequests, 3) << "each dialog takes a leave of its own";
    sdk.storefront.AnswerReviewRequests(false);
    Step();
    EXPECT_EQ(sdk.storefront.launches, 1) << "no dialog without leave";
    EXPECT_EQ(sdk.storefront.pagesOpened, std::vector<std::string>{"games.nitroribbon.racing"});
    EXPECT_EQ(finished, 2);
}

TEST_F(Review, ADialogThatFailsOpensTheStorePage) {
    LaunchWithLeave(true);
    Rate();
    sdk.storefront.AnswerLaunches(false);
    Step();
    EXPECT_EQ(sdk.storefront.pagesOpened.size(), 1u);
    EXPECT_EQ(finished, 1);
}

TEST_F(Review, ARateBeforeTheStartUpRequestHasEndedAsksAgainWithForce) {
    Launch();
    Rate();
    // The start-up request is still unanswered here, so two callbacks wait and the single refusal
    // below ends both.
    EXPECT_EQ(sdk.storefront.reviewRequests, 2);
    sdk.storefront.AnswerReviewRequests(false);
    Step();
    EXPECT_EQ(sdk.storefront.pagesOpened.size(), 1u) << "one page for both refusals";
}

TEST_F(Review, TheTestPageAsksForTheScreenAndIsAnswered) {
    Launch();
    auto& page = Scenes().Kept().Add<WebViewCommunication>("WebView", sdk.phone);
    Step(3);
    EXPECT_TRUE(sdk.phone.page.empty()) << "it waits for the web view";
    sdk.phone.isWebViewReady = true;
    Step();
    EXPECT_THAT(sdk.phone.page, testing::HasSubstr("GetDimensions"));

    const glm::ivec2 size(Input().ScreenSize());
    // Four messages go in and three replies are expected: GetDepth gets none.
    for (const char* message : {"GetDimensions", "GetWidth", "GetHeight", "GetDepth"})
        sdk.phone.messageReceived(message);
    EXPECT_EQ(sdk.phone.toPage, (std::vector<std::string>{
                                    fmt::format(R"({{"width":"{}","height":"{}"}})", size.x, size.y),
                                    std::to_string(size.x),
                                    std::to_string(size.y),
                                }));
    page.GetNode().Destroy();
}

TEST(Locating, GivesTheCountryOfALanguageAndTheUnitedStatesForNone) {
    EXPECT_EQ(Locating::ToCountryCode(SystemLanguage::English), "US");
    EXPECT_EQ(Locating::ToCountryCode(SystemLanguage::ChineseTraditional), "TW");
    EXPECT_EQ(Locating::ToCountryCode(SystemLanguage::Unknown), "US");
    // Walks the whole enumeration, so a language added without a two-letter code fails here under
    // its own name.
    for (const SystemLanguage language : ValuesOf<SystemLanguage>()) {
        EXPECT_EQ(Locating::ToCountryCode(language).size(), 2u) << NameOf(language);
    }
}

} // namespace
} // namespace ribbon
