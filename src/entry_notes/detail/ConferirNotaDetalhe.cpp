// The detail window's close and reopen command: `b_conferir_notaClick` with its reads and its one
// unit, and the validation that sets the situation of a closing note.
#include "entry_notes/detail/ConferirNota.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Abort.h"
#include "platform/Query.h"
#include "platform/StoredProc.h"

#include <QDebug>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

namespace {

// A null counts as 0, so a setting that was never filled in and an IMPORTADA that was never
// written both read as switched off.
int Inteiro(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }

// The click handler asks this again after each step that may have ended the edit, because the row
// has to be in edit mode before a field of it is set.
bool Editando(const platform::Query& q)
{
    return q.editing();
}

// The columns a close or reopen writes and a failed one puts back.
const char* const kColunasLembradas[] = {"SITUACAO", "DESCRICAO_SITUACAO", "USUARIO_BAIXA_DIVERGENCIA",
                                         "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN", "IMPORTADA"};

} // namespace

// Gathers the facts for DecideAntesGravacao and refuses nothing itself. The costlier reads run
// only when their answer can matter, so a skipped read leaves its field at the default of
// LeiturasAntesGravacao. `chave` serves the bulletin and reception queries, while the other values
// come from the row on screen.
LeiturasAntesGravacao TF_Nota_Entrada_Detalhe_Novo::LeAntesGravacao(AcaoConferir acao, const QVariant& chave)
{
    platform::Connection& banco = nota().database()->connection();
    LeiturasAntesGravacao l;
    l.acao = acao;
    l.importacao = NotaGeradaPorXML;
    l.notaEntrada = valor("NOTA_ENTRADA").toString();
    l.chaveAcesso = valor("CHAVE_ACESSO_NFE").toString();
    // Put in upper case once, because the same text feeds the decision whether to ask SEFAZ and
    // the consultation type passed to the database function.
    const QString especie = valor("ESPECIE").toString().toUpper();
    // `consultouSefaz` is kept apart from the answer so that an empty `retornoSefaz` after a
    // consultation can be told from no consultation at all.
    if (ConsultaSituacaoSefaz(acao, Inteiro(frame::LeConfig(banco, u"VALIDA_SITUACAO_NE_FECHAMENTO"_s)), especie, l.chaveAcesso)) {
        l.consultouSefaz = true;
        l.retornoSefaz = banco.scalar(uR"(
            SELECT /*PRG #1754*/ tulva_fis_pkg_mde.fn_situacao_chave(CAST(:pn_cod_empresa AS text), CAST(:pv_tipo_consulta AS text),
                                                                     CAST(:pv_chave AS text)) AS vv_retorno)"_s,
                                      {{u"pn_cod_empresa"_s, valor("CODIGO_EMPRESA").toString()},
                                       {u"pv_tipo_consulta"_s, especie},
                                       {u"pv_chave"_s, l.chaveAcesso}})
                              .toString();
    }
    // isVisibleTo(this) asks whether the box would show if the window were shown, so the result
    // does not depend on the window being on screen. The query starts from a one-row select with
    // left joins and therefore returns exactly one row: a note without a bulletin gives 0 and 0,
    // and a company without a parameter row gives a null tolerance that reads as 0.
    if (acao == AcaoConferir::Fechar && GroupBox6 && GroupBox6->isVisibleTo(this)) {
        // The note's first return bulletin, its reason's weight-loss switch and the company's tolerance.
        const platform::Result r = banco.exec(uR"(
            SELECT /*PRG #1754*/ COALESCE(b.gera_recepcao_fisica, 0), COALESCE(m.quebra_peso, 0),
                   (SELECT COALESCE(p.limite_quebra_peso, 0) FROM tulva_ven.parametros p WHERE p.codigo_empresa = :empresa)
              FROM (SELECT 1) x
              LEFT JOIN LATERAL (SELECT b.gera_recepcao_fisica, b.codigo_motivo_devolucao_venda
                                   FROM tulva_ven.boletim_ocorrencia_dev b
                                  WHERE b.sequencial_nota_entrada = :chave
                                  ORDER BY b.id_boletim_ocorrencia_dev LIMIT 1) b ON true
              LEFT JOIN tulva_ven.motivo_devolucao_venda m ON m.codigo_motivo_devolucao_venda = b.codigo_motivo_devolucao_venda)"_s,
                                              {{u"chave"_s, chave}, {u"empresa"_s, valor("CODIGO_EMPRESA")}});
        // The per-item comparison is run only if the bulletin switches and the tolerance call for
        // it. It counts differences of a whole unit or more in either direction: -1 is a
        // divergence, 0.9 is not.
        if (ProcuraDivergenciaRecepcao(acao, true, r.value(0, 0).toInt(), r.value(0, 1).toInt(), r.value(0, 2).toDouble()))
            l.divergenciaRecepcao = banco.scalar(uR"(
                SELECT /*PRG #1754*/ EXISTS (SELECT 1 FROM tulva_mat_pkg_nota_entrada.ppl_divergencia_nota(:chave) ppl
                                              WHERE abs(ppl.diferenca_qtde) >= 1))"_s,
                                                 {{u"chave"_s, chave}})
                                          .toBool();
    }
    // Whether the column is filled is what counts here; its value is not looked at.
    l.importadaApi = !valor("IMPORTACAO_TELVARRO_API").isNull();
    // The refund rule: bulletins on the note, its group shown and no rule chosen.
    l.regraFinanceiraFalta = GRB_RegraFinanceira && GRB_RegraFinanceira->isVisibleTo(this) && PossuiBoletim()
                             && valor("REGRA_FINANCEIRA_DEVOLUCAO").toString().isEmpty();
    l.dataEmissaoVazia = valor("DATA_EMISSAO").isNull();
    return l;
}

