// TF_eDoc's trip tab: the CT-e of trips (selection key 14) or of a romaneio freighted by CT-e,
// the MDF-e tab for the trip or romaneio, the button states by the last ticked CT-e and the undo
// of the CT-e's invoicing.
#include "fiscal_docs/console/TF_eDoc.h"

#include "fiscal_docs/console/RegrasViagem.h"
#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <utility>

namespace tulva::fiscal_docs::console {

using platform::Arrange;

namespace {

// The columns both modes list. SITUACAO is the CT-e's letter (the undo's selection test reads
// it), SITUACAO_NOTA its description; SEL ticks those still to send or resolve (not of a manual
// category); the insurance is the first registration of the emitter's own policy (responsible
// party 4); the note is the first trip order's outgoing note.
const char* const kColunasViagem = R"(
    SELECT CASE WHEN c.situacao IN ('P', 'D') AND coalesce(k.documento_manual, 0) = 0 THEN 1 ELSE 0 END AS sel,
           c.modelo, c.especie, c.serie, c.numero_documento, c.situacao,
           substr(tulva_fis_pkg_cte.descricao_situacao(c.situacao), 1, 100) AS situacao_nota,
           c.id_categoria_cte, c.id_entidade_dest, de.nome AS nome_dest, c.data_emissao, c.valor_total_carga,
           coalesce(c.valor_prestacao_servico_total, 0) AS valor_prestacao_servico_total, c.usuario_criacao,
           c.forma_emissao, regexp_replace(em.cpf_cnpj, '\D', '', 'g') AS cnpj, c.codigo_empresa,
           substr(tulva_fis_pkg_cte.descricao_forma_emissao(c.forma_emissao), 1, 100) AS modo,
           c.id_cte, %1 AS id_cte_viagem, coalesce(k.documento_manual, 0) AS documento_manual,
           coalesce(k.documento_emitido_fora_sistema, 0) AS documento_emitido_fora_sistema,
           s.numero_averbacao,
           CASE s.situacao_averbacao WHEN 'A' THEN 'Aut' WHEN 'P' THEN 'Proc' WHEN 'C' THEN 'Canc' END AS situacao_averbacao,
           ns.id_nota_fiscal, ns.sequencial_nota_saida, c.chave_acesso
      FROM tulva_fis.cte c
      LEFT JOIN tulva_fis.categoria_cte k ON k.id_categoria_cte = c.id_categoria_cte
      LEFT JOIN tulva_ven.entidade em ON em.id_entidade = c.id_entidade_emit
      LEFT JOIN tulva_ven.entidade de ON de.id_entidade = c.id_entidade_dest
      LEFT JOIN LATERAL (SELECT x.numero_averbacao, x.situacao_averbacao FROM tulva_fis.cte_seguro x
                          WHERE x.id_cte = c.id_cte AND x.responsavel_seguro = 4
                          ORDER BY x.id_cte_seguro LIMIT 1) s ON true
      LEFT JOIN LATERAL (SELECT n.id_nota_fiscal, n.sequencial_nota_saida
                           FROM tulva_fis.cte_viagem_pedido p
                           JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = p.sequencial_nota_saida
                          WHERE p.id_cte_viagem_pedido = c.id_cte_viagem_pedido OR p.id_cte = c.id_cte
                          ORDER BY p.id_cte_viagem_pedido LIMIT 1) ns ON true)";

// Trip mode: the closed CT-e of the trips of key 14 whose emitter has the trip emitter's
// CPF/CNPJ; a CT-e belongs to a trip by its trip order, or by a trip order of the trip naming it
// when its own trip order matches none.
QString SqlViagem()
{
    // The marker in the column list becomes the trip joined here, so each row carries the trip it
    // was matched to. Say a CT-e's own trip order 10 is in trip 7 and order 11 of trip 8 also
    // names it: it is listed under trip 7 only, because order 10 exists and the NOT EXISTS rules
    // out trip 8. A CT-e without an emitter drops out, since its CPF/CNPJ compares as null.
    return QString::fromUtf8(kColunasViagem).arg(QStringLiteral("v.id_cte_viagem")) + QStringLiteral(R"(
      JOIN tulva_fis.cte_viagem v ON v.id_cte_viagem IN (SELECT numero FROM tulva.clausula_in WHERE chave = 14)
      JOIN tulva_ven.entidade ev ON ev.id_entidade = v.id_emitente
     WHERE c.fechado = 1
       AND em.cpf_cnpj = ev.cpf_cnpj
       AND (EXISTS (SELECT 1 FROM tulva_fis.cte_viagem_pedido p
                     WHERE p.id_cte_viagem = v.id_cte_viagem AND p.id_cte_viagem_pedido = c.id_cte_viagem_pedido)
            OR (EXISTS (SELECT 1 FROM tulva_fis.cte_viagem_pedido p
                         WHERE p.id_cte_viagem = v.id_cte_viagem AND p.id_cte = c.id_cte)
                AND NOT EXISTS (SELECT 1 FROM tulva_fis.cte_viagem_pedido p
                                 WHERE p.id_cte_viagem_pedido = c.id_cte_viagem_pedido)))
     ORDER BY c.especie, c.serie, c.numero_documento)");
}

// The trip orders of a CT-e: its own, or those naming it.
const char* const kPedidoDaCTe =
    "(p.id_cte_viagem_pedido = c.id_cte_viagem_pedido OR p.id_cte = c.id_cte)";

// Romaneio mode: the CT-e of the trip orders whose outgoing note belongs to the romaneio, in the
// trip mode's order (the undo runs in it).
QString SqlViagemCteNfe()
{
    // There is no joined trip in this mode, so the trip comes from a subquery. It must yield a
    // single value, hence the LIMIT 1: with trip orders 31 and 40, the trip of order 31 is shown.
    const QString viagem = QStringLiteral(
        "(SELECT p.id_cte_viagem FROM tulva_fis.cte_viagem_pedido p WHERE %1 ORDER BY p.id_cte_viagem_pedido LIMIT 1)")
                               .arg(QString::fromLatin1(kPedidoDaCTe));
    // Each arg fills a different marker: the first the trip column, the second the condition
    // inside the EXISTS, as a member call binds before the plus. The EXISTS keeps a CT-e with
    // several matching trip orders on a single row. The text leaves :sequencial_romaneio to be
    // bound before opening.
    return QString::fromUtf8(kColunasViagem).arg(viagem) + QStringLiteral(R"(
     WHERE EXISTS (SELECT 1 FROM tulva_fis.cte_viagem_pedido p
                     JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = p.sequencial_nota_saida
                    WHERE n.sequencial_romaneio = :sequencial_romaneio AND %1)
     ORDER BY c.especie, c.serie, c.numero_documento)")
                                     .arg(QString::fromLatin1(kPedidoDaCTe));
}

// The trips of the trip orders whose outgoing note belongs to the romaneio, for CT-e that exist.
const char* const kSqlVerificaFat = R"(
    SELECT DISTINCT p.id_cte_viagem
      FROM tulva_fis.cte_viagem_pedido p
      JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = p.sequencial_nota_saida
     WHERE n.sequencial_romaneio = :sequencial_romaneio
       AND EXISTS (SELECT 1 FROM tulva_fis.cte c WHERE (p.id_cte_viagem_pedido = c.id_cte_viagem_pedido OR p.id_cte = c.id_cte))
     ORDER BY p.id_cte_viagem)";

