/*
 * Builds a dialog about one answered question and fills it from a TResultRec. The constructor
 * makes the controls once and lays them out in nested splitters; Prepare then overwrites their
 * texts, so one dialog can serve question after question. PrepareAndShowModal fills first and then
 * blocks in exec until the dialog is closed. Nothing is read back from the controls: the record
 * goes in and no edit comes out.
 */
#include "viewer/ui/TFormShowStudentErrors.h"

#include "widgets/Fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The parent owns the new area, and the layout or splitter that takes it later moves that
// ownership along with it. The object name lets the control be found by name. Read-only still
// leaves the text open to selecting and copying.
QPlainTextEdit* memo(const char* name, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFont(tahoma(12, false));
    return memo;
}

// The text given here stands only until Prepare replaces it with a caption that carries the
// question's own value.
QLabel* boldLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(tahoma(12, true));
    return label;
}

// As high as the content needs at the desktop's font, and no higher.
void heightOfContent(QWidget* widget) {
    // Fixed makes the layout hold the widget at its size hint vertically, while the horizontal
    // policy stays as it was. The hint is asked for at layout time, so a font or frame set after
    // this call still counts.
    widget->setSizePolicy(widget->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

// A captioned part: a heading strip over a text area.
QWidget* headedPart(const QString& heading, QWidget* body, QWidget* parent) {
    auto* part = new QWidget(parent);
    auto* title = new QLabel(heading, part);
    title->setFont(tahoma(12, true));
    title->setAlignment(Qt::AlignCenter);
    heightOfContent(title);
    title->setFrameShape(QFrame::StyledPanel);
    // Without margins or spacing the heading touches the text area and the two look like one
    // panel. Only the body has a stretch factor, so added height goes to it and the heading keeps
    // its own. Adding body here also makes it a child of part, whatever parent it was created
    // with.
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addWidget(body, 1);
    return part;
}

} // namespace

TFormShowStudentErrors::TFormShowStudentErrors(QWidget* parent)
    : QDialog(parent)
    , MemoMyTestText(memo("MemoMyTestText", this))
    , LabelWeightTest(
          boldLabel("LabelWeightTest", QStringLiteral("Баллов за правильный ответ"), this))
    , LabelSecondsTO(boldLabel("LabelSecondsTO", QStringLiteral("Время на ответ в секундах"), this))
    , LabelVeryty(boldLabel("LabelVeryty", QStringLiteral("Правильность"), this))
    , LabelBall(boldLabel("LabelBall", QStringLiteral("Баллов получено"), this))
    , MemoStudentAnswer(memo("MemoStudentAnswer", this))
    , MemoVerytyAnswer(memo("MemoVerytyAnswer", this))
    , BitBtnOk(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("FormShowStudentErrors"));
    setWindowTitle(QStringLiteral("Ответ на вопрос"));
    setSizeGripEnabled(true);
    BitBtnOk->setObjectName(QStringLiteral("BitBtnOk"));
    // Enter presses OK, since the read-only areas have no use for the key.
    BitBtnOk->setDefault(true);
    connect(BitBtnOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* panel5 = new QWidget(this);
    auto* labels = new QVBoxLayout(panel5);
    for (QLabel* label : {LabelWeightTest, LabelSecondsTO, LabelVeryty, LabelBall})
        labels->addWidget(label);
    // The stretch takes the spare height, keeping the four labels together at the top instead of
    // spread over the panel.
    labels->addStretch(1);

    auto* panelTop = new QSplitter(Qt::Horizontal, this);
    panelTop->addWidget(MemoMyTestText);
    panelTop->addWidget(panel5);
    // QSplitter treats these as proportions when they do not add up to its real width: 268 and 451
    // give the question about 37 % of the row and the labels the rest.
    panelTop->setSizes({268, 451});

    auto* okRow = new QWidget(this);
    heightOfContent(okRow);
    auto* okLayout = new QHBoxLayout(okRow);
    okLayout->addStretch(1);
    okLayout->addWidget(BitBtnOk);

    auto* panelBottom = new QWidget(this);
    auto* bottomLayout = new QVBoxLayout(panelBottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(0);
    // The correct answer and the OK row share one pane, so dragging the splitter between the two
    // answers never parts the button from the lower edge. The answer has the stretch and the row a
    // fixed height.
    bottomLayout->addWidget(
        headedPart(QStringLiteral("Правильный ответ"), MemoVerytyAnswer, panelBottom), 1);
    bottomLayout->addWidget(okRow);

    auto* middleAndBottom = new QSplitter(Qt::Vertical, this);
    middleAndBottom->addWidget(
        headedPart(QStringLiteral("Ответ ученика"), MemoStudentAnswer, this));
    middleAndBottom->addWidget(panelBottom);
    middleAndBottom->setSizes({163, 206});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The text area would ask for more than the design's height; the
    // labels beside it need it at a larger font.
    panelTop->setFixedHeight(std::max(113, panel5->sizeHint().height()));
    layout->addWidget(panelTop);
    // The top row's height is fixed, so whatever a taller window adds goes to the two answers.
    layout->addWidget(middleAndBottom, 1);
    resize(724, 482);
}

// Texts from the record pass through ansiToWide before they reach a control. The areas take them
// as plain text, so a question that holds tags or angle brackets is shown letter for letter.
void TFormShowStudentErrors::Prepare(const TResultRec& r) {
    MemoMyTestText->setPlainText(ansiToWide(r.MyTestText));
    LabelWeightTest->setText(QStringLiteral("Баллов за правильный ответ: %1").arg(r.WeightTest));
    LabelSecondsTO->setText(QStringLiteral("Время на ответ в секундах: %1").arg(r.SecondsTO));
    // Points are all or nothing: with a WeightTest of 3 a correct answer shows 3 and a wrong one
    // 0. Both branches set both labels, or a verdict from the question before could remain.
    if (r.Veryty) {
        LabelVeryty->setText(QStringLiteral("Ученик ответил ПРАВИЛЬНО"));
        LabelBall->setText(QStringLiteral("Баллов получено: %1").arg(r.WeightTest));
    } else {
        LabelVeryty->setText(QStringLiteral("Ученик ответил НЕПРАВИЛЬНО"));
        LabelBall->setText(QStringLiteral("Баллов получено: 0"));
    }
    MemoStudentAnswer->setPlainText(ansiToWide(r.StudentAnsverText));
    MemoVerytyAnswer->setPlainText(ansiToWide(r.VerytyAnswerText));
}

void TFormShowStudentErrors::PrepareAndShowModal(const TResultRec& r) {
    Prepare(r);
    // The result of exec is dropped, as OK and closing the window mean the same here.
    exec();
}
