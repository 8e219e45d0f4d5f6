// The main window and the splash with texts longer than their room, as real add-ons carry:
// rows that line up, values and titles that end in "…", a long comment that scrolls.
#include <QGridLayout>
#include <QHelpEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolTip>

#include "gui/qt/CommentView.h"
#include "gui/qt/ElidedLabel.h"
#include "gui/qt/Text.h"
#include "tests/qt/GuiSupport.h"
#include "tools/gamegen/GameFolderLayout.h"
#include "tools/gamegen/SceneryFileWriter.h"

namespace zr9::test {

namespace {

const std::string kLongName =
    "Iron Heights Grand Mountain Pass Deluxe Edition with Night Lights and Rain";
const std::string kLongEngineName = "scn_iron_heights_grand_mountain_pass_deluxe_night";
const std::string kLongContact = "the.mountain.pass.team.of.iron.heights@sceneries.example";

// A comment of `length` characters, in words.
std::string Comment(std::size_t length) {
    std::string comment;
    while (comment.size() < length) {
        comment += "Winding roads over the pass, fog at dawn, ";
    }
    return comment.substr(0, length);
}

// The first generated scenery, rewritten with long texts before the start-up reads it.
struct TLongTextsSession : TGuiSession {
    TLongTextsSession() {
        gamegen::TAddonScenery scenery = Content.Sceneries[0];
        scenery.Name = kLongName;
        scenery.EngineName = kLongEngineName;
        scenery.Author = "Aurelian Montgomery-Vasquez and the Iron Heights crew";
        scenery.Contact = kLongContact;
        scenery.Comment = Comment(3000);
        WriteBytes(Game / gamegen::kSceneriesFolder / gamegen::DiskName(scenery.Folder) /
                       gamegen::kSceneryFile,
                   gamegen::SceneryFileBytes(scenery));
    }