// The manifests of the romaneio's master romaneio and of the trip.
const char* const kFiltroMDFeViagem = R"(
      FROM tulva_fis.mdfe m
     WHERE (m.sequencial_romaneio = (SELECT coalesce(r.sequencial_romaneio_mestre, r.sequencial_romaneio)
                                       FROM tulva_ven.romaneio r WHERE r.sequencial_romaneio = :sequencial_romaneio)
            OR m.id_cte_viagem = :id_cte_viagem))";

// Lists the closed manifests with all their own columns plus descriptions. The filter keeps its OR
// in brackets, so the closing condition appended after it applies to the romaneio's and the trip's
// manifests alike. Null counts are taken as zero, because one null would make the whole total
// null: 3, null, 2 and null give 5.
QString SqlMDFeViagem()
{
    return QStringLiteral(R"(
    SELECT 0 AS sel, 'MDF' AS especie, m.*,
           substr(tulva_fis_pkg_mdfe.descricao_situacao(m.situacao), 1, 100) AS situacao_mdfe,
           substr(tulva_fis_pkg_mdfe.descricao_forma_emissao(m.forma_emissao), 1, 100) AS modo,
           substr(tulva_fis_pkg_mdfe.descricao_tipo_emitente(m.tipo_emitente), 1, 100) AS tipo_emitente_descricao,
           coalesce(m.total_quantidade_cte, 0) + coalesce(m.total_quantidade_ct, 0) + coalesce(m.total_quantidade_nfe, 0)
             + coalesce(m.total_quantidade_nf, 0) AS total_quantidade_doc,
           '' AS linha_digitavel)") + QString::fromUtf8(kFiltroMDFeViagem)
        + QStringLiteral(" AND m.situacao_fechamento = 'F' ORDER BY m.numero_mdfe");
}

