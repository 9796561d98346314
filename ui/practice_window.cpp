// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/practice_window.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/focus_keeper.h"
#include "ui/icons.h"
#include "ui/placement.h"
#include "language/language.h"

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
      m_prompts(this),
      m_panel(router, clock, setup, m_prompts,
              QDateTime::currentDateTime().toString(Qt::ISODate).toStdString()) {
  setWindowTitle(QString::fromStdString(Tr("Boxes", kCaption)));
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
  hint->setText(QString::fromStdString(Tr("Practice", PracticePanel::kHint)));
  m_next = Button(Tr("Boxes", "&Next Phrase").c_str(), this);
  m_save = Button(Tr("Boxes", "&Save Summary...").c_str(), this);
  m_close = Button(Tr("Boxes", "&Close").c_str(), this);
  connect(m_next, &QPushButton::clicked, this, [this] { m_panel.Session().NextPhrase(); });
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

  m_panel.onChange = [this] { Show(); };
  Show();
}

CPracticeWindow::~CPracticeWindow() = default;

void CPracticeWindow::ShowBeside(const QWidget& owner) {
  if (!m_placed) {
    m_placed = true;
    PlaceBeside(*this, owner, 400);
  }
  m_panel.OnShow();
  show();
  raise();
}

void CPracticeWindow::Show() {
  const PracticePanel::Texts texts = m_panel.Describe();
  m_number->setText(QString::fromStdString(texts.number));
  m_phrase->setText(QString::fromStdString(texts.phrase));
  QString typed = QString::fromStdString(texts.typed);
  typed.replace('\t', QChar(0x2192));
  m_field->setText(typed.toHtmlEscaped().replace(' ', "&nbsp;") + "<font color=gray>_</font>");
  m_last->setText(QString::fromStdString(texts.last));
  m_summary->setText(QString::fromStdString(texts.session));
}

void CPracticeWindow::closeEvent(QCloseEvent* event) {
  if (m_panel.OnClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace tavrel
