#include "collection_files/retorno/TF_ArquivoRetornoAtencao.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "collection_files/retorno/TF_ArquivoRetorno.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tulva::cob::retorno {

TF_ArquivoRetornoAtencao::TF_ArquivoRetornoAtencao(TF_ArquivoRetorno* console, QWidget* parent)
    : TCF_Single_Form7(parent), console_(console)
{
    setObjectName(QStringLiteral("F_ArquivoRetornoAtencao"));
    setWindowTitle(QStringLiteral("Arquivo de Retorno Atenção"));
    Main_QRY = new platform::Query(Global_Library->DBXConnection, this);
    Main_QRY->setObjectName(QStringLiteral("Main_QRY"));
    // Pending as on the console: not ignored and without a processed log.
    Main_QRY->setSql(R"(
        SELECT r.codigo_banco, b.nome AS descricao_banco, cc.numero_conta, r.sequencial_conta_corrente,
               r.sequencial_retorno, r.data, CAST(r.data AS date) AS data_retorno, 'Pendente' AS situacao
          FROM tulva_fin.retorno r
          JOIN tulva_fin.banco b ON b.codigo_banco = r.codigo_banco
          LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = r.sequencial_conta_corrente
         WHERE r.codigo_empresa = :EMPRESA AND coalesce(r.excluido, 0) <> 1
           AND NOT EXISTS (SELECT 1 FROM tulva_fin.log_retorno l
                            WHERE l.sequencial_retorno = r.sequencial_retorno AND l.processado > 0)
         ORDER BY data_retorno, r.sequencial_retorno)");
    Main_DTS = new platform::DataSource(Main_QRY, this);
    auto* corpo = new QVBoxLayout(Corpo);
    grdAtencaoTV = new platform::DBGrid(Corpo);
    grdAtencaoTV->setObjectName(QStringLiteral("grdAtencaoTV"));
    grdAtencaoTV->setDataSource(Main_DTS);
    grdAtencaoTV->setReadOnly(true);
    grdAtencaoTV->setColumns({{QStringLiteral("CODIGO_BANCO"), QStringLiteral("Banco"), 60},
                              {QStringLiteral("DESCRICAO_BANCO"), QStringLiteral("Descrição Banco"), 160},
                              {QStringLiteral("NUMERO_CONTA"), QStringLiteral("Conta Corrente"), 100},
                              {QStringLiteral("SEQUENCIAL_RETORNO"), QStringLiteral("Retorno"), 70},
                              {QStringLiteral("DATA_RETORNO"), QStringLiteral("Data Retorno"), 90},
                              {QStringLiteral("SITUACAO"), QStringLiteral("Situação"), 80}});
    corpo->addWidget(grdAtencaoTV, 1);
    lblTotal = new QLabel(Corpo);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    corpo->addWidget(lblTotal);
    connect(grdAtencaoTV, &QAbstractItemView::doubleClicked, this,
            [this] { platform::Guarded([this] { grdAtencaoTVDblClick(); }); });
}

void TF_ArquivoRetornoAtencao::FormShow()
{
    Main_QRY->close();
    Main_QRY->bind("EMPRESA", console_->EmpresaSelecionada());
    Main_QRY->open();
    lblTotal->setText(QString::number(Main_QRY->recordCount()));
}

void TF_ArquivoRetornoAtencao::grdAtencaoTVDblClick()
{
    if (!Main_QRY->active() || Main_QRY->isEmpty()) return;
    const QDate dia = Main_QRY->field(QStringLiteral("DATA_RETORNO")).asDateTime().date();
    console_->nedtCodBanco->setText(Main_QRY->field(QStringLiteral("CODIGO_BANCO")).asString());
    console_->cxDataInicial->setDate(dia);
    console_->cxDataFinal->setDate(dia);
    console_->nedtCodBancoExit();
    console_->B_LocalizaClick();
    accept();
}

} // namespace tulva::cob::retorno
