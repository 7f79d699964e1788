/*
 * Builds a dialog over one query of notes, lets the user change the ticks kept in its cached rows,
 * and hands the ticked ones to the console's NF-e resolve. Both transmit buttons run
 * processarNotasEPEC; one of them first rebuilds each ticked note in the database. The ids travel
 * through the tulva.clausula_in table, where key 2 also feeds the dialog's own query, so a note
 * sent here stays listed after its situation changes. The query's events keep the counters
 * current, with vEnviandoSefaz telling a transmission apart from ordinary scrolling. Progress is
 * written to the console's log and copied here once the resolve call returns.
 */
#include "fiscal_docs/nfe/TF_eDocContingenciaEPEC.h"

#include "fiscal_docs/console/RegrasEPEC.h"
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/nfe/EnvioNFe.h"
#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/Controles.h"
#include "frame/ExportaGrid.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/StoredProc.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace tulva::fiscal_docs::nfe {

namespace {

// Every company's notes in EPEC still in processing or refused, and those handed to transmission
// (key 2) whatever their situation now.
const char* const kSqlNota = R"(
    SELECT CASE WHEN nf.situacao IN ('P', 'D', 'R') THEN 1 ELSE 0 END AS sel,
           coalesce(nf.modelo, '55') AS modelo, nf.especie, nf.serie, nf.numero_documento,
           substr(tulva_nfe.descricao_situacao(nf.situacao), 1, 100) AS situacao_nota,
           substr(tulva_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) AS modo,
           nf.categoria, nf.id_entidade_dest, nf.codigo_entidade_dest, nf.nome_dest,
           nf.data_emissao, nf.data_saida_entrada, nf.valor_total,
           nf.usuario_criacao || ' ' || coalesce(to_char(nf.data_criacao, 'DD/MM/YYYY'), '') AS criacao,
           nf.id_nota_fiscal, nf.chave_acesso, nf.situacao, nf.codigo_empresa, nf.tipo_documento, nf.forma_emissao,
           nf.peso_bruto, en.nome AS razao,
           count(*) FILTER (WHERE nf.situacao IN ('R', 'P')) OVER () AS qtd_erros,
           count(*) FILTER (WHERE nf.situacao = 'A') OVER () AS qtd_autorizados,
           count(*) OVER () AS qtd_total
      FROM tulva_nfe.nota_fiscal nf
      LEFT JOIN tulva_ven.entidade en ON en.id_entidade = nf.id_entidade_dest
     WHERE (nf.forma_emissao = 4 AND nf.situacao IN ('P', 'R'))
        OR nf.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 2)
     ORDER BY nf.numero_documento, nf.id_nota_fiscal)";

// The regeneration as one block over the note whose id the transaction's setting holds: the
// document, then the items of its origin's tables, tested one after another (FE has both cattle
// tables, species first).
const char* const kSqlRegera = R"(
DO $$
DECLARE
  v_id numeric := current_setting('tulva.epec_nota')::numeric;
  v_seq numeric;
  v_origem varchar;
  r record;
