/*
 * Builds the dialog and carries one declaration from the typed entry to a stored row. The emitter
 * box drives the rest: resolveEmitente turns its code into idEmitente_, and that id filters the
 * history, takes part in the validation and goes into the insert. inutiliza confirms, resolves the
 * box again and validates; enviaInutilizacao then sets the shared client to the emitter, posts,
 * judges the reply and inserts. Failures travel back to inutiliza as exceptions, and the typed
 * fields are cleared only after the commit.
 */
#include "fiscal_docs/console/TF_Inutilizacao_CTe.h"

#include "fiscal_docs/console/ClienteEdoc.h"
#include "fiscal_docs/console/RegrasInutilizacao.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace tulva::fiscal_docs::console {

namespace {
// Only rows that got a protocol are listed, newest first. The insert stores the creation time in
// whole seconds, so the id settles the order of two rows made in the same second.
const char* const kSqlHistorico = R"(
    SELECT i.serie, i.numero_inicial, i.numero_final, substr(i.motivo, 1, 250) AS motivo, i.data_criacao,
           i.numero_protocolo, i.usuario_criacao
      FROM tulva_fis.cte_inutilizacao i
     WHERE i.id_entidade_emit = :emitente AND i.numero_protocolo IS NOT NULL
     ORDER BY i.data_criacao DESC, i.id_cte_inutilizacao DESC)";

// The carrier entities that issue CT-e.
const char* const kSqlEmitentes = R"(
    SELECT e.codigo_entidade AS "Emitente", e.nome AS "Razão Social", e.id_entidade
      FROM tulva_ven.entidade e
      JOIN tulva_ven.transportadora t ON t.id_entidade = e.id_entidade
     WHERE t.gerar_conhecimento_transporte = 1)";

platform::Connection& Banco() { return frame::DataModule_Library->Data_Base.connection(); }
} // namespace

TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(ClienteEdoc& cliente, double empresa, double emitente, QWidget* parent)
    : TF_DetailGrid5(parent), cliente_(cliente), empresaConsole_(empresa), emitenteConsole_(emitente)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_Inutilizacao_CTe"));
    setWindowTitle(QStringLiteral("Inutilização CTe"));
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    EscondeBotao(B_Novo);
    B_Novo->setEnabled(false);
    NO_Insert = true;
    // The base form's save button is relabelled because its click, overridden in B_GravaClick,
    // starts the declaration instead of saving a record.
    B_Grava->setText(QStringLiteral("&Inutilizar"));
    B_Grava->setToolTip(QStringLiteral("Inutiliza faixa de numeração"));

    Q_Historico = ui.query(QStringLiteral("Q_Historico"), QString::fromUtf8(kSqlHistorico));
    platform::DataSource* ds = ui.source(QStringLiteral("DS_Historico"), Q_Historico);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area entrada = corpo.group(QStringLiteral("GroupBoxFaixa"), QStringLiteral("Faixa de Numeração"),
                                         Arrange::GridCaptionsAbove);
    cbEmpresa = entrada.combo(QStringLiteral("cbEmpresa"), QStringLiteral("Empresa"), at(1, 0, 1, 2));
    edEmitente = entrada.lineEdit(QStringLiteral("edEmitente"), QStringLiteral("Emitente"), at(1, 2));
    btnEmitente = entrada.button(QStringLiteral("btnEmitente"), QStringLiteral("..."), at(1, 3), QStringLiteral("Pesquisar (F3)"));
    lblNomeEmitente = entrada.label(QStringLiteral("lblNomeEmitente"), {}, at(1, 4));
    edSerie = entrada.lineEdit(QStringLiteral("edSerie"), QStringLiteral("Série"), at(3, 0));
    edFaixaInicial = entrada.lineEdit(QStringLiteral("edFaixaInicial"), QStringLiteral("Faixa Inicial"), at(3, 1));
    edFaixaFinal = entrada.lineEdit(QStringLiteral("edFaixaFinal"), QStringLiteral("Faixa Final"), at(3, 2));
    edMotivo = entrada.lineEdit(QStringLiteral("edMotivo"), QStringLiteral("Motivo"), at(5, 0, 1, 5));
    // The box itself holds the upper limit of 60 characters; the lower limit of 15 is left to
    // ValidaInutilizacao.
    edMotivo->setMaxLength(kMotivoMaximo);
    // Nine characters keep each number at 999999999 or less.
    for (QLineEdit* e : {edSerie, edFaixaInicial, edFaixaFinal}) e->setMaxLength(9);
    entrada.stretchColumn(4);
    DBGHistorico = corpo.grid(QStringLiteral("DBGHistorico"), ds, {
        {"SERIE", "Série", 45},
        {"NUMERO_INICIAL", "Faixa Inicial", 80},
        {"NUMERO_FINAL", "Faixa Final", 80},
        {"MOTIVO", "Motivo", 280},
        {"DATA_CRIACAO", "Data", 130},
        {"NUMERO_PROTOCOLO", "Protocolo", 120},
        {"USUARIO_CRIACAO", "Usuário", 90},
    }, grow());

    // QComboBox emits activated only for a choice made by the user, so the setCurrentIndex in
    // FormShow does not trigger the default emitter; FormShow asks for it itself.
    ui.on(cbEmpresa, &QComboBox::activated, [this] { setarEmitenteDefault(); });
    // Fires on Enter or when the box loses focus, not at each key, so a half-typed code is not
    // looked up. setText does not fire it, which is why the methods that fill the box call
    // resolveEmitente themselves.
    ui.on(edEmitente, &QLineEdit::editingFinished, [this] { resolveEmitente(); });
    ui.on(btnEmitente, [this] { pesquisaEmitente(); });
    // With WidgetShortcut, F3 opens the search only while the emitter box has the focus.
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), edEmitente, nullptr, nullptr, Qt::WidgetShortcut);
    ui.on(f3, &QShortcut::activated, [this] { pesquisaEmitente(); });
    FirstTabField = edSerie;
    resize(860, 460);
}

// With no company selected the item data is an invalid QVariant, and the result is 0.
double TF_Inutilizacao_CTe::empresaEscolhida() const { return cbEmpresa->currentData().toDouble(); }

