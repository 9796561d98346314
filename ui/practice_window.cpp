#include "ui/practice_window.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "control/atomic_file.h"
#include "output/key_router.h"
#include "ui/focus_keeper.h"
#include "ui/icons.h"
#include "ui/placement.h"

namespace tavrel {
namespace {

QLabel* Label(QWidget* parent, int pixels, bool bold = false) {
  auto* label = new QLabel(parent);
  QFont font = label->font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  label->setFont(font);
  label->setWordWrap(true);
  label->setFocusPolicy(Qt::NoFocus);
  return label;
}

QPushButton* Button(const char* text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

CPracticeWindow::CPracticeWindow(QWidget* owner, KeyRouter& router, Clock& clock,
                                 const PracticeSetup& setup)
    : QWidget(owner, kNoFocusWindowFlags),
      m_router(router),
      m_setup(setup),
      m_session(ShuffledPhrases(StandardPhrases(), setup.seed ? *setup.seed : NewPhraseSeed()),
                clock),
      m_sessionStart(QDateTime::currentDateTime().toString(Qt::ISODate).toStdString()),
      m_prompts(this) {
  setWindowTitle(kCaption);
  setWindowIcon(AppIcon());
  NeverTakeFocus(*this);

  m_number = Label(this, 13);
  m_phrase = Label(this, 22, true);
  m_field = Label(this, 22);
  m_field->setFrameShape(QFrame::StyledPanel);
  m_field->setAutoFillBackground(true);
  m_field->setBackgroundRole(QPalette::Base);
  m_field->setMinimumHeight(48);
  m_field->setMargin(6);
  m_last = Label(this, 13);
  m_summary = Label(this, 13);
  QLabel* hint = Label(this, 12);
  hint->setText(kHint);
  m_next = Button("&Next Phrase", this);
  m_save = Button("&Save Summary...", this);
  m_close = Button("&Close", this);
  connect(m_next, &QPushButton::clicked, this, [this] { m_session.NextPhrase(); });
  connect(m_save, &QPushButton::clicked, this, [this] { OnSaveSummary(); });
  connect(m_close, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_next);
  buttons->addStretch();
  buttons->addWidget(m_save);
  buttons->addWidget(m_close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_number);
  layout->addWidget(m_phrase);
  layout->addWidget(m_field);
  layout->addWidget(hint);
  layout->addSpacing(6);
  layout->addWidget(m_last);
  layout->addWidget(m_summary);
  layout->addStretch();
  layout->addLayout(buttons);
  resize(600, 330);

  m_session.onChange = [this] { Show(); };
  m_session.onPhraseDone = [this](const PhraseResult&) { OnPhraseDone(); };
  Show();
}

CPracticeWindow::~CPracticeWindow() { GiveKeysBack(); }

void CPracticeWindow::ShowBeside(const QWidget& owner) {
  if (!m_placed) {
    m_placed = true;
    PlaceBeside(*this, owner, 400);
    // A file that cannot be written is found before anything is written.
    if (!m_setup.savePath.empty()) SaveTo(m_setup.savePath);
  }
  m_router.TakeKeys(&m_session);
  show();
  raise();
}

void CPracticeWindow::GiveKeysBack() {
  if (m_router.KeysTakenBy() == &m_session) m_router.TakeKeys(nullptr);
}

void CPracticeWindow::Show() {
  m_number->setText(QString("Phrase %1").arg(m_session.PhraseNumber()));
  m_phrase->setText(QString::fromStdString(m_session.Phrase()));
  QString typed = QString::fromStdString(m_session.Typed());
  typed.replace('\t', QChar(0x2192));
  m_field->setText(typed.toHtmlEscaped().replace(' ', "&nbsp;") + "<font color=gray>_</font>");
  const auto& results = m_session.Results();
  m_last->setText(results.empty() ? QString("Last phrase: none yet")
                                  : "Last phrase: " + QString::fromStdString(
                                                          DescribeResult(results.back())));
  m_summary->setText("Session: " +
                     QString::fromStdString(DescribeSummary(Summarise(results))));
}

void CPracticeWindow::OnPhraseDone() {
  if (!m_setup.savePath.empty()) SaveTo(m_setup.savePath);
}

bool CPracticeWindow::SaveTo(const std::string& path) {
  std::string reason;
  if (!WriteFileAtomically(path, SessionCsv(m_session.Results(), m_sessionStart), reason)) {
    m_prompts.ShowError("cannot save the practice summary to " + path + ": " + reason);
    return false;
  }
  m_saved = m_session.Results().size();
  return true;
}

bool CPracticeWindow::OnSaveSummary() {
  std::string path;
  if (!m_prompts.ChooseSaveFile({"practice.csv", ".csv", "CSV Files (*.csv)|*.csv|"}, path)) {
    return false;
  }
  return SaveTo(path);
}

void CPracticeWindow::closeEvent(QCloseEvent* event) {
  // A session that is not on disk is not lost without asking.
  if (m_saved < m_session.Results().size()) {
    switch (m_prompts.AskYesNoCancel(kCaption, "Save the summary of this practice session?")) {
      case Prompts::Answer::Yes:
        if (!OnSaveSummary()) {
          event->ignore();
          return;
        }
        break;
      case Prompts::Answer::No:
        break;
      case Prompts::Answer::Cancel:
        event->ignore();
        return;
    }
  }
  GiveKeysBack();
  event->accept();
}

}  // namespace tavrel