// Gives the lowest id among the inventories in situation 2 that cover a product of the note and
// conflict with its dates, or null when there is none. The two actions differ on the day of the
// inventory itself. With the base date in use, a base moment at 14:00 and an entry date of that
// same day at 00:00, closing passes, since 00:00 is not before the start of the day, but reopening
// is caught, since 00:00 is not later than 14:00.
QVariant TF_Nota_Entrada_Detalhe_Novo::InventarioFinalizado(AcaoConferir acao)
{
    // One statement for both actions: the closing compares the entry date with the inventory's
    // day, the reopening with its moment and with the note's own creation.
    return nota().database()->connection().scalar(uR"(
        SELECT /*PRG #1754*/ DISTINCT i.id_inventario
          FROM tulva_mat.nota_entrada ne
          JOIN tulva_mat.item_entrada ie ON ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
          JOIN tulva_ven.produto pr ON pr.codigo_material = ie.codigo_material
          JOIN tulva_mat.material ma ON ma.codigo_material = ie.codigo_material
          JOIN tulva_pcp.inventario_produto ip ON ip.sequencial_produto = pr.sequencial_produto
          JOIN tulva_pcp.inventario i ON i.id_inventario = ip.id_inventario
          JOIN tulva_mat.almoxarifado al ON al.codigo_almoxarifado = i.codigo_almoxarifado AND al.codigo_empresa = ne.codigo_empresa
          JOIN tulva_mat.categoria_nota_entrada cn ON cn.numero = ne.sequencial_categoria_entrada AND cn.atualiza_estoque_entrada = 'N'
          JOIN tulva_pcp.parametros p ON p.codigo_empresa = ne.codigo_empresa
         WHERE i.situacao = 2 AND ne.sequencial_nota_entrada = :P_SEQUENCIAL_NOTA_ENTRADA
           AND CASE WHEN :acao = 'Fechar'
                    THEN (p.utiliza_data_base_inventario = 1 AND ne.data_entrada < date_trunc('day', i.data_base_estoque))
                      OR (p.utiliza_data_base_inventario = 0 AND ne.data_entrada < date_trunc('day', i.data_fim_contagem))
                    ELSE (p.utiliza_data_base_inventario = 1 AND ne.data_entrada <= i.data_base_estoque)
                      OR (p.utiliza_data_base_inventario = 0 AND ne.data_entrada < date_trunc('day', i.data_fim_contagem))
                      OR (p.utiliza_data_base_inventario = 0 AND ne.data_entrada = date_trunc('day', ne.data_criacao)
                          AND ne.data_criacao <= i.data_fim_contagem)
               END
         ORDER BY i.id_inventario
         LIMIT 1)"_s,
                                                  {{u"P_SEQUENCIAL_NOTA_ENTRADA"_s, valor("SEQUENCIAL_NOTA_ENTRADA")},
                                                   {u"acao"_s, NomeAcao(acao)}});
}