BEGIN
  SELECT sequencial_nota, origem INTO v_seq, v_origem FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = v_id;
  CALL tulva_nfe_pkg_nota_fiscal.gerar_nfe(v_seq, v_origem, 1);
  IF v_origem = 'F' THEN
    FOR r IN SELECT id_item_saida_produto AS item FROM tulva_ven.item_saida_produto
              WHERE sequencial_nota_saida = v_seq ORDER BY 1 LOOP
      CALL tulva_nfe_pkg_item_nota.gerar_item_nfe(r.item, v_origem, 1);
    END LOOP;
  END IF;
  IF v_origem = 'A' THEN
    FOR r IN SELECT sequencial_item_nota_servico AS item FROM tulva_mat.item_nota_servico
              WHERE sequencial_nota_saida = v_seq ORDER BY 1 LOOP
      CALL tulva_nfe_pkg_item_nota.gerar_item_nfe(r.item, v_origem, 1);
    END LOOP;
  END IF;
  IF v_origem = 'ES' THEN
    FOR r IN SELECT sequencial_item_entrada AS item FROM tulva_mat.item_entrada
              WHERE sequencial_nota_entrada = v_seq ORDER BY 1 LOOP
      CALL tulva_nfe_pkg_item_nota.gerar_item_nfe(r.item, v_origem, 1);
    END LOOP;
  END IF;
  IF v_origem IN ('FEA', 'FE') THEN
    FOR r IN SELECT id_item_especie_nota AS item FROM tulva_pec.item_especie_nota
              WHERE sequencial_nota_entrada = v_seq ORDER BY 1 LOOP
      CALL tulva_nfe_pkg_item_nota.gerar_item_nfe(r.item, v_origem, 1);
    END LOOP;
  END IF;
  IF v_origem IN ('FEM', 'FE') THEN
    FOR r IN SELECT id_item_descricao_nota AS item FROM tulva_pec.item_descricao_nota
              WHERE sequencial_nota_entrada = v_seq ORDER BY 1 LOOP
      CALL tulva_nfe_pkg_item_nota.gerar_item_nfe(r.item, v_origem, 1);
    END LOOP;
  END IF;
  IF v_origem = 'DS' THEN
    FOR r IN SELECT i.id_devolucao_cliente_item AS item
               FROM tulva_ven.devolucao_cliente_item i
               JOIN tulva_ven.devolucao_cliente_nota n ON n.sequencial_devolucao_cliente_nota = i.sequencial_devolucao_cliente_nota
               JOIN tulva_ven.devolucao_cliente d ON d.sequencial_devolucao_cliente = n.sequencial_devolucao_cliente
              WHERE d.sequencial_nota_entrada = v_seq ORDER BY 1 LOOP
      CALL tulva_nfe_pkg_item_nota.gerar_item_nfe(r.item, v_origem, 1);
    END LOOP;
  END IF;
  IF v_origem = 'DE' THEN
    FOR r IN SELECT i.id_item_nota_devolucao AS item
               FROM tulva_pec.item_nota_devolucao i
               JOIN tulva_mat.entrada_nota_devolucao e ON e.sequencial_nota_entrada = i.sequencial_nota_entrada
               JOIN tulva_mat.nota_devolucao d ON d.sequencial_nota_devolucao = e.sequencial_nota_devolucao
              WHERE d.sequencial_nota_saida = v_seq ORDER BY 1 LOOP
      CALL tulva_nfe_pkg_item_nota.gerar_item_nfe(r.item, v_origem, 1);
    END LOOP;
  END IF;
END $$)";

} // namespace

