// What a screen reader is told while the tutor draws, on a desktop where one is listening
// (run on the X server of an AT-SPI session, where Qt's accessibility is on): a picture area's
// new text once per drawing, and an alert window as it opens.
#include "platform/qt/AccessibleFactory.h"
#include "platform/qt/FormDialog.h"

#include "TextAreaOnWindow.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Heard {
    QAccessible::Event type;
    QObject* object;
    QString removed, inserted;
};

std::vector<Heard>& Events() {
    static std::vector<Heard> events;
    return events;
}

// Catches the events that would go to the screen reader.
class AccessibilityEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::InstallAccessibleFactory();
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 60000))
            << "Qt's accessibility is off: not an AT-SPI session";
        Events().clear();
        previous_ = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            Heard heard{event->type(), event->object(), {}, {}};
            if (event->type() == QAccessible::TextUpdated) {
                auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
                heard.removed = update->textRemoved();
                heard.inserted = update->textInserted();
            }
            Events().push_back(heard);
        });
    }
    void TearDown() override { QAccessible::installUpdateHandler(previous_); }

    static std::vector<Heard> HeardFrom(QObject* object, QAccessible::Event type) {
        std::vector<Heard> out;
        for (const Heard& h : Events())
            if (h.object == object && h.type == type)
                out.push_back(h);
        return out;
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(AccessibilityEvents, EachDrawingTellsThePictureAreasNewTextOnce) {
    testsupport::TextAreaOnWindow area;
    QCoreApplication::processEvents();
    Events().clear();
    area.box->Cls();
    area.box->SetCurrentY(10);
    for (char c : std::string("Next problem"))
        area.box->Print(std::string(1, c), false);
    area.box->Print("", true);
    EXPECT_TRUE(HeardFrom(area.box, QAccessible::TextUpdated).empty()) << "told mid-drawing";
    QCoreApplication::processEvents();
    std::vector<Heard> updates = HeardFrom(area.box, QAccessible::TextUpdated);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].inserted, "Next problem");
    EXPECT_EQ(HeardFrom(area.box, QAccessible::NameChanged).size(), 1u);

    // Lines and points leave the text as it was: nothing to tell.
    area.box->Line(0, 0, 50, 50, 1);
    area.box->PSet(5, 5, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(HeardFrom(area.box, QAccessible::TextUpdated).size(), 1u);

    area.box->Cls();
    area.box->Print("Last", true);
    QCoreApplication::processEvents();
    updates = HeardFrom(area.box, QAccessible::TextUpdated);
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[1].removed, "Next problem");
    EXPECT_EQ(updates[1].inserted, "Last");
}

TEST_F(AccessibilityEvents, AnAlertWindowSaysSoAsItOpens) {
    platform::FormDialog dialog(nullptr, platform::FormDialog::Frame::FixedNoCaption);
    dialog.SetAlert(true);
    dialog.show();
    EXPECT_EQ(HeardFrom(&dialog, QAccessible::Alert).size(), 1u);
    platform::FormDialog plain(nullptr, platform::FormDialog::Frame::FixedNoCaption);
    plain.show();
    EXPECT_TRUE(HeardFrom(&plain, QAccessible::Alert).empty());
}

} // namespace