// Returns true when an inventory stands in the way, after having shown the message; stopping is
// then up to the caller. b_conferir_notaClick does not come through here: it gets the inventory
// from LeDepoisGravacao.
bool TF_Nota_Entrada_Detalhe_Novo::VerificaInventarioFinalizado(const QString& acao)
{
    // Any text other than exactly "Fechar" is taken as a reopening.
    const AcaoConferir a = acao == u"Fechar" ? AcaoConferir::Fechar : AcaoConferir::Reabrir;
    const QVariant inventario = InventarioFinalizado(a);
    if (inventario.isNull()) return false;
    platform::Messages::erro(MensagemInventario(a, inventario));
    return true;
}

// Collects what RecusaAprovacaoTitulos needs to judge a reopening: the financial parameters in
// force at the entry date, and four yes/no facts about the note's titles. Without a parameter row
// the two switches keep the defaults of AprovacaoTitulos.
AprovacaoTitulos TF_Nota_Entrada_Detalhe_Novo::LeAprovacaoTitulos()
{
    platform::Connection& banco = nota().database()->connection();
    AprovacaoTitulos a;
    // Closed before binding so that open() runs again with this note's company and date instead of
    // keeping the rows of an earlier note.
    Q_ParametrosFinanceiro->close();
    Q_ParametrosFinanceiro->bind(u"codigo_empresa"_s, valor("CODIGO_EMPRESA"))
        .bind(u"data_entrada"_s, lista_.Q_Nota_Entrada().field(u"DATA_ENTRADA"_s).value())
        .open();
    if (!Q_ParametrosFinanceiro->isEmpty()) {
        a.aprovaTituloFechamento = Inteiro(Q_ParametrosFinanceiro->field(u"APROVA_TITULO_FECHAMENTO_NOTA"_s).value());
        a.permiteAprovacaoCriador = Inteiro(Q_ParametrosFinanceiro->field(u"PERMITE_APROVACAO_CRIADOR"_s).value());
    }
    // The note's titles: those its instalments name, or, for a note without instalments, those
    // that name the note; never a cancelled approval nor a title of origin "A" or "T". With them
    // whether one needs approval, one is approved, and the connected user endorses or approves
    // one's approval type.
    const platform::Result r = banco.exec(uR"(
        WITH titulos AS (
          SELECT /*PRG #1754*/ t.sequencial_titulo_pagar, t.sequencial_especie_titulo, t.situacao_aprovacao,
                 COALESCE(e.necessita_aprovacao, 0) AS necessita_aprovacao
            FROM tulva_fin.titulo_pagar t
            LEFT JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
           WHERE t.situacao_aprovacao <> 'C' AND COALESCE(t.origem, ' ') NOT IN ('A', 'T')
             AND (t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM tulva_mat.vencimentos_nota v
                                                 WHERE v.sequencial_nota_entrada = :nota)
                  OR (t.sequencial_nota_entrada = :nota
                      AND NOT EXISTS (SELECT 1 FROM tulva_mat.vencimentos_nota v WHERE v.sequencial_nota_entrada = :nota))))
        SELECT count(*) > 0, COALESCE(bool_or(necessita_aprovacao = 1), false), COALESCE(bool_or(situacao_aprovacao IN ('V', 'A')), false),
               EXISTS (SELECT 1 FROM titulos t
                         JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
                         JOIN tulva_ger.tipo_alcada ta ON ta.codigo_tipo_alcada = e.codigo_tipo_alcada
                         JOIN tulva_ger.alcada a ON a.codigo_tipo_alcada = ta.codigo_tipo_alcada
                         JOIN tulva_ger.alcada_hierarquia h ON h.codigo_alcada = a.codigo_alcada
                         JOIN tulva_rh.funcionario f ON f.codigo_funcionario = h.codigo_funcionario
                        WHERE upper(trim(f.username)) = tulva.usuario_banco() AND h.tipo IN ('V', 'A'))
          FROM titulos)"_s,
                                          {{u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}});
    // Aggregates without a GROUP BY give one row even over no titles, so row 0 can be read without
    // a count. A note without titles yields false in all four columns, the null of bool_or being
    // turned into false by COALESCE.
    a.possuiTitulos = r.value(0, 0).toBool();
    a.necessitaAprovacao = r.value(0, 1).toBool();
    a.aprovados = r.value(0, 2).toBool();
    a.hierarquiaUsuario = r.value(0, 3).toBool();
    return a;
}