// Creates the controls and wires the events without opening Q_Nota; the first read happens in
// FormShow. The references to the console and to the sender are kept, so both must outlive the
// dialog.
TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(console::TF_eDoc& janela, EnvioNFe& envio)
    : TF_DetailGrid5(&janela), janela_(janela), envio_(envio)
{
    using platform::Arrange, platform::grow;
    setObjectName(QStringLiteral("F_eDocContingenciaEPEC"));
    setWindowTitle(QStringLiteral("Documentos em Contingência EPEC não Autorizados"));
    auto& database = frame::DataModule_Library->Data_Base;
    platform::FormBuilder ui(this, &database);
    B_Grava->setText(QStringLiteral("&Transmitir"));
    B_Grava->setToolTip(QStringLiteral("Transmitir NFe"));
    // The base form's insert button is hidden and disabled, and NO_Insert is set as well, because
    // the rows come only from the query.
    EscondeBotao(B_Novo);
    B_Novo->setEnabled(false);
    NO_Insert = true;
    b_Resolver = AdicionaBotao(QStringLiteral("b_Resolver"), QStringLiteral("&Resolver"), QStringLiteral("Resolver NFe"), B_Sair);
    b_localiza = AdicionaBotao(QStringLiteral("b_localiza"), QStringLiteral("&Localiza"), QStringLiteral("Localizar NFe"), B_Sair);

    Q_Nota = ui.query(QStringLiteral("Q_Nota"), QString::fromUtf8(kSqlNota));
    Q_Nota->setCachedUpdates(true); // the marks live in the rows read
    // Both handlers are set before the first open, so the counters are already filled by that
    // first read.
    Q_Nota->afterOpen = [this](platform::Dataset&) { Q_NotaAfterOpen(); };
    Q_Nota->afterScroll = [this](platform::Dataset&) { Q_NotaAfterScroll(); };
    platform::DataSource* ds = ui.source(QStringLiteral("DS_Nota"), Q_Nota);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area contadores = corpo.panel(QStringLiteral("pnlContadores"), Arrange::Row);
    lblTransmQTD = contadores.display(QStringLiteral("lblTransmQTD"), QStringLiteral("Documentos Enviados:"));
    lblAutorizadosQTD = contadores.display(QStringLiteral("lblAutorizadosQTD"), QStringLiteral("Autorizados:"));
    lblErrosQTD = contadores.display(QStringLiteral("lblErrosQTD"), QStringLiteral("Com Erro:"));
    lblErrosQTD->setStyleSheet(QStringLiteral("color: red"));
    contadores.stretch();
    // SEL is the one column declared as a check box. It is computed by the query (1 for situations
    // P, D and R, otherwise 0) and is not a column of nota_fiscal, so a tick exists only in the
    // rows read.
    DBGNotas = corpo.grid(QStringLiteral("DBGNotas"), ds, {
        {.fieldName = "SEL", .title = " ", .width = 24, .check = true},
        {"MODELO", "Mod.", 35, {}, true},
        {"ESPECIE", "Esp.", 40, {}, true},
        {"SERIE", "Serie ", 40, {}, true},
        {"NUMERO_DOCUMENTO", "Documento", 75, {}, true},
        {"ID_NOTA_FISCAL", "Chave", 60, {}, true},
        {"MODO", "Modo ", 60, {}, true},
        {"SITUACAO_NOTA", "Situação", 95, {}, true},
        {"ID_ENTIDADE_DEST", "Destinatário", 75, {}, true},
        {"RAZAO", "Razão Social", 180, {}, true},
        {"DATA_EMISSAO", "Emissão", 130, {}, true},
        {"DATA_SAIDA_ENTRADA", "Saída/Entrada", 130, {}, true},
        {"VALOR_TOTAL", "Valor Total", 85, {}, true},
        {"CATEGORIA", "Categoria ", 80, {}, true},
        {"CRIACAO", "Usuário Criação", 110, {}, true},
        {"CHAVE_ACESSO", "Chave de Acesso", 290, {}, true},
    }, grow(2), platform::GridMode::Editable);
    platform::Area selecao = corpo.panel(QStringLiteral("pnlSelecao"), Arrange::Row);
    b_SelecionarTodos = selecao.button(QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = selecao.button(QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = selecao.button(QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"));
    btnExportaRomaneioExcel = selecao.button(QStringLiteral("btnExportaRomaneioExcel"), QStringLiteral("Exportar Planilha"));
    btnExportaRomaneioExcel->hide();
    selecao.stretch();
    platform::Area progresso = corpo.group(QStringLiteral("GroupBoxProgresso"), QStringLiteral("Progresso"), Arrange::Column, grow(1));
    RichProgresso = progresso.make<QTextEdit>(QStringLiteral("RichProgresso"));
    RichProgresso->setReadOnly(true);

    // The same routine serves this button and B_Grava; the argument decides only whether each note
    // is regenerated before it is sent.
    ui.on(b_Resolver, [this] { processarNotasEPEC(true); });
    ui.on(b_localiza, [this] { abreNotas(); });
    ui.on(b_SelecionarTodos, [this] { marcarNotasEPEC(1); });
    ui.on(b_DesmarcarTodos, [this] { marcarNotasEPEC(0); });
    ui.on(b_InverterSelecao, [this] { marcarNotasEPEC(2); });
    ui.on(btnExportaRomaneioExcel, [this] {
        if (Q_Nota->active() && !Q_Nota->isEmpty()) frame::ExportaGrid(DBGNotas);
    });
    // Key 2 is the second branch of the query's WHERE. Emptying it before the first open makes the
    // list start with just the EPEC notes in P or R, without ids left there by an earlier
    // transmission on this connection.
    frame::LimpaClausulaIn(database.connection(), 2);
    resize(1000, 560);
}

void TF_eDocContingenciaEPEC::FormShow() { abreNotas(); }

void TF_eDocContingenciaEPEC::B_GravaClick() { processarNotasEPEC(false); }

// Closing first forces a new read. Ticks the user changed are lost, since SEL is computed again
// from each note's situation, and the open fires Q_NotaAfterOpen, which refreshes the counters.
void TF_eDocContingenciaEPEC::abreNotas()
{
    Q_Nota->close();
    Q_Nota->open();
}

void TF_eDocContingenciaEPEC::Q_NotaAfterOpen()
{
    // The totals are window counts repeated on each row, so the current row is enough whichever it
    // is. An empty result has no row to read from, hence the 0.
    const auto total = [this](const char* campo) {
        return Q_Nota->isEmpty() ? 0 : Q_Nota->field(QString::fromLatin1(campo)).asInteger();
    };
    // qtdEnvio is not reset here, so the reopening at the end of a transmission still shows how
    // many notes were sent.
    lblTransmQTD->setText(console::TextoEnviados(qtdEnvio, total("QTD_TOTAL")));
    lblAutorizadosQTD->setText(QString::number(total("QTD_AUTORIZADOS")));
    lblErrosQTD->setText(QString::number(total("QTD_ERROS")));
}

void TF_eDocContingenciaEPEC::Q_NotaAfterScroll()
{
    // Outside a transmission the user's own scrolling must not advance the counter of sent notes,
    // and an empty result has no QTD_TOTAL to read.
    if (!vEnviandoSefaz || Q_Nota->isEmpty()) return;
    const int total = Q_Nota->field(QStringLiteral("QTD_TOTAL")).asInteger();
    qtdEnvio = console::ProximoEnvio(qtdEnvio, total);
    lblTransmQTD->setText(console::TextoEnviados(qtdEnvio, total));
}

// Modes 0 and 1 are passed on as the very value written to SEL; only 2 takes the inverting path.
// With TodasAsLinhas the marking covers the whole result and not just the current row.
void TF_eDocContingenciaEPEC::marcarNotasEPEC(int modo)
{
    if (!Q_Nota->active()) Q_Nota->open();
    if (modo == 2) frame::InverteSelecao(*Q_Nota, QStringLiteral("SEL"), frame::PercursoMarcas::TodasAsLinhas);
    else frame::MarcaSelecao(*Q_Nota, QStringLiteral("SEL"), 0, modo, frame::PercursoMarcas::TodasAsLinhas);
}

void TF_eDocContingenciaEPEC::habilitarEdicaoEPEC(bool habilita)
{
    // The grid is locked together with the two transmit buttons so that the ticks cannot change,
    // nor a second transmission start, while one is running.
    DBGNotas->setReadOnly(!habilita);
    B_Grava->setEnabled(habilita);
    b_Resolver->setEnabled(habilita);
}

void TF_eDocContingenciaEPEC::exibirLogEPEC(const QString& texto, const QColor& cor)
{
    QTextCharFormat formato;
    formato.setForeground(cor);
    // Black marks ordinary text and keeps normal weight; another colour, such as the red of the
    // waiting message, also turns the line bold.
    formato.setFontWeight(cor == console::kPreto ? QFont::Normal : QFont::Bold);
    // A cursor of its own over the document appends at the end wherever the user's caret or
    // selection is.
    QTextCursor cursor(RichProgresso->document());
    cursor.movePosition(QTextCursor::End);
    // The new paragraph is opened before the text and only when something is already there, so the
    // first message does not leave a blank line above it.
    if (!RichProgresso->document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(texto, formato);
}

// Replaces the whole content, including the waiting message, with the console's log. It is taken
// as HTML so colours and weights survive. Lines meant to follow that log must be added after this
// call.
void TF_eDocContingenciaEPEC::copiarLogGerenciador()
{
    RichProgresso->clear();
    RichProgresso->setCurrentCharFormat(janela_.MemoProgresso->currentCharFormat());
    RichProgresso->setHtml(janela_.MemoProgresso->toHtml());
    RichProgresso->setFocus();
}

void TF_eDocContingenciaEPEC::regerarNFeEPEC(double id_nota_fiscal)
{
    auto& database = frame::DataModule_Library->Data_Base;
    try {
        // The setting and the block that reads it have to run inside the same unit: set_config's
        // third argument, true, makes the value last only until the current transaction ends.
        platform::replicated(database, [&] {
            auto& banco = database.connection();
            // A DO block takes no parameters, so the id reaches it through this setting. Format
            // 'f' with 0 decimals writes all the digits: 12345678 stays "12345678", while the
            // default format would give "1.23457e+07", which the block would read as note
            // 12345700.
            banco.exec(QStringLiteral("SELECT set_config('tulva.epec_nota', :id, true)"),
                       {{QStringLiteral("id"), QString::number(id_nota_fiscal, 'f', 0)}});
            banco.execute(QString::fromUtf8(kSqlRegera));
        });
    } catch (const platform::DatabaseError& e) {
        // The database's message as a plain error, which ends the transmission.
        throw platform::Error(e.message());
    }
}

// Runs in a fixed order: lock the dialog, read the ticks, validate them, regenerate if asked,
// store the ids, call the console's resolve, then copy the log and reread the list. The two early
// returns happen before any note is touched.
void TF_eDocContingenciaEPEC::processarNotasEPEC(bool resolver)
{
    habilitarEdicaoEPEC(false);
    vEnviandoSefaz = true;
    // Whatever happens, the dialog returns to its idle state.
    struct Ocioso {
        TF_eDocContingenciaEPEC& d;
        // Runs on the early returns, on the normal end and when an exception leaves the function,
        // so the grid and buttons are not left locked after a failed regeneration.
        ~Ocioso()
        {
            d.habilitarEdicaoEPEC(true);
            d.vEnviandoSefaz = false;
            d.RichProgresso->setFocus();
        }
    } ocioso{*this};

    if (!Q_Nota->active()) Q_Nota->open();
    Q_Nota->first();
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    // These keys are emptied before the ticks are validated, so a refused or empty selection does
    // not leave the ids of a previous run under them.
    frame::LimpaClausulaIn(banco, 1);
    frame::LimpaClausulaIn(banco, 10);
    QList<console::NotaEPEC> notas;
    const platform::Field& sel = Q_Nota->field(QStringLiteral("SEL"));
    const platform::Field& id = Q_Nota->field(QStringLiteral("ID_NOTA_FISCAL"));
    const platform::Field& empresa = Q_Nota->field(QStringLiteral("CODIGO_EMPRESA"));
    const platform::Field& numero = Q_Nota->field(QStringLiteral("NUMERO_DOCUMENTO"));
    for (int linha = 0; linha < Q_Nota->recordCount(); ++linha) {
        // A null mark counts as not ticked; only the value 1 selects the note.
        const QVariant marca = Q_Nota->valueAt(linha, sel);
        notas << console::NotaEPEC{Q_Nota->valueAt(linha, id).toDouble(), !marca.isNull() && marca.toInt() == 1,
                                   Q_Nota->valueAt(linha, empresa).toDouble(), Q_Nota->valueAt(linha, numero).toString()};
    }
    // All the rows go in, ticked or not, each with its company, and the rule returns either a
    // refusal text or the ids to send. The refusal is tested first because it has its own message.
    const console::SelecaoEPEC selecao = console::NotasATransmitir(notas, janela_.empresaConfigurada());
    if (selecao.recusa) {
        platform::Messages::advertencia(*selecao.recusa);
        return;
    }
    if (selecao.ids.isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
        return;
    }
    QVariantList ids;
    for (double n : selecao.ids) {
        // An error here ends the routine before the ids are stored and before anything is
        // transmitted. With three notes and a failure on the second, the third is not regenerated
        // and none of the three is sent.
        if (resolver) regerarNFeEPEC(n);
        ids << n;
    }
    frame::GravaClausulaInNumeros(banco, 1, ids);
    // Key 2 keeps these notes in the dialog's list after the send. A note that becomes A no longer
    // meets the P or R condition and would otherwise vanish from the list, and from the count of
    // authorised ones, at the next read.
    frame::GravaClausulaInNumeros(banco, 2, ids);

    // Reset only now because the flag is already on when Q_Nota->first() runs above, and a scroll
    // at that point may have advanced the counter.
    qtdEnvio = 0;
    RichProgresso->clear();
    exibirLogEPEC(QStringLiteral("Aguarde o processamento em vermelho"), console::kVermelho);
    RichProgresso->setFocus();
    envio_.resolverSelecaoNFe();
    // The notes reached the server one by one: the counter at the notes sent, never past the total.
    const int total = Q_Nota->isEmpty() ? 0 : Q_Nota->field(QStringLiteral("QTD_TOTAL")).asInteger();
    // One step for each id sent: three ids in a list of ten bring the counter to 3. The total
    // comes from the rows read before the send, as the list is reopened only further down.
    for (int i = 0; i < ids.size(); ++i) qtdEnvio = console::ProximoEnvio(qtdEnvio, total);
    copiarLogGerenciador();
    exibirLogEPEC(QStringLiteral("Processo Concluído"), console::kPreto);
    // The flag goes off before the reopening; otherwise a scroll fired by the new read would count
    // as one more note sent.
    vEnviandoSefaz = false;
    abreNotas();
}

} // namespace tulva::fiscal_docs::nfe
