/*
 * Shows one control's property page in a tabbed dialog with OK, Cancel and Apply. A PageHost
 * places the page's window inside area_, and the area is sized to the page. The page's status
 * notice keeps Apply enabled only while there are unapplied edits. OK applies pending edits first
 * and stays open if they are refused, reporting the error through onError.
 */
#include "PropertyFrameDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "forms/FormHost.h"
#include "forms/PageHost.h"

namespace kv::forms {

PropertyFrameDialog::PropertyFrameDialog(FormHost& host, const std::string& control,
                                         QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QString::fromStdString(control + " Properties"));
  auto* tabs = new QTabWidget;
  area_ = new QWidget;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                       QDialogButtonBox::Apply);
  apply_ = buttons->button(QDialogButtonBox::Apply);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(apply_, &QPushButton::clicked, this, [this] { Apply(); });

  // The page places its window in the area through the form's placer.
  page_ = std::make_unique<PageHost>(host, control, area_);
  page_->onStatus = [this] { UpdateButtons(); };
  // The area is fixed to the size the page asks for, so the dialog fits the page.
  area_->setFixedSize(page_->Size().cx, page_->Size().cy);
  tabs->addTab(area_, QString::fromStdString(page_->Title()));
  UpdateButtons();
}

PropertyFrameDialog::~PropertyFrameDialog() {
  page_.reset();  // before the area that holds the page's window goes
}

bool PropertyFrameDialog::Apply() {
  // An empty result means the page accepted the edits; any other text is the reason they were
  // refused.
  const std::string error = page_->Apply();
  UpdateButtons();
  if (!error.empty() && onError) onError(error);
  return error.empty();
}

void PropertyFrameDialog::accept() {
  // Unapplied edits are applied on OK, and a refused apply keeps the dialog open.
  if (page_->Dirty() && !Apply()) return;
  QDialog::accept();
}

void PropertyFrameDialog::UpdateButtons() {
  apply_->setEnabled(page_->Dirty());
}

}  // namespace kv::forms
