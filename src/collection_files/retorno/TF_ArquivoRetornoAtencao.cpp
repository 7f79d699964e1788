// The dialog that lists the returns still waiting to be processed.
#include "collection_files/retorno/TF_ArquivoRetornoAtencao.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "collection_files/retorno/TF_ArquivoRetorno.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QDateEdit>
#include <QLabel>

namespace tulva::cob::retorno {

// Builds the window once, the query before the data source and the data source before the grid
// that shows it. Nothing is read here: the query stays closed until FormShow binds the company.
// The console is kept as a plain pointer and used without a null test, so it has to be given and
// outlive this window.
TF_ArquivoRetornoAtencao::TF_ArquivoRetornoAtencao(TF_ArquivoRetorno* console, QWidget* parent)
    : TCF_Single_Form7(parent), console_(console)
{
    setObjectName(QStringLiteral("F_ArquivoRetornoAtencao"));
    setWindowTitle(QStringLiteral("Arquivo de Retorno Atenção"));
    platform::FormBuilder ui(this, &Global_Library->DBXConnection);
    // Pending as on the console: not ignored and without a processed log.
    Main_QRY = ui.query("Main_QRY", R"(
        SELECT r.codigo_banco, b.nome AS descricao_banco, cc.numero_conta, r.sequencial_conta_corrente,
               r.sequencial_retorno, r.data, CAST(r.data AS date) AS data_retorno, 'Pendente' AS situacao
          FROM tulva_fin.retorno r
          JOIN tulva_fin.banco b ON b.codigo_banco = r.codigo_banco
          LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = r.sequencial_conta_corrente
         WHERE r.codigo_empresa = :EMPRESA AND coalesce(r.excluido, 0) <> 1
           AND NOT EXISTS (SELECT 1 FROM tulva_fin.log_retorno l
                            WHERE l.sequencial_retorno = r.sequencial_retorno AND l.processado > 0)
         ORDER BY data_retorno, r.sequencial_retorno)");
    // The LEFT JOIN on the account keeps a return whose account is not chosen yet; such a row
    // shows an empty account number.
    Main_DTS = ui.source({}, Main_QRY);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    grdAtencaoTV = corpo.grid("grdAtencaoTV", Main_DTS,
                              {{"CODIGO_BANCO", "Banco", 60}, {"DESCRICAO_BANCO", "Descrição Banco", 160},
                               {"NUMERO_CONTA", "Conta Corrente", 100}, {"SEQUENCIAL_RETORNO", "Retorno", 70},
                               {"DATA_RETORNO", "Data Retorno", 90}, {"SITUACAO", "Situação", 80}},
                              platform::grow());
    lblTotal = corpo.display("lblTotal");
    ui.on(grdAtencaoTV, &QAbstractItemView::doubleClicked, [this] { grdAtencaoTVDblClick(); });
}

// Closes before binding, so that each showing reads the pending returns of the company selected on
// the console at that moment, and the total counts that same result.
void TF_ArquivoRetornoAtencao::FormShow()
{
    Main_QRY->close();
    Main_QRY->bind("EMPRESA", console_->EmpresaSelecionada());
    Main_QRY->open();
    lblTotal->setText(QString::number(Main_QRY->recordCount()));
}

// Hands the row over to the console by filling its filter and running its search, then closes with
// accept.
void TF_ArquivoRetornoAtencao::grdAtencaoTVDblClick()
{
    if (!Main_QRY->active() || Main_QRY->isEmpty()) return;
    // The same day goes into both ends of the console's period, so the search covers that one day.
    const QDate dia = Main_QRY->field(QStringLiteral("DATA_RETORNO")).asDateTime().date();
    console_->nedtCodBanco->setText(Main_QRY->field(QStringLiteral("CODIGO_BANCO")).asString());
    console_->cxDataInicial->setDate(dia);
    console_->cxDataFinal->setDate(dia);
    // Filling the box from code is not the user leaving it, so its exit handler is called by hand,
    // before the search that follows.
    console_->nedtCodBancoExit();
    console_->B_LocalizaClick();
    accept();
}

} // namespace tulva::cob::retorno