// Second round of reads, made once the pending edits are stored, so the situation and the
// inventory check reflect what was saved and not what the window held at the click. Like the first
// round it only collects; DecideDepoisGravacao judges.
LeiturasDepoisGravacao TF_Nota_Entrada_Detalhe_Novo::LeDepoisGravacao(AcaoConferir acao, const QVariant& chave)
{
    platform::Connection& banco = nota().database()->connection();
    LeiturasDepoisGravacao l;
    l.acao = acao;
    l.origem = valor("ORIGEM").toString();
    l.situacao = situacao();
    // The NF-e situation of the return note linked to this note: its first row.
    const platform::Result d = banco.exec(uR"(
        SELECT /*PRG #1754*/ nf.situacao AS situacao_devolucao
          FROM tulva_mat.entrada_nota_devolucao e
          JOIN tulva_mat.nota_devolucao d ON d.sequencial_nota_devolucao = e.sequencial_nota_devolucao
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = d.sequencial_nota_saida
          JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
         WHERE e.sequencial_nota_entrada = :chave
         LIMIT 1)"_s,
                                          {{u"chave"_s, chave}});
    // The row count tells a linked return note whose situation is null from a note with no return
    // at all; both would otherwise give an empty text.
    l.possuiDevolucao = d.rowCount() > 0;
    if (l.possuiDevolucao) l.situacaoDevolucao = d.value(0, 0).toString();
    l.inventario = InventarioFinalizado(acao);
    return l;
}

// Has to be called inside an open transaction, because the lock taken by FOR UPDATE lasts until
// that transaction ends. Both units of the click handler call it first, before anything is
// written. A mismatch leaves as a raised refusal, so the unit rolls back without reaching its
// commit.
void TF_Nota_Entrada_Detalhe_Novo::TravaNotaInalterada(platform::Connection& banco)
{
    platform::Query& n = nota();
    // A note still being inserted has no stored row to lock or compare.
    if (n.state() == platform::DatasetState::Insert) return;
    // The row locked for the rest of the unit; what decides the close must still be what this
    // window read, or another session's close or reopen would be written over.
    const platform::Result r = banco.exec(uR"(
        SELECT /*PRG #1754*/ situacao, COALESCE(importada, 0), data_baixa_divergencia
          FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :nota FOR UPDATE)"_s,
                                          {{u"nota"_s, n.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).oldValue()}});
    // Two nulls are equal and a null differs from any value, even an empty text. Other values are
    // compared by their text, so the types given by the query and by the dataset need not match.
    const auto igual = [](const QVariant& a, const QVariant& b) {
        if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
        return a.toString() == b.toString();
    };
    // oldValue() is the value as read, before edits in this window, so the user's own pending
    // change is not mistaken for another session's. Null and 0 are the same here: the query
    // applies COALESCE and Inteiro does it on this side.
    const QVariant importadaLida = n.field(u"IMPORTADA"_s).oldValue();
    // The row count is tested first because the other tests read row 0. A note deleted in the
    // meantime is refused the same way as a changed one.
    if (r.rowCount() == 0 || !igual(r.value(0, 0), n.field(u"SITUACAO"_s).oldValue())
        || r.value(0, 1).toInt() != Inteiro(importadaLida)
        || !igual(r.value(0, 2), n.field(u"DATA_BAIXA_DIVERGENCIA"_s).oldValue()))
        frame::LevantaRecusa({kRecusaNotaAlterada, {}, {}, QMessageBox::Critical});
}

