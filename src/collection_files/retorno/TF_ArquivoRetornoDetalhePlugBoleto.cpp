// The return detail window's panel of the boleto web API: the upload, "Consultar", the items read.
#include "collection_files/retorno/TF_ArquivoRetornoDetalhe.h"

#include "boleto_web/RetornoPlugBoleto.h"
#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/Rotinas7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "collection_files/retorno/ConsultaPlugBoleto.h"
#include "collection_files/retorno/TF_ArquivoRetorno.h"
#include "frame/Controles.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>

namespace tulva::cob::retorno {

void TF_ArquivoRetornoDetalhe::montaPainelPlugBoleto()
{
    using platform::Arrange, platform::grow;
    platform::FormBuilder ui(this, &Global_Library->DBXConnection);
    platform::Area painel(PNL_RetornoPlugBoleto = new QWidget(paineis), Arrange::Column);
    PNL_RetornoPlugBoleto->setObjectName(QStringLiteral("PNL_RetornoPlugBoleto"));
    painel.layout()->setContentsMargins(0, 0, 0, 0);
    platform::Area botoes = painel.nested(Arrange::Row);
    B_ConsultaRetornoPlugBoleto = botoes.button("B_ConsultaRetornoPlugBoleto", "Consultar");
    B_ExcluiTituloPlugBoleto = botoes.button("B_ExcluiTituloPlugBoleto", "Excluir Registro", {}, "Excluir Registro");
    B_MarcarTodosPlugBoleto = botoes.button("B_MarcarTodosPlugBoleto", "Selecionar Todos", {}, "Selecionar Todos Plug Boleto");
    B_DesmarcarTodosPlugBoleto = botoes.button("B_DesmarcarTodosPlugBoleto", "Desmarcar Todos", {}, "Desmarcar Todos Boletos");
    B_InverterSelecaoPlugBoleto = botoes.button("B_InverterSelecaoPlugBoleto", "Inverter Seleção", {}, "Inverter Seleção");
    botoes.stretch();
    LBL_SituacaoPB = botoes.display("LBL_SituacaoPB", "Situação");
    LBL_SituacaoProcessamento = painel.label("LBL_SituacaoProcessamento", {});
    LBL_SituacaoProcessamento->setVisible(false);

    // Every item of the return with its account and its title's customer; the "Excluir" tick
    // starts unticked and lives in memory only.
    Q_RetornoPlugBoleto = ui.query("Q_RetornoPlugBoleto", R"(
        SELECT a.id_arquivo_retorno, 0 AS seleciona_exclui, a.sequencial_titulo_receber, a.numero_titulo, a.conciliado,
               CASE a.conciliado WHEN 'S' THEN 'Sim' WHEN 'N' THEN 'Não' END AS desc_conciliado,
               a.numero_conta_corrente, a.numero_agencia, a.nosso_numero, t.codigo_cliente, c.razao_social,
               a.codigo_ocorrencia, a.descricao_ocorrencia, a.carteira_titulo, a.situacao,
               CASE a.situacao WHEN 'O' THEN 'OK' WHEN 'R' THEN 'REJEITADO' ELSE '' END AS desc_situacao,
               cc.nome, cc.layout_remessa, cc.layout_retorno
          FROM tulva_fin.arquivo_retorno a
          LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = a.sequencial_conta_corrente
          LEFT JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = a.sequencial_titulo_receber
          LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
         WHERE a.sequencial_retorno = :SEQUENCIAL_RETORNO
         ORDER BY a.id_arquivo_retorno)");
    DSP_RetornoPlugBoleto = ui.provider("DSP_RetornoPlugBoleto", Q_RetornoPlugBoleto);
    CDS_RetornoPlugBoleto = ui.clientDataset("CDS_RetornoPlugBoleto", DSP_RetornoPlugBoleto);
    CXG_RetornoPlugBoletoDBTV = painel.grid("CXG_RetornoPlugBoletoDBTV", ui.source({}, CDS_RetornoPlugBoleto), {
        {.fieldName = "SELECIONA_EXCLUI", .title = "Excluir", .width = 50, .check = true},
        {"SEQUENCIAL_TITULO_RECEBER", "Chave Título", 85, {}, true},
        {"NUMERO_TITULO", "Número Título", 95, {}, true},
        {"DESC_CONCILIADO", "Conciliado", 70, {}, true},
        {"NUMERO_CONTA_CORRENTE", "Conta", 75, {}, true},
        {"NUMERO_AGENCIA", "Agência", 65, {}, true},
        {"NOSSO_NUMERO", "Nosso Número", 110, {}, true},
        {"CODIGO_CLIENTE", "Cliente", 60, {}, true},
        {"RAZAO_SOCIAL", "Razão Social", 200, {}, true},
        {"CODIGO_OCORRENCIA", "Ocorrencia", 75, {}, true},
        {"DESCRICAO_OCORRENCIA", "Descrição", 180, {}, true},
        {"CARTEIRA_TITULO", "Carteira", 60, {}, true},
    }, grow(), platform::GridMode::Editable);
    PGB_RetornoPlugBoleto = painel.make<QProgressBar>("PGB_RetornoPlugBoleto");
    PGB_RetornoPlugBoleto->setVisible(false);
    paineis->addWidget(PNL_RetornoPlugBoleto);

    ui.on(B_ConsultaRetornoPlugBoleto, [this] { B_ConsultaRetornoPlugBoletoClick(); });
    ui.on(B_ExcluiTituloPlugBoleto, [this] { B_ExcluiTituloPlugBoletoClick(); });
    ui.on(B_MarcarTodosPlugBoleto, [this] { MarcaSelecaoPlugBoleto(1, 0); });
    ui.on(B_DesmarcarTodosPlugBoleto, [this] { MarcaSelecaoPlugBoleto(0, 1); });
    ui.on(B_InverterSelecaoPlugBoleto, [this] { MarcaSelecaoPlugBoleto(-1, -1); });
}

bool TF_ArquivoRetornoDetalhe::plugBoleto() const
{
    const QString tipo = banco().scalar(QStringLiteral("SELECT tipo_remessa FROM tulva_fin.conta_corrente "
                                                       "WHERE sequencial_conta_corrente = :c"),
                                        {{QStringLiteral("c"), retorno().sequencialContaCorrente}})
                             .toString();
    return tipo == u"PM" || tipo == u"PA";
}

QString TF_ArquivoRetornoDetalhe::tokenDaLinha() const
{
    // The console's row as it was read: a return handed to the service again since then has
    // another protocol, which this row does not name.
    if (console_) return console_->Main_CDS->field(QStringLiteral("TOKEN_RETORNO_PLUGBOLETO")).asString();
    return boleto_web::PlugBoletoTokenRetorno(banco(), qint64(sequencialRetorno_));
}

void TF_ArquivoRetornoDetalhe::reabrePlugBoleto()
{
    CDS_RetornoPlugBoleto->close();
    CDS_RetornoPlugBoleto->bind(QStringLiteral("SEQUENCIAL_RETORNO"), sequencialRetorno_);
    CDS_RetornoPlugBoleto->open();
}

void TF_ArquivoRetornoDetalhe::importaPlugBoleto()
{
    const QString arquivo = platform::Dialogs::openFileName(this, QStringLiteral("Arquivo Retorno"), DiretorioRetorno, {});
    if (arquivo.isEmpty()) return;
    processou = false;
    ArquivoImportado = arquivo;
    if (console_) {
        // The protocol is kept on the stored return: a new one, or one whose account was just
        // chosen, is stored first.
        console_->GravaRetornoAtual();
        console_->SetarDiretorioRetorno(QFileInfo(arquivo).absolutePath(), retorno().codigoEmpresa);
        DiretorioRetorno = console_->DiretorioRetorno;
    }
    boleto_web::ClientePlugBoleto cliente = boleto_web::PlugBoletoCriaHTTP();
    ImportaRetornoPlugBoleto(cliente, banco(), sequencialRetorno_, arquivo);
    // The console reads the return's new protocol, which "Consultar" checks.
    if (console_) console_->reabreNaLinhaAtual();
    qryRetorno->close();
    qryRetorno->open();
    reabrePlugBoleto();
    AtualizaBotoes();
    HabilitaBotoesPlugBoleto(true);
}

void TF_ArquivoRetornoDetalhe::B_ConsultaRetornoPlugBoletoClick()
{
    if (CDS_RetornoPlugBoleto->active() && !CDS_RetornoPlugBoleto->isEmpty()
        && !platform::Messages::confirmacao(QStringLiteral("Deseja realmente sobrepor os registros já carregados?\r\rOBS: "
                                                           "TODOS OS REGISTROS DESSE RETORNO SERÃO APAGADOS!")))
        platform::abortSilently();
    if (!RetornoEnviadoPlugBoleto(banco(), sequencialRetorno_)) {
        platform::Messages::advertencia(QStringLiteral("Arquivo de Retorno não foi Importado, Verifique!"));
        platform::abortSilently();
    }
    if (console_) console_->GravaRetornoAtual();
    LBL_SituacaoProcessamento->setText(QStringLiteral("Processo de Consulta de Títulos Iniciado... Aguarde!!"));
    LBL_SituacaoProcessamento->setVisible(true);
    B_ConsultaRetornoPlugBoleto->setEnabled(false);
    LBL_SituacaoProcessamento->repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Whatever ends the consultation early, the status text goes and the button comes back.
    const auto volta = [this] {
        QApplication::restoreOverrideCursor();
        LBL_SituacaoProcessamento->setVisible(false);
        B_ConsultaRetornoPlugBoleto->setEnabled(true);
    };
    int itens = 0;
    try {
        boleto_web::ClientePlugBoleto cliente = boleto_web::PlugBoletoCriaHTTP();
        itens = ConsultaRetornoPlugBoleto(cliente, banco(), sequencialRetorno_, ArquivoImportado);
    } catch (...) {
        volta();
        throw;
    }
    // Nothing read: the service said why, and the items are as they were.
    if (itens == 0) {
        volta();
        return;
    }
    qryRetorno->close();
    qryRetorno->open();
    reabrePlugBoleto();
    LBL_SituacaoProcessamento->setText(QStringLiteral("Processo de Consulta de Títulos Concluido!"));
    LBL_SituacaoProcessamento->repaint();
    if (esperaConsultaMs > 0) QThread::msleep(static_cast<unsigned long>(esperaConsultaMs));
    LBL_SituacaoProcessamento->setVisible(false);
    QApplication::restoreOverrideCursor();
    platform::Messages::informacao(QStringLiteral("Processo de Consulta de títulos no Plug Boleto concluído!"));
    AtualizaBotoes();
    HabilitaBotoesPlugBoleto(true);
    B_ProcessarRetorno->setEnabled(true);
}

void TF_ArquivoRetornoDetalhe::HabilitaBotoesPlugBoleto(bool verificaToken)
{
    const RetornoAtual ret = retorno();
    const bool processado = ret.processado > 0 || ret.excluido > 0
        || banco().scalar(QStringLiteral("SELECT situacao_plugboleto FROM tulva_fin.retorno WHERE sequencial_retorno = :r"),
                          {{QStringLiteral("r"), sequencialRetorno_}})
                   .toString() == u"Processado";
    const bool temItens = CDS_RetornoPlugBoleto->active() && !CDS_RetornoPlugBoleto->isEmpty();
    // The ticks are of items that may still be removed.
    for (QPushButton* b : {B_MarcarTodosPlugBoleto, B_DesmarcarTodosPlugBoleto, B_InverterSelecaoPlugBoleto})
        b->setEnabled(!processado && temItens);
    if (processado) {
        for (QPushButton* b : {B_ProcessarRetorno, B_ImportarArquivo, B_ConsultaRetornoPlugBoleto, B_ExcluiTituloPlugBoleto})
            b->setEnabled(false);
        return;
    }
    if (!temItens)
        for (QPushButton* b : {B_ExcluiTituloPlugBoleto, B_ProcessarRetorno, B_ConsultaRetornoPlugBoleto}) b->setEnabled(false);
    if (!verificaToken) return;
    if (TokenRetornoPlugBoletoConfere(banco(), sequencialRetorno_, tokenDaLinha())) {
        for (QPushButton* b : {B_ConsultaRetornoPlugBoleto, B_ProcessarRetorno, B_ExcluiTituloPlugBoleto}) b->setEnabled(true);
    } else {
        B_ConsultaRetornoPlugBoleto->setEnabled(false);
    }
}

void TF_ArquivoRetornoDetalhe::B_ExcluiTituloPlugBoletoClick()
{
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja remover o(s) registro(s) selecionado(s) ?"))) return;
    QList<double> marcados;
    platform::Dataset& d = *CDS_RetornoPlugBoleto;
    if (d.active()) {
        d.disableControls();
        for (d.first(); !d.eof(); d.next())
            if (d.field(QStringLiteral("SELECIONA_EXCLUI")).asInteger() == 1)
                marcados << d.field(QStringLiteral("ID_ARQUIVO_RETORNO")).asFloat();
        d.enableControls();
    }
    ExcluiArquivoRetornoSelecionados(banco(), sequencialRetorno_, marcados);
    qryRetorno->close();
    qryRetorno->open();
    reabrePlugBoleto();
    AtualizaBotoes();
    HabilitaBotoesPlugBoleto(true);
}

void TF_ArquivoRetornoDetalhe::MarcaSelecaoPlugBoleto(int novo, int substituir)
{
    const QString campo = QStringLiteral("SELECIONA_EXCLUI");
    if (substituir < 0) frame::InverteSelecao(*CDS_RetornoPlugBoleto, campo);
    else frame::MarcaSelecao(*CDS_RetornoPlugBoleto, campo, substituir, novo);
}

} // namespace tulva::cob::retorno
