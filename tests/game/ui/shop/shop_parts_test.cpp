// The shop's small parts: the three-minute badge, the watch-for-coins button, the
// advertisement icons, the interstitial buttons, the about screen and the service line.
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/shop/about_ui.h"
#include "game/ui/shop/ads_icon_mgr.h"
#include "game/ui/shop/btn_add_coin.h"
#include "game/ui/shop/cha_ping_button.h"
#include "game/ui/shop/kefu.h"
#include "game/ui/shop/special_offer.h"
#include "tests/game/ui/shop/shop_fixture.h"

namespace {

// Attaches each small shop component to a bare object, wires its fields by hand, sets states on
// the fixture's plugin and moves time with Frame or Run. The results are read from labels,
// colours, active flags and the calls sent to the platform. Order matters: a component picks up
// its state when it is enabled or on a later tick, so a test sets the state first and then steps
// the world.
class PartsTest : public ShopTest {};

TEST_F(PartsTest, TheBadgeCountsThreeMinutesDownThenHides) {
    eng::GameObject* g = mWorld->CreateObject("Badge");
    auto* label = mWorld->CreateObject("Text", g)->AddComponent<eng::UILabel>();
    auto* badge = g->AddComponent<SpecialOffer>();
    badge->Text = label;
    badge->Init();
    // Init writes the full time itself; no frame has run yet.
    EXPECT_EQ(label->textValue(), "3:00");
    Run(1.0f);
    EXPECT_EQ(label->textValue(), "2:59");
    // 1 + 169 = 170 of the 180 seconds are gone, which leaves 10.
    Run(169.0f);
    EXPECT_EQ(label->textValue(), "0:10");
    EXPECT_TRUE(g->activeSelf());
    Run(10.0f);
    EXPECT_EQ(badge->secondsLeft(), 0);
    EXPECT_FALSE(g->activeSelf());
    EXPECT_EQ(SpecialOffer::Format(65), "1:05");
}

TEST_F(PartsTest, TheCoinButtonIsWhiteWhileAVideoIsReadyAndItsVideoPaysTwo) {
    eng::GameObject* g = mWorld->CreateObject("BtnAddCoin");
    auto* face = g->AddComponent<eng::UISprite>();
    auto* coins = mWorld->CreateObject("Coins")->AddComponent<eng::UILabel>();
    auto* b = g->AddComponent<BtnAddCoin>();
    b->Face = face;
    b->Coins = coins;
    Frame();
    EXPECT_EQ(face->color(), BtnAddCoin::GREY);
    b->OnClick();
    EXPECT_EQ(Sent("ShowVideoAd"), 0u) << "no video ready";
    mPlugin->SetState("Video", "1");
    // The button does not react to the new state at once; a little over a second lets it look
    // again.
    Run(1.1f);
    EXPECT_EQ(face->color(), BtnAddCoin::WHITE);
    b->OnClick();
    EXPECT_EQ(Sent("ShowVideoAd"), 1u);
    EXPECT_GT(AdPacing::lastPauseTime(), 0) << "the advertisement spacing was pushed back";
    // The coins come with the closing of the video, not with the click that asked for it.
    Platform::VideoClosed("");
    EXPECT_EQ(QuillPref::GetUserCoins(), 2);
    EXPECT_EQ(coins->textValue(), "2");
    // No frame has run since the video closed, so the closing itself repaints the button.
    EXPECT_EQ(face->color(), BtnAddCoin::GREY);
    Platform::VideoClosed("");
    EXPECT_EQ(QuillPref::GetUserCoins(), 2) << "one video pays once";
}

TEST_F(PartsTest, AdvertisementIconsShowTheHouseCardByStateAndAlternate) {
    // The plain one: shown exactly when the state reads "0".
    eng::GameObject* host = mWorld->CreateObject("Icon");
    eng::GameObject* card = mWorld->CreateObject("Card", host);
    auto* base = host->AddComponent<AdsIconMgrBase>();
    base->ads = card;
    base->adsId = "162";
    mPlugin->SetState("162", "1");
    Frame();
    EXPECT_FALSE(card->activeSelf());
    mPlugin->SetState("162", "0");
    // Switching the object off for a frame and on again makes the component decide anew with the
    // state now set.
    host->SetActive(false);
    Frame();
    host->SetActive(true);
    Frame();
    EXPECT_TRUE(card->activeSelf()) << "decided again when enabled again";

    // The alternating one: the first enabling of the run waits a second.
    AdsIconMgr::isFirst = true;
    mPlugin->SetState("162", "1");
    eng::GameObject* host2 = mWorld->CreateObject("Icon2");
    eng::GameObject* card2 = mWorld->CreateObject("Card2", host2);
    auto* alt = host2->AddComponent<AdsIconMgr>();
    alt->ads = card2;
    alt->adsId = "162";
    // The count lives in the SDK object and its parity picks the card, so it starts from a known
    // zero; the first showing makes it 1.
    mSdk->showCount = 0;
    Frame();
    EXPECT_FALSE(card2->activeSelf());
    Run(1.1f);
    EXPECT_EQ(mSdk->showCount, 1);
    EXPECT_FALSE(card2->activeSelf()) << "odd count, the advertiser's state is on";
    // The second enabling makes the count 2, which is even, so the house card shows. The third
    // makes it 3, which is odd, and with the advertiser's state on the card hides.
    for (int expectCount : {2, 3}) {
        host2->SetActive(false);
        Frame();
        host2->SetActive(true);
        Frame();
        EXPECT_EQ(mSdk->showCount, expectCount);
        EXPECT_EQ(card2->activeSelf(), expectCount % 2 == 0);
    }
    // The first enabling cleared the flag, which is why the loop above needed single frames and no
    // further one-second wait.
    EXPECT_FALSE(AdsIconMgr::isFirst);
}

TEST_F(PartsTest, InterstitialButtonsAskASecondLater) {
    mPlugin->SetState("118", "1");
    mPlugin->SetState("119", "3");
    mPlugin->SetState("120", "0");
    auto* b = mWorld->CreateObject("ChaPing")->AddComponent<ChaPingButton>();
    // All three clicks happen at the same moment, so their one-second delays end together: nothing
    // is sent at 0.9 s, and the calls are there at 1.1 s.
    b->ClickCoins();
    b->ClickSupply();
    b->ClickResources();
    Run(0.9f);
    EXPECT_EQ(Sent("PluginCall 118 "), 0u);
    Run(0.2f);
    EXPECT_EQ(Sent("PluginCall 118 "), 1u);
    // State "3" counts as on here, just as "1" does.
    EXPECT_EQ(Sent("PluginCall 119 "), 1u);
    EXPECT_EQ(Sent("PluginCall 120 "), 0u) << "its state is off";
}

TEST_F(PartsTest, TheAboutScreenLoadsTheGamesTwoTextsAndSwitchesViews) {
    mPlugin->SetState("100", "1");
    // The company name has to be known before the screen opens, since the label is filled from it.
    mSdk->GetCompanyName("Saltwake Games");
    AboutUI* a = ShopOpener::OpenAbout();
    ASSERT_NE(a, nullptr);
    Frame();
    EXPECT_EQ(a->companyName->textValue(), "公司名称：Saltwake Games");
    // State "1" is enough for the service line on this screen, while the kefu label tested below
    // stays blank for it.
    EXPECT_TRUE(a->Iphone->gameObject().activeSelf());
    EXPECT_EQ(a->Iphone->textValue(), Texts::Format(kefu::TEXT_ID, {kefu::Line("Saltwake")}));
    EXPECT_NE(a->xy->textValue().find("单机游戏"), std::string::npos);
    EXPECT_NE(a->zc->textValue().find("only its local save"), std::string::npos);
    EXPECT_NE(a->zc->textValue().find("只在本机保存"), std::string::npos);
    // The frame's height follows the laid-out block of the text, so two more frames pass before
    // the two are compared.
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(a->_zcFrame->size().y, a->zc->block().height + AboutUI::FRAME_MARGIN);
    EXPECT_EQ(a->view(), "about");
    a->OnBtnPrivacyClick();
    EXPECT_TRUE(a->_zcRect->activeSelf());
    EXPECT_FALSE(a->_guanYuRect->activeSelf());
    a->OnBtnAgreementClick();
    EXPECT_TRUE(a->_xyRect->activeSelf());
    EXPECT_FALSE(a->_zcRect->activeSelf());
    // One call for the privacy view and one for the agreement view.
    EXPECT_EQ(Sent("PluginCall 911 "), 2u);
    a->OnBtnMoreClick();
    EXPECT_EQ(Sent("PluginCall 902 "), 1u);
    EXPECT_FALSE(a->Load("About/", "Nobody")) << "a publisher without texts";
    EXPECT_TRUE(mLog.Contains("Nobody/yhxy.txt"));
    EXPECT_EQ(AboutUI::GetName("Brinlow Interactive"), 2);
    // Zero is the answer for a name that is not known, the empty one included.
    EXPECT_EQ(AboutUI::GetName("Unknown"), 0);
    EXPECT_EQ(AboutUI::GetName(""), 0);
}

TEST_F(PartsTest, TheServiceLineShowsOnlyForStatesTwoAndThree) {
    for (const char* state : {"0", "1", "2", "3"}) {
        mPlugin->SetState("100", state);
        // A new label for each state, so that each kefu decides from the state just set.
        eng::GameObject* g = mWorld->CreateObject("Kefu");
        auto* l = g->AddComponent<eng::UILabel>();
        g->AddComponent<kefu>();
        Frame();
        const bool shown = std::string(state) == "2" || std::string(state) == "3";
        // A hidden line holds a single space, not an empty text.
        EXPECT_EQ(l->textValue(), shown ? Texts::Format(kefu::TEXT_ID, {kefu::Line("Saltwake")}) : std::string(" ")) << state;
    }
    EXPECT_NE(kefu::Line("Saltwake").find("saltwake.invalid"), std::string::npos);
}

} // namespace
