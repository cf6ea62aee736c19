// Every menu entry and option-list item of both caller windows that opens a
// window opens the real one: built, shown, and not a bare stand-in.
#include <QAction>

#include "app/window_table.h"
#include "options/options_fixture.h"
#include "platform/form.h"

namespace tallyhall::testing {
namespace {

struct Entry {
    const char *name;
    Game caller;
    bool optionList;    // an item of the option list; else a menu entry
    const char *which;  // the item's text, or the menu entry's objectName
    Role opens;
};

const Entry kEntries[] = {
    {"Menu90SessionManager", Game::Ninety, false, "Smanager", Role::SessionManager},
    {"Menu90CardGenerator", Game::Ninety, false, "Card", Role::TicketSheet},
    {"Menu90NCounter", Game::Ninety, false, "ncounter", Role::NCounter},
    {"Menu90DotMatrix", Game::Ninety, false, "dotMatrix", Role::DotMatrix},
    {"Menu90Help", Game::Ninety, false, "help", Role::Help},
    {"List90FullScreen", Game::Ninety, true, "Full Screen", Role::Board90},
    {"List90Settings", Game::Ninety, true, "Settings", Role::Settings},
    {"List90ShowHistory", Game::Ninety, true, "Show History", Role::History90},
    {"Menu75SessionManager", Game::SeventyFive, false, "Smanager", Role::SessionManager},
    {"Menu75NCounter", Game::SeventyFive, false, "ncounter", Role::NCounter},
    {"Menu75DotMatrix", Game::SeventyFive, false, "dotMatrix", Role::DotMatrix},
    {"Menu75Help", Game::SeventyFive, false, "help", Role::Help},
    {"List75FullScreen", Game::SeventyFive, true, "Full Screen", Role::Board75},
    {"List75Settings", Game::SeventyFive, true, "Settings", Role::Settings},
    {"List75ShowHistory", Game::SeventyFive, true, "Show History", Role::History75},
};

class CallerEntries : public OptionsTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(CallerEntries, OpenTheirWorkingWindow) {
    const Entry &e = GetParam();
    if (e.caller == Game::SeventyFive) menuItem(f1(), "sevenTfive")->trigger();
    QWidget *caller = e.caller == Game::Ninety ? f1() : f5();
    ASSERT_TRUE(caller->isVisible());
    QApplication::setActiveWindow(caller);
    // Opening the Session Manager asks about games with calls: keep them.
    svc.dialogs.answers = {platform::Answer::No, platform::Answer::No, platform::Answer::No, platform::Answer::No};
    if (e.optionList)
        chooseOption(caller, QString::fromLatin1(e.which));
    else
        menuItem(caller, e.which)->trigger();
    QWidget *w = app->loadedWindow(e.opens);
    ASSERT_NE(w, nullptr) << "not built";
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->objectName(), windowRow(e.opens).name);
    EXPECT_STRNE(w->metaObject()->className(), platform::Form::staticMetaObject.className()) << "a bare stand-in";
}

INSTANTIATE_TEST_SUITE_P(BothCallers, CallerEntries, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<Entry> &i) { return std::string(i.param.name); });

}  // namespace
}  // namespace tallyhall::testing