    // Picks the long scenery's line.
    void PickLongScenery() {
        const QList<QListWidgetItem*> lines =
            Window().CLBSceneries->findItems(gui::ToScreen(kLongName), Qt::MatchContains);
        QCOMPARE(lines.size(), 1);
        ClickLine(Window().CLBSceneries, Window().CLBSceneries->row(lines.front()));
    }
};

void ShowPage(gui::TForm1& window, int page) {
    QTabBar* tabs = window.PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

// Where the first line of a label's text stands, in the coordinates of `box`.
int Baseline(const QLabel* label, const QWidget* box) {
    const QRect text = label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(),
                                                    int(label->alignment()), true, label->text());
    return label->mapTo(box, text.topLeft()).y() + label->fontMetrics().ascent();
}

// The tooltip a hover over `point` of `widget` shows; empty when none.
QString TooltipAt(QWidget* widget, QPoint point) {
    QToolTip::hideText();
    static_cast<void>(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    QHelpEvent hover(QEvent::ToolTip, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Each row of an info box: its caption and its value.
std::vector<std::pair<QLabel*, QLabel*>> Rows(gui::InfoBox* box) {
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    std::vector<std::pair<QLabel*, QLabel*>> rows;
    for (int row = 0; grid->itemAtPosition(row, 0) != nullptr; ++row) {
        auto* caption = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
        rows.emplace_back(caption, box->Value(caption->text()));
    }
    return rows;
}

}  // namespace

class LongTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void captionsAndValuesShareABaselineAndStayTogether();
    void aLongCommentScrollsAndTheListsKeepTheirHeight();
    void longValuesAndTitlesEndInAnEllipsisAndShowWholeOnHover();
    void theSplashItemLineKeepsClearOfTheCredit();
};

void LongTextsTest::captionsAndValuesShareABaselineAndStayTogether() {
    TLongTextsSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    session.PickLongScenery();
    const std::vector<std::pair<int, std::vector<gui::InfoBox*>>> pages{
        {0, {w.CarInfo}}, {1, {w.SceneryInfo, w.TrackInfo}}, {2, {w.MissionInfo}}};

    for (const QSize size : {w.size(), QSize(1000, 700)}) {
        w.resize(size);
        for (const auto& [page, boxes] : pages) {
            ShowPage(w, page);
            for (gui::InfoBox* box : boxes) {
                // Laid out at the window's size, and once more stretched to twice its height.
                for (const int height : {box->height(), 2 * box->height()}) {
                    box->resize(box->width(), height);
                    QApplication::sendPostedEvents();
                    box->layout()->activate();
                    int captionsEnd = 0;
                    for (const auto& [caption, value] : Rows(box)) {
                        captionsEnd = qMax(captionsEnd, caption->x() + caption->sizeHint().width());
                    }
                    for (const auto& [caption, value] : Rows(box)) {
                        const QString where =
                            box->objectName() + QLatin1Char(' ') + caption->text();
                        QVERIFY2(Baseline(caption, box) == Baseline(value, box), qPrintable(where));
                        QVERIFY2(value->x() - captionsEnd <= 12, qPrintable(where));
                    }
                }
            }
        }
    }
}

void LongTextsTest::aLongCommentScrollsAndTheListsKeepTheirHeight() {
    TLongTextsSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    const auto heights = [&w] {
        return std::vector<int>{w.CLBSceneries->height(), w.LBTracks->height(),
                                w.SceneryInfo->height()};
    };
    const std::vector<int> before = heights();  // the comment's placeholder

    session.PickLongScenery();
    QApplication::sendPostedEvents();
    QCOMPARE(heights(), before);
    QLabel* comment = w.SceneryInfo->Value(QStringLiteral("Comment"));
    auto* room = qobject_cast<QScrollArea*>(comment->parentWidget()->parentWidget());
    QVERIFY(room != nullptr);
    QCOMPARE(room->width(), 145);
    QVERIFY(room->verticalScrollBar()->isVisible());
    // The whole comment can be scrolled to.
    QCOMPARE(room->verticalScrollBar()->maximum() + room->viewport()->height(), comment->height());

    ClickLine(w.CLBSceneries, 0);  // a stock scenery's one-line comment
    QApplication::sendPostedEvents();
    QCOMPARE(heights(), before);
    QVERIFY(!room->verticalScrollBar()->isVisible());
}

void LongTextsTest::longValuesAndTitlesEndInAnEllipsisAndShowWholeOnHover() {
    TLongTextsSession session;
    QVERIFY(session.Start());
    gui::TForm1& w = session.Window();
    session.PickLongScenery();

    for (const char* row : {"Engine Name", "Author", "Contact"}) {
        auto* value = dynamic_cast<gui::ElidedLabel*>(w.SceneryInfo->Value(QLatin1String(row)));
        QVERIFY2(value != nullptr, row);
        QVERIFY2(value->ShownText().endsWith(QStringLiteral("…")), row);
        QVERIFY2(value->fontMetrics().horizontalAdvance(value->ShownText()) <= value->width(), row);
        QCOMPARE(TooltipAt(value, value->rect().center()), value->text());
    }
    QCOMPARE(w.SceneryInfo->Value(QStringLiteral("Contact"))->text(),
             QString::fromStdString(kLongContact));
    // A value that fits shows no tooltip of its own.
    auto* fits = w.SceneryInfo->Value(QStringLiteral("Free-ride track"));
    QCOMPARE(TooltipAt(fits, fits->rect().center()), QString());

    const QString title = QStringLiteral("  ") + gui::ToScreen(kLongName) + QStringLiteral("  ");
    QCOMPARE(w.SceneryInfo->Title(), title);
    QVERIFY(w.SceneryInfo->IsTitleElided());
    QVERIFY(w.SceneryInfo->title().endsWith(QStringLiteral("…")));
    QCOMPARE(TooltipAt(w.SceneryInfo, QPoint(20, 2)), title);
    // Enlarged, the title has room to show whole.
    w.resize(1400, 700);
    QTRY_VERIFY(!w.SceneryInfo->IsTitleElided());
    QCOMPARE(w.SceneryInfo->title(), title);
}

void LongTextsTest::theSplashItemLineKeepsClearOfTheCredit() {
    gui::TForm2 splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    const QLabel* credit = splash.findChild<QLabel*>(QStringLiteral("Credit"));
    QVERIFY(!splash.Label3->geometry().intersects(credit->geometry()));
    QVERIFY(splash.rect().contains(credit->geometry()));
    QVERIFY(credit->fontMetrics().horizontalAdvance(credit->text()) <= credit->width());

    // An add-on folder's name of 45 characters ends in "…" before the credit.
    splash.Label3->setText(QStringLiteral("AddOns\\Sceneries\\Iron Heights Grand Mountain Pass"));
    QVERIFY(splash.Label3->IsElided());
    QVERIFY(splash.Label3->fontMetrics().horizontalAdvance(splash.Label3->ShownText()) <=
            splash.Label3->width());
}

}  // namespace zr9::test

ZR9_GUI_TEST_MAIN(zr9::test::LongTextsTest)

#include "LongTextsTest.moc"