// Fills the company list, then picks the emitter in one of two ways: the console's entity when it
// has one, else the carrier matching the chosen company. Both ways end in resolveEmitente, which
// also loads the history.
void TF_Inutilizacao_CTe::FormShow()
{
    // The companies the user may work on, the console's chosen.
    const platform::Result r = Banco().exec(QStringLiteral(R"(
        SELECT e.codigo_empresa, '(' || lpad(e.codigo_empresa::text, 2, '0') || ') ' || e.razao_social AS nome
          FROM tulva_fis.empresa e
         WHERE e.codigo_empresa IN (SELECT p.codigo_empresa FROM tulva.empresas_permitidas p
                                     WHERE upper(p.username) = tulva.usuario_banco())
         ORDER BY 2)"));
    // Emptied first, so showing the dialog again does not list the companies twice.
    cbEmpresa->clear();
    for (int i = 0; i < r.rowCount(); ++i) cbEmpresa->addItem(r.value(i, 1).toString(), r.value(i, 0));
    // findData gives -1 when the console's company is not among those permitted to the user; the
    // combo then stays without a selection.
    cbEmpresa->setCurrentIndex(cbEmpresa->findData(empresaConsole_));
    if (emitenteConsole_ > 0) {
        // The console knows the entity by id, while the box and its lookup work with the entity's
        // code, so the id is translated first.
        const QVariant codigo = Banco().scalar(QStringLiteral("SELECT codigo_entidade FROM tulva_ven.entidade WHERE id_entidade = :id"),
                                               {{QStringLiteral("id"), emitenteConsole_}});
        edEmitente->setText(platform::textOf(codigo));
        resolveEmitente();
        edSerie->setFocus();
    } else {
        setarEmitenteDefault();
    }
}

// Looks for the carrier whose CNPJ, digits only, equals that of the chosen company; of several,
// the lowest id wins. The box has the last word, since resolveEmitente reads it at the end: with
// code 12 already typed, choosing another company leaves carrier 12 as the emitter.
void TF_Inutilizacao_CTe::setarEmitenteDefault()
{
    emitenteDefault_ = 0;
    const platform::Result r = Banco().exec(QString::fromUtf8(kSqlEmitentes) + QStringLiteral(R"(
       AND tulva.so_numero(e.cpf_cnpj) = (SELECT tulva.so_numero(f.cgc) FROM tulva_fis.empresa f
                                           WHERE f.codigo_empresa = :empresa)
     ORDER BY e.id_entidade LIMIT 1)"), {{QStringLiteral("empresa"), empresaEscolhida()}});
    if (r.rowCount() > 0) {
        idEmitente_ = r.value(0, 2);
        emitenteDefault_ = r.value(0, 2).toDouble();
        if (edEmitente->text().trimmed().isEmpty()) edEmitente->setText(platform::textOf(r.value(0, 0)));
    }
    resolveEmitente();
}

// Sets idEmitente_, the name label and the history from the box's text. Empty or non-numeric text
// skips the query and yields an empty result, which ends like an unknown code: a null id, no name.
// The history is reloaded in both cases, so it does not keep showing the previous emitter's
// ranges.
void TF_Inutilizacao_CTe::resolveEmitente()
{
    const std::optional<double> codigo = platform::parseDigits(edEmitente->text());
    const platform::Result r = codigo && !edEmitente->text().trimmed().isEmpty()
                                   ? Banco().exec(QString::fromUtf8(kSqlEmitentes) + QStringLiteral(" AND e.codigo_entidade = :codigo"),
                                                  {{QStringLiteral("codigo"), *codigo}})
                                   : platform::Result();
    if (r.rowCount() > 0) {
        idEmitente_ = r.value(0, 2);
        lblNomeEmitente->setText(r.value(0, 1).toString());
    } else {
        idEmitente_ = QVariant();
        lblNomeEmitente->clear();
    }
    atualizaGrid();
}

void TF_Inutilizacao_CTe::atualizaGrid()
{
    Q_Historico->close();
    // A null emitter is bound as 0, so the parameter always has a number.
    Q_Historico->bind(QStringLiteral("emitente"), idEmitente_.isNull() ? QVariant(0) : idEmitente_).open();
}

void TF_Inutilizacao_CTe::pesquisaEmitente()
{
    frame::TF_PesquisaGlobal5 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(QString::fromUtf8(kSqlEmitentes), 1, escolhido, QStringLiteral("\"Razão Social\""));
    // Closing the search without a choice leaves the box and the current emitter untouched.
    if (escolhido.isNull()) return;
    edEmitente->setText(platform::textOf(escolhido));
    resolveEmitente();
}

void TF_Inutilizacao_CTe::B_GravaClick() { inutiliza(); }

// Runs the whole action: confirmation, validation, sending. A refusal is shown as a warning or an
// error according to its flag and ends here, before the server is contacted.
void TF_Inutilizacao_CTe::inutiliza()
{
    ExecutaOnExit();
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"))) return;
    // Resolved again just before use, so the id belongs to the code now in the box. Without an
    // emitter the entry gets an empty text, which is what the CT-e validation refuses.
    resolveEmitente();
    const EntradaInutilizacao e{edSerie->text(), edFaixaInicial->text(), edFaixaFinal->text(), edMotivo->text(),
                                idEmitente_.isNull() ? QString() : platform::textOf(idEmitente_)};
    if (const auto recusa = ValidaInutilizacao(e, true)) {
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

// Does the sending and the storing for an entry already validated. Each failure leaves by an
// exception, so the insert is reached only with an accepted reply.
void TF_Inutilizacao_CTe::enviaInutilizacao()
{
    auto& banco = Banco();
    const double empresa = empresaEscolhida();
    // The year comes from the database clock, not from the workstation's. The inner joins need
    // both the company's parameters and the emitter entity; if either is missing there is no row.
    const platform::Result p = banco.exec(QStringLiteral(R"(
        SELECT to_char(localtimestamp, 'YY') AS ano, tulva.so_numero(e.cpf_cnpj) AS cnpj
          FROM tulva_nfe.parametros p
          JOIN tulva_ven.entidade e ON e.id_entidade = :emitente
         WHERE p.codigo_empresa = :empresa)"), {{QStringLiteral("empresa"), empresa}, {QStringLiteral("emitente"), idEmitente_}});
    if (p.rowCount() == 0) {
        // Shown here and followed by Abort, so inutiliza does not repeat it under its own
        // "Problemas" heading.
        platform::Messages::erro(QStringLiteral("Parâmetros não cadastrados para empresa %1! Por Favor verifique!").arg(empresa));
        throw platform::Abort();
    }
    const QString cnpj = p.value(0, 1).toString();
    const EntradaInutilizacao e{edSerie->text(), edFaixaInicial->text(), edFaixaFinal->text(), edMotivo->text(), {}};
    // The client speaks for the emitter during this request, and for the console's company again after.
    struct Restaura {
        ClienteEdoc& cliente;
        double empresa;
        // Runs on a normal return and on an exception alike, so the shared client does not stay on
        // the emitter's CNPJ. A console company of 0 gives nothing to go back to.
        ~Restaura() { if (empresa > 0) cliente.setarParametrosEDoc(empresa); }
    } restaura{cliente_, empresaConsole_};
    // Called after `restaura` exists, so a configuration that fails halfway is also put back.
    if (!cliente_.setarParametrosEDoc(empresa, cnpj)) throw platform::Abort();
    const QString resposta =
        cliente_.post(QStringLiteral("/ManagerAPIWeb/cte/inutiliza"), CamposInutilizacaoCTe(cnpj, AnoInutilizacao(p.value(0, 0).toString()), e));
    // The server's reason becomes the exception's text, which inutiliza shows; nothing has been
    // written at this point.
    if (!InutilizacaoAceita(resposta)) throw platform::Error(MotivoRecusaInutilizacao(resposta));
    const RetornoInutilizacao r = LeRetornoInutilizacao(resposta, true);
    // Opened only after the reply, so no transaction is held while waiting for the server.
    platform::Transaction transacao(banco);
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fis.cte_inutilizacao (id_cte_inutilizacao, serie, numero_inicial, numero_final, motivo,
                                                codigo_empresa, numero_protocolo, id_entidade_emit, data_criacao,
                                                usuario_criacao)
        VALUES (nextval('tulva_fis.sq_cte_inutilizacao'), CAST(:serie AS numeric), CAST(:inicial AS numeric),
                CAST(:final AS numeric), :motivo, :empresa, :protocolo, :emitente, localtimestamp(0), trim(tulva.usuario_banco())))"),
                  {{QStringLiteral("serie"), e.serie.trimmed()},
                   {QStringLiteral("inicial"), e.numeroInicial.trimmed()},
                   {QStringLiteral("final"), e.numeroFinal.trimmed()},
                   {QStringLiteral("motivo"), e.motivo},
                   {QStringLiteral("empresa"), empresa},
                   {QStringLiteral("protocolo"), r.protocolo},
                   {QStringLiteral("emitente"), idEmitente_}});
    transacao.commit();
    platform::Messages::informacao(r.texto);
    // The company and the emitter stay, ready for another range of the same carrier.
    for (QLineEdit* c : {edSerie, edFaixaInicial, edFaixaFinal, edMotivo}) c->clear();
    atualizaGrid();
}

} // namespace tulva::fiscal_docs::console