// Both listing modes select these two columns, so the same formatting serves whichever SQL the
// query holds.
void FormatosViagem(platform::Query& q)
{
    for (const char* campo : {"VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERVICO_TOTAL"})
        q.field(QString::fromLatin1(campo)).displayFormat = QStringLiteral("#,0.00");
}

platform::Connection& Banco() { return frame::DataModule_Library->Data_Base.connection(); }

} // namespace

// Creates the trip tab's queries, grid and footer buttons and attaches the events that drive the
// rest: scrolling may load another trip's manifests, and posting a tick rewrites the selection key
// and the button states. Nothing is opened here.
void TF_eDoc::montaAbaViagem(platform::FormBuilder& ui, platform::Area& aba)
{
    // Starts with the trip mode text; habilitaEdoc_Nfe_Cte replaces it for a romaneio.
    Q_Viagem = ui.query("Q_Viagem", SqlViagem());
    // The marks live in the rows read; nothing is written back.
    Q_Viagem->setCachedUpdates(true);
    // The cast holds because the handler is attached to Q_Viagem, itself a platform::Query.
    Q_Viagem->afterOpen = [](platform::Dataset& d) { FormatosViagem(static_cast<platform::Query&>(d)); };
    Q_Viagem->afterScroll = [this](platform::Dataset&) { viagemRolou(); };
    // A tick reaches the buttons when its row is posted. During marcasEmLote the post is only
    // noted, and the work is done once at the end.
    Q_Viagem->afterPost = [this](platform::Dataset&) {
        if (adiaSelecaoCTe_) selecaoCTePendente_ = true;
        else estadoBotoesSelecaoCTe(*Q_Viagem);
    };
    Q_VerificaFat_NFe_CTe = ui.query("Q_VerificaFat_NFe_CTe", QString::fromUtf8(kSqlVerificaFat));
    DS_Viagem = ui.source("DS_Viagem", Q_Viagem);
    cxGridDBTViagem = aba.grid("cxGridDBTViagem", DS_Viagem, {
        {.fieldName = "SEL", .title = " ", .width = 24, .check = true},
        {"MODELO", "Mod", 35, {}, true},
        {"ESPECIE", "Esp", 40, {}, true},
        {"SERIE", "Série", 40, {}, true},
        {"NUMERO_DOCUMENTO", "Documento", 75, {}, true},
        {"ID_CTE_VIAGEM", "Viagem", 60, {}, true},
        {"SITUACAO_NOTA", "Situação", 95, {}, true},
        {"MODO", "Modo", 60, {}, true},
        {"ID_CATEGORIA_CTE", "Cat", 35, {}, true},
        {"NUMERO_AVERBACAO", "Averbação", 90, {}, true},
        {"SITUACAO_AVERBACAO", "Sit", 40, {}, true},
        {"ID_ENTIDADE_DEST", "Destinatário", 80, {}, true},
        {"NOME_DEST", "Razão Social", 180, {}, true},
        {"DATA_EMISSAO", "Emissão", 145, {}, true},
        {"VALOR_PRESTACAO_SERVICO_TOTAL", "Valor Total", 85, {}, true},
        {"USUARIO_CRIACAO", "Usuário Criação", 95, {}, true},
        {"ID_NOTA_FISCAL", "ID Nota", 0, {}, true, false},
        {"ID_CTE", "ID", 0, {}, true, false},
        {"CHAVE_ACESSO", "Chave Acesso", 290, {}, true},
    }, platform::grow(), platform::GridMode::Editable);
    platform::Area rodape = aba.panel("pnlViagemRodape", Arrange::Row);
    btnDesfazerFaturamentoCTe = rodape.button("btnDesfazerFaturamentoCTe", "Desfazer Manifestação");
    btnAverbarSeguro = rodape.button("btnAverbarSeguro", "Averbar Seguro");
    rodape.stretch();
    ui.on(btnDesfazerFaturamentoCTe, [this] { btnDesfazerFaturamentoCTeClick(); });
    // The same registration as the CT-e tab's button; it reads the CT-e ticked on this tab.
    ui.on(btnAverbarSeguro, [this] { btnAverbarSeguroClick(); });
}

