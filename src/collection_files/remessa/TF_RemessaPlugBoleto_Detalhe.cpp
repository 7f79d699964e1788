// The boleto web service's remittance wizard, its second step: the remittances the run made.
#include "collection_files/remessa/TF_RemessaPlugBoleto_Detalhe.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/Rotinas7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "collection_files/remessa/AssistentePlugBoleto.h"
#include "collection_files/remessa/TF_ArquivoRemessa.h"
#include "collection_files/remessa/TF_RemessaPlugBoleto.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QLabel>
#include <QPushButton>

namespace tulva::cob::remessa {

TF_RemessaPlugBoleto_Detalhe::TF_RemessaPlugBoleto_Detalhe(TF_ArquivoRemessa* console, QWidget* parent)
    : frame::TCF_Global_Form7(parent), console_(console)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_RemessaPlugBoleto_Detalhe"));
    setWindowTitle(QStringLiteral("Remessas Geradas"));
    platform::FormBuilder ui(this, &Global_Library->DBXConnection);
    B_Voltar = AdicionaBotao(QStringLiteral("B_Voltar"), QStringLiteral("Voltar"), QStringLiteral("Volta para a tela anterior."));
    B_Concluir = AdicionaBotao(QStringLiteral("B_Concluir"), QStringLiteral("Concluir"),
                               QStringLiteral("Finaliza a criação das Remessas"));
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area cabecalho = corpo.panel("Panel1", Arrange::GridCaptionsAbove);
    CXD_DataRemessa = cabecalho.dateEdit("CXD_DataRemessa", {}, "Data Remessa", at(1, 0));
    CXD_DataRemessa->setEnabled(false);
    LBL_Conta = cabecalho.display("LBL_Conta", "Conta Corrente", at(1, 1));
    cabecalho.stretchColumn(2);
    Q_Geradas = ui.query("Q_Geradas", SqlRemessasGeradas());
    Q_Geradas->afterOpen = [](platform::Dataset& d) {
        if (auto* v = d.findField(QStringLiteral("VALOR_AGREGADO"))) v->displayFormat = QStringLiteral("###,###,##0.00");
    };
    platform::Area remessas = corpo.group("GBX_Remessas", "Remessas", Arrange::Column, grow());
    CXG_Remessas = remessas.grid("CXG_Remessas", ui.source("DS_Geradas", Q_Geradas),
                                 {{"NUMERO_REMESSA", "Número Remessa", 110},
                                  {"DESC_INSTRUCAO", "Tipo Remessa", 220},
                                  {"TITULOS", "Títulos", 70},
                                  {"VALOR_AGREGADO", "Valor", 110}},
                                 grow(), platform::GridMode::Rows);
    TGlobal_Library::Default(*CXG_Remessas);
    ui.on(B_Voltar, [this] { close(); });
    ui.on(B_Concluir, [this] { B_ConcluirClick(); });
    resize(640, 420);
}

void TF_RemessaPlugBoleto_Detalhe::FormShow()
{
    if (FormularioAnterior) {
        CXD_DataRemessa->setDate(FormularioAnterior->CXD_DataRemessa->date());
        LBL_Conta->setText(FormularioAnterior->LBL_Conta->text());
    }
    Q_Geradas->close();
    Q_Geradas->bind(QStringLiteral("CODIGO_BANCO"), console_->Codigo_Banco);
    Q_Geradas->bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), console_->Sequencial_CT_Corrente);
    Q_Geradas->bind(QStringLiteral("CODIGO_EMPRESA"), console_->EmpresaSelecionada());
    Q_Geradas->bind(QStringLiteral("HOJE"), QDate::currentDate());
    Q_Geradas->open();
}

void TF_RemessaPlugBoleto_Detalhe::B_ConcluirClick()
{
    if (FormularioAnterior) FormularioAnterior->ConcluiuWizard = true;
    LimpaClausulaIn7(77);
    LimpaClausulaIn7(99);
    close();
}

// Every way of closing goes back to the first step, which closes itself when the user finished.
void TF_RemessaPlugBoleto_Detalhe::done(int resultado)
{
    Q_Geradas->close();
    frame::TCF_Global_Form7::done(resultado);
    if (FormularioAnterior) FormularioAnterior->show();
}

} // namespace tulva::cob::remessa
