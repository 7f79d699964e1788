/*
 * Builds the dialog for one fixed company and carries a declaration from the typed entry to a
 * stored row. The flag nfse_, set before showing, chooses the server address and narrows the
 * history; the rest of the path is the same for both kinds of note. inutiliza confirms, validates
 * and reports errors, while enviaInutilizacao posts, judges the reply, inserts and refreshes. The
 * entry is cleared only after the commit, so a refusal keeps what was typed.
 */
#include "fiscal_docs/console/TF_Inutilizacao_eDoc.h"

#include "fiscal_docs/console/ClienteEdoc.h"
#include "fiscal_docs/console/RegrasInutilizacao.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tulva::fiscal_docs::console {

namespace {
// With :nfse = 0 the bracketed test holds for every row and the company's ranges of all series are
// listed. With 1 only the series registered for NFS-e remains; if none is registered the subquery
// is null and the list is empty. The id settles the order of rows created in the same second.
const char* const kSqlHistorico = R"(
    SELECT i.serie, i.numero_inicial, i.numero_final, substr(i.motivo, 1, 250) AS motivo, i.data_criacao,
           i.numero_protocolo, i.usuario_criacao,
           CASE i.indicador_operacao WHEN 0 THEN '0 - Entrada' WHEN 1 THEN '1 - Saída' END AS operacao
      FROM tulva_mat.inutilizacao_nfe i
     WHERE i.codigo_empresa = :empresa AND i.numero_protocolo IS NOT NULL
       AND (:nfse = 0 OR i.serie::text = (SELECT trim(p.serie_nfse) FROM tulva_ven.parametros p
                                           WHERE p.codigo_empresa = :empresa))
     ORDER BY i.data_criacao DESC, i.id_inutilizacao_nfe DESC)";
} // namespace

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(ClienteEdoc& cliente, double empresa, QWidget* parent)
    : TF_DetailGrid5(parent), cliente_(cliente), empresa_(empresa)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_Inutilizacao_eDoc"));
    setWindowTitle(QStringLiteral("Inutilização"));
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    EscondeBotao(B_Novo);
    B_Novo->setEnabled(false);
    NO_Insert = true;
    // The base form's save button is relabelled because its click, overridden in B_GravaClick,
    // starts the declaration.
    B_Grava->setText(QStringLiteral("&Inutilizar"));
    B_Grava->setToolTip(QStringLiteral("Inutiliza faixa de numeração"));

    Q_Historico = ui.query(QStringLiteral("Q_Historico"), QString::fromUtf8(kSqlHistorico));
    platform::DataSource* ds = ui.source(QStringLiteral("DS_Historico"), Q_Historico);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area entrada = corpo.group(QStringLiteral("GroupBoxFaixa"), QStringLiteral("Faixa de Numeração"),
                                         Arrange::GridCaptionsAbove);
    edSerie = entrada.lineEdit(QStringLiteral("edSerie"), QStringLiteral("Série"), at(1, 0));
    edFaixaInicial = entrada.lineEdit(QStringLiteral("edFaixaInicial"), QStringLiteral("Faixa Inicial"), at(1, 1));
    edFaixaFinal = entrada.lineEdit(QStringLiteral("edFaixaFinal"), QStringLiteral("Faixa Final"), at(1, 2));
    cbOperacao = entrada.combo(QStringLiteral("cbOperacao"), QStringLiteral("Operação"), at(1, 3));
    // The order of the items matters: the item's index is stored as indicador_operacao, and the
    // history's CASE turns 0 and 1 back into these same texts.
    cbOperacao->addItems({QStringLiteral("0 - Entrada"), QStringLiteral("1 - Saída")});
    cbOperacao->setCurrentIndex(1);
    cbOperacao->installEventFilter(this); // mouse selection only
    edMotivo = entrada.lineEdit(QStringLiteral("edMotivo"), QStringLiteral("Motivo"), at(3, 0, 1, 4));
    // The box holds the upper limit of 60 characters; the minimum is checked by
    // ValidaInutilizacao.
    edMotivo->setMaxLength(kMotivoMaximo);
    for (QLineEdit* e : {edSerie, edFaixaInicial, edFaixaFinal}) e->setMaxLength(9);
    DBGHistorico = corpo.grid(QStringLiteral("DBGHistorico"), ds, {
        {"SERIE", "Série", 45},
        {"NUMERO_INICIAL", "Faixa Inicial", 80},
        {"NUMERO_FINAL", "Faixa Final", 80},
        {"MOTIVO", "Motivo", 260},
        {"DATA_CRIACAO", "Data", 130},
        {"NUMERO_PROTOCOLO", "Protocolo", 120},
        {"USUARIO_CRIACAO", "Usuário", 90},
        {"OPERACAO", "Operação", 90},
    }, grow());
    FirstTabField = edSerie;
    resize(820, 440);
}

// Only the value 1 turns the NFS-e mode on; 0 or another number means NF-e. FormShow uses the flag
// for the history, so a later change would not show there until the next reload.
void TF_Inutilizacao_eDoc::setarTipoInutilizacao(int pnota_servico_eletronica) { nfse_ = pnota_servico_eletronica == 1; }