// Runs inside the closing unit, after the note is locked. If the procedure raises, the whole unit
// rolls back and the note does not close.
void TF_Nota_Entrada_Detalhe_Novo::EnviaManifestoSeFalta(platform::Connection& banco)
{
    // A confirmation recorded as "1" or as "CO" is the key's manifest: no second one is sent.
    const bool existe = banco.scalar(uR"(
        SELECT /*PRG #1754*/ EXISTS (SELECT 1 FROM tulva_nfe.historico_manifesto
                                      WHERE evento IN ('1', 'CO') AND chave_acesso = :chave))"_s,
                                     {{u"chave"_s, valor("CHAVE_ACESSO_NFE")}})
                            .toBool();
    if (existe) return;
    // Logged before the call, so the note and key are on record even when the procedure then
    // raises.
    qInfo().noquote() << u"Manifesto do destinatário (1) enviado ao fechar a nota de entrada "_s + valor("NOTA_ENTRADA").toString()
                      << u"chave"_s << valor("CHAVE_ACESSO_NFE").toString();
    banco.execute(uR"(
        CALL tulva_fis_pkg_mde.manifesto_mde_individual(CAST(:pv_manifesto_tipo AS text), CAST(:pv_tipo_consulta AS text),
                                                        CAST(:pv_chave AS text), CAST(:pv_codigo_empresa AS text),
                                                        CAST(:pv_justificativa AS text)))"_s,
                  {{u"pv_manifesto_tipo"_s, u"1"_s},
                   {u"pv_tipo_consulta"_s, valor("ESPECIE").toString().toUpper()},
                   {u"pv_chave"_s, valor("CHAVE_ACESSO_NFE")},
                   {u"pv_codigo_empresa"_s, valor("CODIGO_EMPRESA").toString()},
                   {u"pv_justificativa"_s, QString()}});
}

// Called from within the reopening unit and on its connection, so these changes are undone
// together with the note's situation if a later step fails.
void TF_Nota_Entrada_Detalhe_Novo::ReabreProcessos(platform::Connection& banco, const QVariant& chave)
{
    // The note's item text out of its titles' observations, and its product receptions no longer
    // finished: only the receptions of this note's company and supplier, not every reception of
    // the same number and series. Both as replicated changes, the mode switched off again after.
    platform::replicated(banco, platform::localReplication(), [&] {
        banco.execute(u"CALL tulva_fin_pkg_titulo_pagar.apagar_itens_obs_titulo(CAST(:SEQUENCIAL_NOTA AS numeric))"_s,
                      {{u"SEQUENCIAL_NOTA"_s, chave}});
        // A supplier without an entity makes the subselect null, and a comparison with null
        // matches no row, so no reception is reopened in that case.
        banco.execute(uR"(
            UPDATE /*PRG #1754*/ tulva_ven.recepcao_produto r
               SET data_fim_processo = NULL, usuario_fim_processo = NULL
             WHERE r.numero_nota_entrada = CAST(:NOTA_ENTRADA AS numeric) AND r.serie = CAST(:SERIE AS varchar)
               AND r.codigo_empresa = :empresa
               AND r.id_entidade = (SELECT f.id_entidade FROM tulva_mat.fornecedor f WHERE f.codigo_fornecedor = :fornecedor))"_s,
                      {{u"NOTA_ENTRADA"_s, valor("NOTA_ENTRADA")},
                       {u"SERIE"_s, valor("SERIE").toString()},
                       {u"empresa"_s, valor("CODIGO_EMPRESA")},
                       {u"fornecedor"_s, valor("CODIGO_FORNECEDOR")}});
    });
}

