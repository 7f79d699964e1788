/*
 * Works one return, fixed by the key given at construction: it imports the bank's file, shows the
 * items stored, and processes or ignores them. The reading and writing of items is done by the
 * routines of ProcessaRetorno.h; this form gathers their input, shows progress and reports
 * refusals. After a change qryRetorno is reopened first and AtualizaBotoes called second, because
 * the buttons depend on whether the query has rows. The return's state is read from the database
 * each time and not kept in the form.
 */
#include "collection_files/TF_ArquivoRetornoDetalhe.h"

#include "collection_files/ProcessaRetorno.h"
#include "collection_files/Biblioteca7.h"
#include "collection_files/TGlobal_Library.h"
#include "frame/RotinaConfigurada.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tulva::cob {

namespace {

platform::Connection& banco() { return Global_Library->DBXConnection.connection(); }

} // namespace

// Stores the key and builds the controls; the query gets its parameter and is opened only in
// FormShow.
TF_ArquivoRetornoDetalhe::TF_ArquivoRetornoDetalhe(double sequencialRetorno, QWidget* parent)
    : TCF_Single_Form7(parent), sequencialRetorno_(sequencialRetorno)
{
    setObjectName(QStringLiteral("F_ArquivoRetornoDetalhe"));
    setWindowTitle(QStringLiteral("Importação do Arquivo Retorno"));
    B_ImportarArquivo = AdicionaBotao(QStringLiteral("B_ImportarArquivo"), QStringLiteral("&Importar"),
                                      QStringLiteral("Importar o arquivo retorno"), B_Sair);
    B_ProcessarRetorno = AdicionaBotao(QStringLiteral("B_ProcessarRetorno"), QStringLiteral("&Processar"),
                                       QStringLiteral("Processar Retorno"), B_Sair);
    btnExcluir = AdicionaBotao(QStringLiteral("btnExcluir"), QStringLiteral("&Excluir"), QString(), B_Sair);
    connect(B_ImportarArquivo, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { B_ImportarArquivoClick(); }); });
    connect(B_ProcessarRetorno, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { B_ProcessarRetornoClick(); }); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { platform::Guarded([this] { btnExcluirClick(); }); });

    auto* corpo = new QVBoxLayout(Corpo);
    Label6 = new QLabel(Corpo);
    Label6->setObjectName(QStringLiteral("Label6"));
    corpo->addWidget(Label6);
    qryRetorno = new platform::Query(Global_Library->DBXConnection, this);
    qryRetorno->setObjectName(QStringLiteral("qryRetorno"));
    // The LEFT JOIN keeps lines for which no title was found; they show with an empty write-off
    // date. Situation 'O' reads OK and 'R' Rejeitado, while any other value, null included, shows
    // blank. Ordering by linha keeps the items in line order.
    qryRetorno->setSql(R"(
        SELECT a.linha, a.seleciona, a.sequencial_titulo_receber, a.numero_titulo, a.nosso_numero,
               a.codigo_ocorrencia, a.descricao_ocorrencia, a.valor_pago, a.valor_desconto, a.valor_acrescimo,
               a.valor_bruto, a.data_credito, a.data_movimento, t.data_baixa, a.obs_importacao, a.excluido,
               CASE a.situacao WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado' ELSE '' END AS desc_situacao
          FROM tulva_fin.arquivo_retorno a
          LEFT JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = a.sequencial_titulo_receber
         WHERE a.sequencial_retorno = :sequencial_retorno
         ORDER BY a.linha)");
    DS_Retorno = new platform::DataSource(qryRetorno, this);
    DtvRetorno = new platform::DBGrid(Corpo);
    DtvRetorno->setObjectName(QStringLiteral("DtvRetorno"));
    DtvRetorno->setDataSource(DS_Retorno);
    DtvRetorno->setReadOnly(true);
    DtvRetorno->setColumns({{QStringLiteral("LINHA"), QStringLiteral("Linha"), 50},
                            {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave Título"), 90},
                            {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Nº Título"), 90},
                            {QStringLiteral("NOSSO_NUMERO"), QStringLiteral("Nosso Nº"), 110},
                            {QStringLiteral("CODIGO_OCORRENCIA"), QStringLiteral("Ocorrência"), 70},
                            {QStringLiteral("DESCRICAO_OCORRENCIA"), QStringLiteral("Descrição da Ocorrência"), 160},
                            {QStringLiteral("VALOR_PAGO"), QStringLiteral("Valor Pago"), 90},
                            {QStringLiteral("VALOR_DESCONTO"), QStringLiteral("Valor Desconto"), 90},
                            {QStringLiteral("VALOR_BRUTO"), QStringLiteral("Valor Bruto"), 90},
                            {QStringLiteral("DATA_CREDITO"), QStringLiteral("Data Crédito"), 90},
                            {QStringLiteral("DATA_BAIXA"), QStringLiteral("Data Baixa"), 90},
                            {QStringLiteral("OBS_IMPORTACAO"), QStringLiteral("Observação da Importação"), 220},
                            {QStringLiteral("DESC_SITUACAO"), QStringLiteral("Situação"), 80}});
    corpo->addWidget(DtvRetorno, 1);
    ProgressaoImportacao = new QProgressBar(Corpo);
    ProgressaoImportacao->setObjectName(QStringLiteral("ProgressaoImportacao"));
    ProgressaoImportacao->setVisible(false);
    corpo->addWidget(ProgressaoImportacao);
}

void TF_ArquivoRetornoDetalhe::FormShow()
{
    qryRetorno->close();
    qryRetorno->bind("sequencial_retorno", sequencialRetorno_);
    // Opened before AtualizaBotoes below, which would otherwise see a closed query and leave
    // processing and exclusion disabled.
    qryRetorno->open();
    const RetornoAtual ret = LeRetorno(banco(), sequencialRetorno_);
    Label6->setText(banco().scalar("SELECT nome FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = :c",
                                   {{"c", ret.sequencialContaCorrente}}).toString());
    AtualizaBotoes();
}

void TF_ArquivoRetornoDetalhe::AtualizaBotoes()
{
    // Read again at each call, since an import or processing may have just changed the return.
    const RetornoAtual ret = LeRetorno(banco(), sequencialRetorno_);
    // With processado 0 and excluido 0 the return is open to changes; with processado 1 all three
    // buttons go off. An open return without items allows only the import.
    const bool editavel = ret.processado == 0 && ret.excluido <= 0;
    const bool temItens = qryRetorno->active() && !qryRetorno->isEmpty();
    B_ImportarArquivo->setEnabled(editavel);
    B_ProcessarRetorno->setEnabled(editavel && temItens);
    btnExcluir->setEnabled(editavel && temItens);
}

void TF_ArquivoRetornoDetalhe::B_ImportarArquivoClick()
{
    const RetornoAtual ret = LeRetorno(banco(), sequencialRetorno_);
    // The account is required because the layout of the file is taken from it further down. The
    // test precedes any question to the user.
    if (ret.numeroConta.isEmpty()) {
        platform::Messages::erro(QStringLiteral("Cota Corrente não informada! Por favor, verifique! "));
        platform::abortSilently();
    }
    // The question comes up only when items are already loaded; a first import goes straight to
    // the choice of file.
    if (qryRetorno->active() && !qryRetorno->isEmpty()
        && !platform::Messages::confirmacao(QStringLiteral("Deseja realmente sobrepor os registros já carregados?\r\rOBS: "
                                                           "TODOS OS REGISTROS DESSE RETORNO SERÃO APAGADOS!")))
        platform::abortSilently();
    const QString arquivo = platform::Dialogs::openFileName(this, QStringLiteral("Arquivo Retorno"), DiretorioRetorno, {});
    // An empty name means the file dialog was cancelled, so the method leaves with the loaded
    // items untouched.
    if (arquivo.isEmpty()) return;
    // Kept in the form, beyond the local context, because B_ProcessarRetornoClick passes it on to
    // ProcessaRetorno.
    ArquivoImportado = arquivo;
    ProgressaoImportacao->setVisible(true);
    ImportacaoRetorno contexto(banco(), ret);
    contexto.ArquivoImportado = arquivo;
    // An account without a configured layout counts as layout 0. The value must be set before the
    // routine's name is asked for, as the context is the input to that choice.
    contexto.rgLayout = banco().scalar(R"(SELECT coalesce(layout_retorno, 0) FROM tulva_fin.conta_corrente
                                           WHERE sequencial_conta_corrente = :c)",
                                       {{"c", ret.sequencialContaCorrente}}).toInt();
    contexto.ProgressaoImportacao = [this](int posicao, int maximo) {
        // The maximum goes first because QProgressBar ignores a value outside its range: at
        // position 150 of 300, a bar still limited to 100 would not move.
        ProgressaoImportacao->setMaximum(maximo);
        ProgressaoImportacao->setValue(posicao);
    };
    ResultadoImportacao resultado;
    try {
        resultado = ExecutaRotinaRetorno(contexto, NomeRotinaRetorno(contexto), platform::exportTable());
    } catch (const frame::ErroCarregandoDll&) {
        ProgressaoImportacao->setVisible(false);
        platform::Messages::erro(QStringLiteral("Não foi possível Importar os títulos do arquivo retorno!"));
        return;
    } catch (...) {
        ProgressaoImportacao->setVisible(false);
        throw;
    }
    ProgressaoImportacao->setVisible(false);
    // Nothing is reloaded on this path, so the grid keeps the rows it had. The message gives the
    // number of refusals and then one row for each, such as "Linha 12: " followed by its reason.
    if (!resultado.gravado) {
        QStringList linhas;
        for (const auto& r : resultado.recusados)
            linhas << QStringLiteral("Linha %1: %2").arg(r.linha).arg(r.motivo);
        platform::Messages::erro(QStringLiteral("O arquivo não foi importado: %1 registro(s) não puderam ser lidos.\r%2")
                                     .arg(resultado.recusados.size()).arg(linhas.join(u'\r')));
        return;
    }
    qryRetorno->close();
    qryRetorno->open();
    AtualizaBotoes();
    platform::Messages::informacao(QStringLiteral("Processo de Importação de títulos do Arquivo concluído!"));
    // The button's state, just updated, already says that the return is open and has items, so the
    // offer to process is not made otherwise.
    if (B_ProcessarRetorno->isEnabled() && platform::Messages::confirmacao(QStringLiteral("Deseja processar o retorno?")))
        B_ProcessarRetornoClick();
}

