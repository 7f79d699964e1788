// The invoiced-notes browser's freight options ("Editar CTRC", "Gerar CTRC").
#include "invoicing/TF_Nota_Faturada_CTRC.h"

#include "invoicing/RegrasFaturamento.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "integrations/freight/TF_Fretes_CTRC.h"
#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"

#include <QPushButton>
#include <QRadioButton>

namespace tulva::invoicing {

using namespace Qt::StringLiterals;

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(QWidget* parent) : TFilter5(parent)
{
    using platform::Arrange;
    setObjectName(u"F_Nota_Faturada_CTRC"_s);
    setWindowTitle(u"CTRC"_s);
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area opcoes = corpo.group(u"rgOpcoes"_s, u"Opções"_s, Arrange::Column);
    rbEditarCTRC = opcoes.radio(u"rbEditarCTRC"_s, u"Editar CTRC"_s);
    rbGerarCTRC = opcoes.radio(u"rbGerarCTRC"_s, u"Gerar CTRC"_s);
    rbEditarCTRC->setChecked(true);
    // The freight generation window comes with its own issue.
    rbGerarCTRC->setEnabled(false);
    rbGerarCTRC->setToolTip(u"Disponível quando a janela de destino existir"_s);
    // "&OK" runs the choice before it closes.
    disconnect(SpeedButton2, &QPushButton::clicked, this, &QDialog::accept);
    ui.on(SpeedButton2, [this] { SpeedButton2Click(); });
    resize(280, 150);
}

void TF_Nota_Faturada_CTRC::SpeedButton2Click()
{
    if (!rbEditarCTRC->isChecked()) return;
    platform::Connection& banco = frame::DataModule_Library->Data_Base.connection();
    const QDate hoje = frame::DataServidor(banco).date();
    const PeriodoFretes periodo = PeriodoFretesRomaneio(banco, SequencialRomaneio, CodigoEmpresa, hoje);
    integrations::freight::TF_Fretes_CTRC registro(this);
    registro.AbrePorRomaneio(SequencialRomaneio, periodo.empresa, periodo.inicial, hoje);
    platform::Dialogs::exec(registro);
    accept();
}

} // namespace tulva::invoicing