// Runs in two stages. First come reads and refusals, the saving of pending edits in a unit of
// their own, and a second round of reads and refusals on the saved note. Then a single unit writes
// the manifest, taxes, lots, receptions and situation, all or nothing. Finally the row goes back
// to edit mode and the screen is refreshed. A refusal in the second round does not undo the edits
// already saved.
void TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick()
{
    platform::Query& n = nota();
    if (!n.active() || n.isEmpty()) return;
    platform::Connection& banco = n.database()->connection();
    // The caption of the button is what selects the action, so it must match the note's situation
    // before this runs, and a change of caption has to be made in AcaoDaLegenda as well.
    const AcaoConferir acao = AcaoDaLegenda(b_conferir_nota->text());
    // Both flags are reset so that values left by an earlier click do not reach the first Grava
    // below. They get their real values inside the main unit.
    Tipo_Operacao = u"N"_s;
    EnviaWebHooks = u"N"_s;
    // A note generated from XML is addressed by the import's sequence, any other by the key in the
    // row.
    const QVariant chave = NotaGeradaPorXML ? QVariant(SequenceNotaEntradaImportacao) : valor("SEQUENCIAL_NOTA_ENTRADA");

    // Every refusal before anything is written: the key, the reception, the origin of the
    // document, the refund rule and the emission date.
    const DecisaoAntesGravacao antes = DecideAntesGravacao(LeAntesGravacao(acao, chave));
    // Raised here but not lowered when there is no divergence, so a value set earlier survives
    // this click.
    if (antes.encontrouDivergencia) encontrouDivergencia = true;
    if (antes.recusa) {
        // An import failure is thrown instead of shown. FechaNotaImportada does not catch it, so
        // it reaches the code that started the import.
        if (antes.erroImportacao) throw platform::Error(antes.recusa->texto);
        frame::MostraRecusa(this, *antes.recusa);
    }
    // The pending edits saved through the save checks (refused: the command ends there), in a
    // unit that first makes sure no other session closed or reopened the note meanwhile.
    if (Editando(n)) {
        try {
            // Committed on its own before the second round of reads, which have to see the saved
            // values. Leaving the scope without the commit, as after a refusal from the lock or
            // from Grava, rolls it back.
            platform::Transaction unidade(banco);
            TravaNotaInalterada(banco);
            Grava();
            unidade.commit();
        } catch (const frame::RecusaLevantada& r) {
            frame::MostraRecusa(this, r.recusa);
        }
        if (!Editando(n)) n.edit();
    }
    // Decided after the save, since the edits just stored can change the result. The object is
    // kept because its `zeraImportada` is used later, inside the main unit.
    const DecisaoDepoisGravacao depois = DecideDepoisGravacao(LeDepoisGravacao(acao, chave));
    if (depois.recusa) frame::MostraRecusa(this, *depois.recusa);
    if (acao == AcaoConferir::Reabrir) {
        // These two checks apply to reopening alone. This one ends the command with no message
        // from here.
        if (ApuracaoFechada(chave)) platform::abortSilently();
        // The title queries run only if the setting and the note's origin make the approval rule
        // apply, as && stops at the first false.
        if (TitulosAprovacaoAplica(Inteiro(frame::LeConfig(banco, u"APROVACAO_PAGAMENTO"_s)), valor("ORIGEM").toString())
            && RecusaAprovacaoTitulos(LeAprovacaoTitulos()))
            frame::MostraRecusa(this, {kRecusaTitulosAprovados, {}, {}, QMessageBox::Critical});
    }

    // What a failed unit puts back into the row.
    QVariantList lembrados;
    // Taken after the first save and before the main unit, so a failure brings the row back to
    // what is stored, with the user's saved edits. The order follows kColunasLembradas, and the
    // restore relies on it.
    for (const char* c : kColunasLembradas) lembrados << valor(c);
    // Asks again whether this closing calls for SEFAZ. Execution gets here only if
    // DecideAntesGravacao did not refuse the answer, so true now means the manifest is due.
    const bool sefazAutorizou = ConsultaSituacaoSefaz(acao, Inteiro(frame::LeConfig(banco, u"VALIDA_SITUACAO_NE_FECHAMENTO"_s)),
                                              valor("ESPECIE").toString(), valor("CHAVE_ACESSO_NFE").toString());
    try {
        platform::Transaction unidade(banco);
        // Locked and compared a second time because the commit of the first unit released its
        // lock, and another session may have changed the note since then.
        TravaNotaInalterada(banco);
        if (sefazAutorizou) EnviaManifestoSeFalta(banco);
        // Has to come before IMPORTADA is set to 0 further down: once zeroed, this test would fail
        // and the taxes would not be generated.
        if (Inteiro(valor("IMPORTADA")) == 1) b_gera_tributacaoClick();
        // The tax step may have ended the edit, and the fields below can be set only while the row
        // is being edited.
        if (!Editando(n)) n.edit();
        if (depois.zeraImportada) n.field(u"IMPORTADA"_s).setValue(0);
        // The note's return lots: finished while the note is closed, open again when it reopens.
        banco.execute(uR"(
            UPDATE /*PRG #1754*/ tulva_ven.lote_devolucao l
               SET data_fim_processo = CASE WHEN CAST(:fechar AS boolean) THEN localtimestamp(0) END,
                   usuario_fim_processo = CASE WHEN CAST(:fechar AS boolean) THEN tulva.usuario_banco() END
             WHERE l.id_lote_devolucao IN (
                   SELECT l2.id_lote_devolucao FROM tulva_ven.lote_devolucao l2
                     JOIN tulva_ven.boletim_ocorrencia_dev b ON b.id_boletim_ocorrencia_dev = l2.id_boletim_ocorrencia_dev
                     JOIN tulva_mat.nota_saida ns ON ns.sequencial_pedido = b.sequencial_pedido
                    WHERE b.sequencial_nota_entrada = :chave))"_s,
                      {{u"fechar"_s, acao == AcaoConferir::Fechar}, {u"chave"_s, chave}});
        // Closing leaves the situation to Verifica_Divergencia, which therefore has to run before
        // Grava. If it raises, Tipo_Operacao is still not "I".
        if (acao == AcaoConferir::Fechar) {
            Verifica_Divergencia();
            Tipo_Operacao = u"I"_s;
        } else {
            ReabreProcessos(banco, chave);
            if (!Editando(n)) n.edit();
            // The code and its description are stored in separate columns and have to change
            // together.
            n.field(u"SITUACAO"_s).setValue(u"A"_s);
            n.field(u"DESCRICAO_SITUACAO"_s).setValue(u"Aberta"_s);
            // An empty QVariant stores null. DATA_BAIXA_DIVERGENCIA is also one of the values
            // TravaNotaInalterada compares, so another window that read the old date is refused
            // when it tries to save.
            for (const char* c : {"USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"})
                n.field(QString::fromLatin1(c)).setValue(QVariant());
            Tipo_Operacao = u"D"_s;
            EnviaWebHooks = u"S"_s;
        }
        // Saves the row inside the same unit as the lots and receptions, so a note cannot be
        // stored as closed while its lots stay open, or the reverse.
        Grava();
        unidade.commit();
    } catch (...) {
        // The unit rolled back: the database is as it was, and so is the row's situation.
        if (!Editando(n)) {
            // A failure to enter edit mode is swallowed so that it does not replace the error
            // being handled, which is the one to report.
            try { n.edit(); } catch (...) {}
        }
        int i = 0;
        // Setting a field does not follow the database rollback, so the row is put back by hand;
        // otherwise the window would show a situation that was not stored.
        for (const char* c : kColunasLembradas) n.field(QString::fromLatin1(c)).setValue(lembrados.at(i++));
        EnviaWebHooks = u"N"_s;
        try {
            // Rethrows the error in hand just to sort it by type: a refusal is shown as a message,
            // and anything else leaves the command unchanged for the caller.
            throw;
        } catch (const frame::RecusaLevantada& r) {
            frame::MostraRecusa(this, r.recusa);
        }
    }
    if (!Editando(n)) n.edit();
    AtualizaTelaConferencia();
}