void TF_ArquivoRetornoDetalhe::B_ProcessarRetornoClick()
{
    // Blocks a new import while processing runs; AtualizaBotoes sets the button again from the
    // stored state on both ways out.
    B_ImportarArquivo->setEnabled(false);
    try {
        ProcessaRetorno(banco(), sequencialRetorno_, ArquivoImportado);
    } catch (...) {
        // On failure the rows and buttons are refreshed too, so the screen shows what the database
        // holds, and only then does the error go on to the caller.
        qryRetorno->close();
        qryRetorno->open();
        AtualizaBotoes();
        throw;
    }
    qryRetorno->close();
    qryRetorno->open();
    AtualizaBotoes();
}

void TF_ArquivoRetornoDetalhe::btnExcluirClick()
{
    if (!qryRetorno->active() || qryRetorno->isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Nenhum registro selecionado para ser excluído!"));
        platform::abortSilently();
    }
    // Declining simply returns, as nothing has been changed yet.
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja realmente excluir o registro selecionado?"))) return;
    // The item is identified by its line number within this return, taken from the grid's current
    // row, and passed as a list of one.
    IgnoraItensRetorno(banco(), sequencialRetorno_, {qryRetorno->field(QStringLiteral("LINHA")).asInteger()});
    // Reopening shows the outcome and lets AtualizaBotoes judge the remaining rows.
    qryRetorno->close();
    qryRetorno->open();
    AtualizaBotoes();
}

} // namespace tulva::cob