// Entry for trip mode. Key 14 must already hold the trips, as the query reads it on opening. An
// empty list gives a warning and returns before the client is set up or the window is run.
void TF_eDoc::gerenciarViagem()
{
    mostraSoAba(TabSheetViagem);
    b_ExportarPlanilha->hide();
    btnTermoCompromisso->hide();
    btnComprovantes->hide();
    btnEncerra->hide();
    btnDocumentos->show();
    GroupBoxEdoc->show();
    pnlImpressao->hide();
    lblImprime->setText(QStringLiteral("DACTE"));
    // Keeps viagemRolou and estadoBotoesSelecaoCTe from acting while the list opens. The selected
    // trip and its manifests are therefore set explicitly further down.
    abrindo_ = true;
    Q_Viagem->close();
    Q_Viagem->open();
    abrindo_ = false;
    if (Q_Viagem->isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Nenhum documento eletrônico a ser gerenciado"));
        return;
    }
    // The company is taken from the row the list stands on after opening, and parameters and
    // client are set up for that one company.
    const double empresa = Q_Viagem->field(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    abreParametros(empresa);
    configuraCliente(empresa);
    // The CT-e's emitter answers for it at the server.
    cliente_->setarParametrosEDoc(empresa, Q_Viagem->field(QStringLiteral("CNPJ")).asString());
    VerificaVencimentoCertificado(QStringLiteral("cte"));
    // The entries are replaced by those offered for CT-e, and index 0 selects Normal.
    comboModo->clear();
    comboModo->addItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-RS"), QStringLiteral("SVC-SP")});
    comboModo->setCurrentIndex(0);
    // Recorded before the window runs, so that scrolling within this same trip does not load its
    // manifests again.
    v_sequencial_viagem_selecionada = Q_Viagem->field(QStringLiteral("ID_CTE_VIAGEM")).asFloat();
    // Zero stands for no romaneio: unless a romaneio has that number, the subquery in the filter
    // gives null and only the trip condition can match.
    verificarMDFeViagem(0, v_sequencial_viagem_selecionada);
    platform::Dialogs::exec(*this);
}

// Adds the trip side to a romaneio: it looks for trips with CT-e behind its outgoing notes, then
// switches the trip tab to those CT-e and looks for the manifests. A romaneio without such trips
// leaves the tabs as they are. Q_VerificaFat_NFe_CTe stays open, and the undo later uses it to
// tell which mode it is in.
void TF_eDoc::carregarViagemRomaneio(double sequencial_romaneio)
{
    Q_VerificaFat_NFe_CTe->close();
    Q_VerificaFat_NFe_CTe->bind(QStringLiteral("sequencial_romaneio"), sequencial_romaneio).open();
    if (Q_VerificaFat_NFe_CTe->isEmpty()) return;
    // The query is ordered by trip, so of trips 7 and 9 the lower, 7, is kept.
    v_id_viagem_romaneio = Q_VerificaFat_NFe_CTe->field(QStringLiteral("ID_CTE_VIAGEM")).asFloat();
    v_sequencial_romaneio_viagem = sequencial_romaneio;
    habilitaEdoc_Nfe_Cte(sequencial_romaneio);
    verificarMDFeViagem(sequencial_romaneio, v_id_viagem_romaneio);
}

void TF_eDoc::habilitaEdoc_Nfe_Cte(double sequencial_romaneio)
{
    // From here on the trip tab lists the romaneio's CT-e.
    abrindo_ = true;
    Q_Viagem->close();
    // The text is replaced while the query is closed, and the parameter is bound after that
    // because it belongs to the new text.
    Q_Viagem->setSql(SqlViagemCteNfe());
    Q_Viagem->bind(QStringLiteral("sequencial_romaneio"), sequencial_romaneio).open();
    abrindo_ = false;
    // Works in both directions: the tab is hidden when the romaneio has no CT-e and shown when it
    // has.
    PageControl->setTabVisible(PageControl->indexOf(TabSheetViagem), !Q_Viagem->isEmpty());
}

// Points the MDF-e list at the manifests of the romaneio or the trip and shows its tab if there
// are any. Replacing the SQL lasts beyond this call, so a later reopening of Q_MDFe lists by the
// same two values.
void TF_eDoc::habilitaEdocViagem(double sequencial_romaneio, double id_cte_viagem)
{
    abrindo_ = true;
    Q_MDFe->close();
    Q_MDFe->setSql(SqlMDFeViagem());
    Q_MDFe->bind(QStringLiteral("sequencial_romaneio"), sequencial_romaneio)
        .bind(QStringLiteral("id_cte_viagem"), id_cte_viagem)
        .open();
    abrindo_ = false;
    // Only ever turns the tab on; an empty result leaves its visibility as it was.
    if (!Q_MDFe->isEmpty()) PageControl->setTabVisible(PageControl->indexOf(TabSheetMDFe), true);
}

// Counts first, so that the MDF-e list is left untouched when nothing matches.
void TF_eDoc::verificarMDFeViagem(double sequencial_romaneio, double id_cte_viagem)
{
    // The count shares the list's filter but not its closing condition. With a single manifest
    // that is not closed the count is 1 and the list is loaded, yet it comes back empty and the
    // tab is not turned on.
    const QVariant existe = Banco().scalar(QStringLiteral("SELECT count(*) ") + QString::fromUtf8(kFiltroMDFeViagem),
                                           {{QStringLiteral("sequencial_romaneio"), sequencial_romaneio},
                                            {QStringLiteral("id_cte_viagem"), id_cte_viagem}});
    if (existe.toLongLong() > 0) habilitaEdocViagem(sequencial_romaneio, id_cte_viagem);
}

// A move to a row of another trip brings that trip's manifests, unless the romaneio tab is shown
// (the romaneio's own manifests are on it then).
void TF_eDoc::viagemRolou()
{
    // Opening the list also moves the row, and an empty list has no trip to read.
    if (abrindo_ || Q_Viagem->isEmpty()) return;
    if (PageControl->isTabVisible(PageControl->indexOf(TabSheetRomaneio))) return;
    const double viagem = Q_Viagem->field(QStringLiteral("ID_CTE_VIAGEM")).asFloat();
    // The list can hold several CT-e of one trip. Moving between two rows of trip 7 stops here,
    // while a move on to trip 8 loads its manifests.
    if (viagem == v_sequencial_viagem_selecionada) return;
    v_sequencial_viagem_selecionada = viagem;
    verificarMDFeViagem(0, viagem);
}

// Brings key 1 and the buttons into line with the ticks. Every ticked CT-e goes into the key, but
// the last ticked row alone decides the buttons. With ticks on rows 0 and 2, two ids are written
// and the species is read from row 2.
void TF_eDoc::estadoBotoesSelecaoCTe(platform::Query& q)
{
    if (abrindo_) return;
    const platform::Field& sel = q.field(QStringLiteral("SEL"));
    const platform::Field& id = q.field(QStringLiteral("ID_CTE"));
    QVariantList ids;
    // Stays at -1 when nothing is ticked, which the reads below test before using it as a row.
    int ultima = -1;
    for (int linha = 0; linha < q.recordCount(); ++linha)
        if (q.valueAt(linha, sel).toInt() == 1) {
            ids << q.valueAt(linha, id);
            ultima = linha;
        }
    auto& banco = Banco();
    // Cleared even if nothing is ticked, so that the key does not keep CT-e unticked since.
    frame::LimpaClausulaIn(banco, 1);
    if (!ids.isEmpty()) frame::GravaClausulaInNumeros(banco, 1, ids);
    // Without a tick the species is an empty string and the outside-the-system flag is false;
    // BotoesPorEspecie settles the buttons for that case too.
    const QString especie = ultima < 0 ? QString() : q.valueAt(ultima, q.field(QStringLiteral("ESPECIE"))).toString();
    const bool fora = ultima >= 0 && q.valueAt(ultima, q.field(QStringLiteral("DOCUMENTO_EMITIDO_FORA_SISTEMA"))).toInt() == 1;
    const EstadoBotoesCTe estado = BotoesPorEspecie(especie, fora);
    switch (estado.botoes) {
    case BotoesCTe::Todos:
        habilitarBotoes(true, true);
        break;
    case BotoesCTe::SoImpressao:
        // Everything is switched off first and the two print buttons are then given back; the
        // reverse order would lose them.
        habilitarBotoes(false, false);
        btnImprime->setEnabled(true);
        btnPreview->setEnabled(true);
        btnTermoCompromisso->hide();
        break;
    case BotoesCTe::Nenhum:
        habilitarBotoes(false, false);
        break;
    }
    // Applied after the switch, so the permission to cancel adds to whichever state was set there.
    if (estado.cancela) btnCancela->setEnabled(true);
}

// Runs passo, which may post many ticks, with the per-post work put off to the end. Fifty ticks
// then cause one rewrite of key 1 and one button update instead of fifty. Calls must not be
// nested, because the inner one would end the deferral for the outer one.
void TF_eDoc::marcasEmLote(const std::function<void()>& passo)
{
    adiaSelecaoCTe_ = true;
    selecaoCTePendente_ = false;
    // Deferral ends before the update, so later posts act at once again. The exchange reads and
    // resets the pending flag in one step, and if no row was posted nothing is updated.
    const auto acompanha = [this] {
        adiaSelecaoCTe_ = false;
        if (std::exchange(selecaoCTePendente_, false)) estadoBotoesSelecaoCTe(*Q_Viagem);
    };
    try {
        passo();
    } catch (...) {
        // Ticks posted before the failure remain in the rows, so key and buttons must follow them
        // before the exception goes on.
        acompanha();
        throw;
    }
    acompanha();
}

// Undoes the invoicing of the ticked CT-e one at a time, then reloads the list. Permission,
// selection check and confirmation come before the buttons are disabled, so leaving at those
// points needs no restoring.
void TF_eDoc::btnDesfazerFaturamentoCTeClick()
{
    auto& banco = Banco();
    if (!frame::VerificaPermissaoCTe(banco)) return;
    // The hook is optional. Its result is not used, so it can stop the undo only by throwing.
    if (verificaSelecaoFaturamento) verificaSelecaoFaturamento(*Q_Viagem);
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?")))
        return;
    // The query has rows only if carregarViagemRomaneio found a trip for the romaneio; in trip
    // mode it was never opened by that route.
    const bool romaneio = Q_VerificaFat_NFe_CTe->active() && !Q_VerificaFat_NFe_CTe->isEmpty();
    // From here on every way out has to enable the buttons again, which is why both handlers and
    // the normal end do so.
    habilitarBotoes(false, false);
    const platform::Field& sel = Q_Viagem->field(QStringLiteral("SEL"));
    const platform::Field& id = Q_Viagem->field(QStringLiteral("ID_CTE"));
    const platform::Field& viagem = Q_Viagem->field(QStringLiteral("ID_CTE_VIAGEM"));
    for (int linha = 0; linha < Q_Viagem->recordCount(); ++linha) {
        if (Q_Viagem->valueAt(linha, sel).toInt() != 1) continue;
        try {
            // One transaction per CT-e, with the commit reached only when the call succeeds. With
            // 101, 102 and 103 ticked and 102 failing, 101 stays undone and 103 is not tried.
            platform::Transaction t(banco);
            // Romaneio mode passes 0 in first place and the CT-e alone, while trip mode passes the
            // trip of the CT-e's own row.
            if (romaneio)
                banco.exec(QStringLiteral("CALL tulva_fis_pkg_cte.desfaturar_cte_romaneio(0, :id)"),
                           {{QStringLiteral("id"), Q_Viagem->valueAt(linha, id)}});
            else
                banco.exec(QStringLiteral("CALL tulva_fis_pkg_cte.desfaturar_cte(:viagem, :id)"),
                           {{QStringLiteral("viagem"), Q_Viagem->valueAt(linha, viagem)},
                            {QStringLiteral("id"), Q_Viagem->valueAt(linha, id)}});
            t.commit();
        } catch (const platform::Abort&) {
            // The Abort goes on to the caller without a message here, unlike the other failures
            // below.
            habilitarBotoes(true, false);
            throw;
        } catch (const std::exception& e) {
            // The CT-e before this one stay undone: each was committed on its own.
            habilitarBotoes(true, false);
            platform::Messages::erro(frame::MensagemErro(banco, QString::fromUtf8(e.what())));
            return;
        }
    }
    platform::Messages::informacao(QStringLiteral("Processamento Concluído!"));
    // Reopens the active list so that it shows the states after the undo.
    remarcaSelecaoNFe();
    // Comes last, so the buttons stay disabled while the list is being reloaded.
    habilitarBotoes(true, false);
}

} // namespace tulva::fiscal_docs::console