// Brings the window in line with the situation just stored. For example, "A" after a reopening
// makes the fields editable and disables b_baixar, "D" leaves them editable with b_baixar enabled,
// and "F" locks them.
void TF_Nota_Entrada_Detalhe_Novo::AtualizaTelaConferencia()
{
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    for (platform::Query* q : {Q_DivergenciaRecepcaoFisica, Q_DivergenciaRecepcaoFisicaDet}) {
        // A query that was not open is left closed, so this refreshes what was loaded and opens
        // nothing new.
        if (!q->active()) continue;
        q->close();
        q->open();
    }
    AbreConferencia(chave);
    const QString s = situacao();
    const bool travada = s == u"F" || s == u"C" || s == u"R" || s == u"O";
    ativaDesativaTela(!travada);
    if (!travada) AjustaCamposPessoa();
    // On the financial tab the payables are read again and their commands set by the category.
    if (PageControl1 && PageControl1->currentWidget() == TabSheetCusto) {
        // Closed and bound again so that the payables are read for this note. With another tab in
        // front this is skipped.
        Q_Titulo_Pagar->close();
        Q_Titulo_Pagar->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave).open();
        controlaBotoesTitulosPagar();
    }
    b_baixar->setEnabled(s == u"D" || s == u"V");
    ConfiguraConsultaSefaz();
    ControlaAbaTransporte();
}

void TF_Nota_Entrada_Detalhe_Novo::FechaNotaImportada()
{
    // Set before the command runs, so that it works on the note of the list's query.
    MainTable = &lista_.Q_Nota_Entrada();
    // A note the import has just stored is open: the command closes it, whatever note the
    // window showed last.
    b_conferir_nota->setText(kLegendaFechar);
    // Runs the full command with all its checks; a refusal or error during an import comes out of
    // here to the caller.
    b_conferir_notaClick();
}

} // namespace tulva::entry_notes::detail
