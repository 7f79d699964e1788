// The recipient's manifest dialog of the destined documents.
#include "entry_notes/list/TF_Notas_Destinadas_Mde.h"

#include "entry_notes/list/RegrasDestinadas.h"
#include "platform/FormBuilder.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tulva::entry_notes::list {

using namespace Qt::StringLiterals;

QPointer<TF_Notas_Destinadas_Mde> F_Notas_Destinadas_Mde;

TF_Notas_Destinadas_Mde::TF_Notas_Destinadas_Mde(QWidget* parent) : TFilter5(parent)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Notas_Destinadas_Mde"_s);
    setWindowTitle(u"Manifestação do Destinatário"_s);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(false);
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, Arrange::GridCaptionsAbove);
    Memo1 = corpo.make<QPlainTextEdit>(u"Memo1"_s, u"Chaves"_s, at(1, 0, 1, 3));
    Memo1->setReadOnly(true);
    Memo1->setMinimumSize(fontMetrics().horizontalAdvance(QString(44, u'0')) + 40, 120);
    cxDataEvento = corpo.make<QDateTimeEdit>(u"cxDataEvento"_s, u"Data Evento"_s, at(3, 0));
    cxDataEvento->setDisplayFormat(u"dd/MM/yyyy HH:mm:ss"_s);
    cxDataEvento->setCalendarPopup(true);
    edFuso = corpo.lineEdit(u"edFuso"_s, u"Fuso"_s, at(3, 1));
    edFuso->setText(u"-03:00"_s);
    edFuso->setMaximumWidth(70);
    ComboBox1 = corpo.combo(u"ComboBox1"_s, u"Evento"_s, at(3, 2));
    ComboBox1->addItems(EventosManifesto());
    ComboBox1->setCurrentIndex(0);
    Memo2 = corpo.make<QPlainTextEdit>(u"Memo2"_s, u"Justificativa"_s, at(5, 0, 1, 3));
    Memo2->setMaximumHeight(80);
    SpeedButton2->setText(u"Envia"_s);
    FormCreate();
    adjustSize();
    setFixedSize(sizeHint());
}

void TF_Notas_Destinadas_Mde::FormCreate()
{
    cxDataEvento->setDateTime(QDateTime::currentDateTime());
}

void TF_Notas_Destinadas_Mde::PreparaEventos(const QString& especie)
{
    ComboBox1->clear();
    ComboBox1->addItems(EventosManifesto());
    if (especie == u"CTE"_s) {
        ComboBox1->setCurrentIndex(kEventoDesacordo);
        ComboBox1->setEnabled(false);
        return;
    }
    ComboBox1->removeItem(kEventoDesacordo);
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEnabled(true);
}

int TF_Notas_Destinadas_Mde::Evento() const { return ComboBox1->currentIndex(); }

void TF_Notas_Destinadas_Mde::AdicionaChave(const QString& chave) { Memo1->appendPlainText(chave); }

QStringList TF_Notas_Destinadas_Mde::Chaves() const { return Memo1->toPlainText().split(u'\n'); }

} // namespace tulva::entry_notes::list