bool TF_Inutilizacao_eDoc::eventFilter(QObject* objeto, QEvent* evento)
{
    // Returning true consumes the event before the combo sees it. Without this, a turn of the
    // wheel or an arrow key could change the operation unnoticed.
    if (objeto == cbOperacao && (evento->type() == QEvent::KeyPress || evento->type() == QEvent::Wheel)) return true;
    return TF_DetailGrid5::eventFilter(objeto, evento);
}

// Each showing starts with a fresh history and an empty entry, whatever was left from the previous
// one.
void TF_Inutilizacao_eDoc::FormShow()
{
    atualizaHistorico();
    limpaEntrada();
}

// Closed first because the query is opened again with the parameters bound here; nfse_ goes in as
// 1 or 0 since the SQL compares it with a number.
void TF_Inutilizacao_eDoc::atualizaHistorico()
{
    Q_Historico->close();
    Q_Historico->bind(QStringLiteral("empresa"), empresa_).bind(QStringLiteral("nfse"), nfse_ ? 1 : 0).open();
}

// Empties the four boxes and puts the operation back to item 1, "1 - Saída", the same default as
// in the constructor.
void TF_Inutilizacao_eDoc::limpaEntrada()
{
    for (QLineEdit* e : {edSerie, edFaixaInicial, edFaixaFinal, edMotivo}) e->clear();
    cbOperacao->setCurrentIndex(1);
}

void TF_Inutilizacao_eDoc::B_GravaClick() { inutiliza(); }

// Asks for confirmation, validates and then sends. A refusal ends here with the entry untouched;
// the emitter is left empty, as it belongs to CT-e only.
void TF_Inutilizacao_eDoc::inutiliza()
{
    ExecutaOnExit();
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"))) return;
    const EntradaInutilizacao e{edSerie->text(), edFaixaInicial->text(), edFaixaFinal->text(), edMotivo->text(), {}};
    if (const auto recusa = ValidaInutilizacao(e, false)) {
        if (recusa->advertencia) platform::Messages::advertencia(recusa->mensagem);
        else platform::Messages::erro(recusa->mensagem);
        return;
    }
    try {
        enviaInutilizacao();
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& x) {
        platform::Messages::erro(QStringLiteral("Problemas ao inutilizar faixa de numeração!\r") + platform::MensagemDe(x));
    }
}

// Sends an entry already validated and stores it once accepted. Each failure leaves by an
// exception and skips the insert and the clearing.
void TF_Inutilizacao_eDoc::enviaInutilizacao()
{
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    // The year comes from the database clock, in two digits that AnoInutilizacao turns into a
    // number. The group and the CNPJ are the company's own, so a company without parameters gives
    // no row.
    const platform::Result p = banco.exec(QStringLiteral(R"(
        SELECT to_char(localtimestamp, 'YY') AS ano, p.edoc_grupo, tulva.so_numero(e.cgc) AS cnpj
          FROM tulva_nfe.parametros p
          JOIN tulva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
         WHERE p.codigo_empresa = :empresa)"), {{QStringLiteral("empresa"), empresa_}});
    if (p.rowCount() == 0)
        throw platform::Error(QStringLiteral("Parâmetros não cadastrados para empresa %1! Por Favor verifique!").arg(empresa_));
    const EntradaInutilizacao e{edSerie->text(), edFaixaInicial->text(), edFaixaFinal->text(), edMotivo->text(), {}};
    // Both kinds of note send the same form; only the address differs.
    const QString resposta = cliente_.post(nfse_ ? QStringLiteral("/ManagerAPIWeb/nfse/inutiliza") : QStringLiteral("/ManagerAPIWeb/nfe/inutiliza"),
                                           CamposInutilizacaoNFe(p.value(0, 1).toString(), p.value(0, 2).toString(),
                                                                 AnoInutilizacao(p.value(0, 0).toString()), e));
    if (!InutilizacaoAceita(resposta)) throw platform::Error(MotivoRecusaInutilizacao(resposta));
    const RetornoInutilizacao r = LeRetornoInutilizacao(resposta, false);
    // Kept in members so that protocolo() and retorno() still give the last accepted reply after
    // the dialog is closed.
    protocolo_ = r.protocolo;
    retorno_ = r.texto;
    // Opened only after the server's answer, so no transaction is held during the request.
    platform::Transaction transacao(banco);
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo,
                                                codigo_empresa, numero_protocolo, indicador_operacao, data_criacao,
                                                usuario_criacao)
        VALUES (nextval('tulva_mat.sq_inutilizacao_nfe'), CAST(:serie AS numeric), CAST(:inicial AS numeric),
                CAST(:final AS numeric), :motivo, :empresa, :protocolo, :operacao, localtimestamp(0), trim(tulva.usuario_banco())))"),
                  {{QStringLiteral("serie"), e.serie.trimmed()},
                   {QStringLiteral("inicial"), e.numeroInicial.trimmed()},
                   {QStringLiteral("final"), e.numeroFinal.trimmed()},
                   {QStringLiteral("motivo"), e.motivo},
                   {QStringLiteral("empresa"), empresa_},
                   {QStringLiteral("protocolo"), protocolo_},
                   {QStringLiteral("operacao"), cbOperacao->currentIndex()}});
    transacao.commit();
    // Shown after the commit: the user reads the confirmation of a range that is already stored.
    platform::Messages::informacao(retorno_);
    atualizaHistorico();
    limpaEntrada();
}

} // namespace tulva::fiscal_docs::console
