/*
 * Runs the cancellation dialog over the notes selected in the console, editing the console's own
 * query rather than a copy. FormShow resets the rows and counts the notes with reader items; from
 * then on Paineis decides what is visible each time the reason changes. Receptions and destination
 * orders are checked against the database as they are entered, in a box for one note or in the
 * grid for several. Transfers of shipped goods take effect while the dialog is open, so the dialog
 * remembers them and undoes them on closing unless "&OK" has confirmed. The result is left in
 * dados_ for the caller to read after the dialog ends.
 */
#include "fiscal_docs/dialogs/TF_eDocCancelamento.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"
#include "receivables/devolucoes/TF_ExportacaoProdutosExpedidos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace tulva::fiscal_docs::dialogs {

namespace {

// A closed reception of returned goods of the current note, with items (the number bound apart
// for the check; the search lists them all).
const char* const kSqlRecepcoes = R"(
    SELECT rp.id_recepcao_produto AS "Nº Recepção Física", rp.data_recepcao AS "Data Recepção"
      FROM tulva_ven.recepcao_produto rp
     WHERE rp.tipo_recepcao = 'N' AND rp.data_encerramento IS NOT NULL
       AND rp.codigo_empresa = :empresa
       AND rp.sequencial_nota_saida = :sequencial_nota
       AND EXISTS (SELECT 1 FROM tulva_mat.nota_saida ns JOIN tulva_ven.item_pedido ip ON ip.sequencial_pedido = ns.sequencial_pedido
                    WHERE ns.sequencial_nota_saida = rp.sequencial_nota_saida AND ip.modo_embarque = 'L')
       AND EXISTS (SELECT 1 FROM tulva_ven.item_recepcao_produto irp WHERE irp.id_recepcao_produto = rp.id_recepcao_produto))";
// Kept apart from the query because ValidarRecepcaoFisica appends one more AND condition to that
// text, which could not follow an ORDER BY.
const char* const kOrdemRecepcoes = " ORDER BY rp.id_recepcao_produto DESC";

// Being an aggregate without GROUP BY, this returns one row even when no order matches: total is 0
// and coalesce turns the missing shipped flag into 0. The last three counts depend on :pedido
// alone, so they are filled even when the order is not approved or has no romaneio.
const char* const kSqlFiguras = R"(
    SELECT count(*) AS total, coalesce(max(r.expedido), 0) AS expedido,
           (SELECT count(*) FROM tulva_ven.pedido o
              JOIN tulva_ven.item_pedido ip ON ip.sequencial_pedido = o.sequencial_pedido
             WHERE o.sequencial_romaneio = max(p.sequencial_romaneio) AND o.sequencial_pedido <> :pedido
               AND EXISTS (SELECT 1 FROM tulva_ven.item_pedido_lote l WHERE l.sequencial_item_pedido = ip.sequencial_item_pedido))
             AS expedido_pedido,
           (SELECT count(*) FROM tulva_ven.item_pedido ip
             WHERE ip.sequencial_pedido = :pedido
               AND EXISTS (SELECT 1 FROM tulva_ven.item_pedido_lote l WHERE l.sequencial_item_pedido = ip.sequencial_item_pedido))
             AS expedido_pedido_atual,
           (SELECT count(*) FROM tulva_ven.item_pedido ip
             WHERE ip.sequencial_pedido = :pedido
               AND EXISTS (SELECT 1 FROM tulva_ven.grupo_produto g
                            WHERE g.sequencial_produto = ip.sequencial_produto OR g.produto_substituido = ip.sequencial_produto))
             AS similar,
           (SELECT count(*) FROM tulva_ven.item_pedido ip JOIN tulva_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
             WHERE ip.sequencial_pedido = :pedido
               AND (pr.romaneio_composicao = 1 OR tulva_mat.composicao_virtual(pr.codigo_material) = 1)) AS composicao
      FROM tulva_ven.pedido p
      JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
     WHERE p.situacao = 'A' AND p.sequencial_romaneio IS NOT NULL AND p.sequencial_pedido = :pedido
       AND p.codigo_empresa = :empresa)";

// Lists approved orders of the company that have a romaneio and no item with a lot row yet,
// highest order number first.
const char* const kSqlPedidosDestino = R"(
    SELECT p.sequencial_pedido AS "Nº Pedido Destino", p.codigo_cliente AS "Cliente", e.fantasia AS "Nome Fantasia",
           p.data_emissao AS "Data Emissao"
      FROM tulva_ven.pedido p
      LEFT JOIN tulva_ven.entidade e ON e.id_entidade = p.codigo_cliente
     WHERE p.situacao = 'A' AND p.sequencial_romaneio IS NOT NULL AND p.codigo_empresa = :empresa
       AND NOT EXISTS (SELECT 1 FROM tulva_ven.item_pedido ip JOIN tulva_ven.item_pedido_lote l
                         ON l.sequencial_item_pedido = ip.sequencial_item_pedido
                        WHERE ip.sequencial_pedido = p.sequencial_pedido)
     ORDER BY p.sequencial_pedido DESC)";

// These are columns of the console's selected-notes query; the dialog writes its entries into them
// row by row, with 0 standing for no entry.
const QString kRecepcao = QStringLiteral("ID_RECEPCAO_PRODUTO");
const QString kDestino = QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO");
const QString kFinalizada = QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO");

platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

// Null reads as 0, so callers need a single test for a missing number.
double Numero(const platform::Dataset& d, const QString& campo)
{
    const platform::Field& f = d.field(campo);
    return f.isNull() ? 0 : f.asFloat();
}

} // namespace

// The console is held by reference and must outlive the dialog. It also becomes the parent when
// none is given.
TF_eDocCancelamento::TF_eDocCancelamento(console::TF_eDoc& console, QWidget* parent)
    : TF_Single_Form5(parent ? parent : &console), console_(console)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_eDocCancelamento"));
    setWindowTitle(QStringLiteral("Cancelamento"));
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    B_OK = AdicionaBotao(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Confirma os dados"), B_Sair);
    B_Sair->setToolTip(QStringLiteral("Fecha a tela"));
    // The grid shows the console's query itself, so edits, cursor moves and the filter made here
    // act on the console's data.
    DS_Notas = ui.source(QStringLiteral("DS_Notas"), console_.Q_NFeSelecionada);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    MemoJustificativaCancelamento = corpo.make<QPlainTextEdit>(QStringLiteral("MemoJustificativaCancelamento"), QStringLiteral("Justificativa"));
    MemoJustificativaCancelamento->setMaximumHeight(90);
    platform::Area motivo = corpo.group(QStringLiteral("pnlMotivo"), QStringLiteral("Motivo"), Arrange::Row);
    pnlMotivo = motivo.as<QGroupBox>();
    rdbDesistenciaVenda = motivo.radio(QStringLiteral("rdbDesistenciaVenda"), QStringLiteral("Desistência da Venda"));
    rdbNovoFaturamento = motivo.radio(QStringLiteral("rdbNovoFaturamento"), QStringLiteral("Novo Faturamento"));
    rdbDesistenciaVenda->setChecked(true);
    motivo.stretch();

    platform::Area linha = corpo.nested(Arrange::Row);
    platform::Area recepcao = linha.panel(QStringLiteral("pnlRecepcao"), Arrange::Row);
    pnlRecepcao = recepcao.widget();
    edtRecepcaoFisica = recepcao.lineEdit(QStringLiteral("edtRecepcaoFisica"), QStringLiteral("Recepção Física"));
    btnPesquisaRecepcao = recepcao.button(QStringLiteral("btnPesquisaRecepcao"), QStringLiteral("..."));
    platform::Area destino = linha.panel(QStringLiteral("pnlDestino"), Arrange::Row);
    pnlDestino = destino.widget();
    edtPedidoDestino = destino.lineEdit(QStringLiteral("edtPedidoDestino"), QStringLiteral("Pedido Destino"));
    btnPesquisaPedido = destino.button(QStringLiteral("btnPesquisaPedido"), QStringLiteral("..."));
    btnTransferirExpedicao = destino.button(QStringLiteral("btnTransferirExpedicao"), QStringLiteral("Transferir Expedição"), {},
                                            QStringLiteral("Transferir Expedição do Pedido Origem para o Pedido Destino"));
    platform::Area transferencia = linha.panel(QStringLiteral("pnlTransferencia"), Arrange::Row);
    pnlTransferencia = transferencia.widget();
    chkTransferencia = transferencia.check(QStringLiteral("chkTransferencia"), QStringLiteral("Realizou Transferência dos Produtos Expedidos"));
    // The check mark reports the outcome of a transfer and is set by code alone. Blocking mouse
    // and focus stops the user from ticking it without greying it out.
    chkTransferencia->setAttribute(Qt::WA_TransparentForMouseEvents);
    chkTransferencia->setFocusPolicy(Qt::NoFocus);
    linha.stretch();

    platform::Area varios = corpo.group(QStringLiteral("pnlVariosDocumentos"), QStringLiteral(" Documentos com Leitor "), Arrange::Column, grow());
    pnlVariosDocumentos = varios.as<QGroupBox>();
    DBGridDocumentos = varios.grid(QStringLiteral("DBGridDocumentos"), DS_Notas, {}, grow());
    DBGridDocumentos->setFitColumnsToWidth(true);
    // The grid and both boxes send their keys through eventFilter, which gives Enter and F3 their
    // meaning here.
    DBGridDocumentos->installEventFilter(this);
    for (QLineEdit* e : {edtRecepcaoFisica, edtPedidoDestino}) e->installEventFilter(this);

    ui.on(B_OK, [this] { B_OKClick(); });
    ui.on(rdbDesistenciaVenda, [this] { rdbDesistenciaVendaClick(); });
    ui.on(rdbNovoFaturamento, [this] { rdbNovoFaturamentoClick(); });
    ui.on(btnPesquisaRecepcao, [this] { pesquisaRecepcao(); });
    ui.on(btnPesquisaPedido, [this] { pesquisaPedidoDestino(); });
    ui.on(btnTransferirExpedicao, [this] { btnTransferirExpedicaoClick(); });
    // editingFinished comes on Enter and on loss of focus, so the two exit handlers may run more
    // than once for the same text and must tolerate that.
    ui.on(edtRecepcaoFisica, &QLineEdit::editingFinished, [this] { edtRecepcaoFisicaExit(); });
    ui.on(edtPedidoDestino, &QLineEdit::editingFinished, [this] { edtPedidoDestinoExit(); });
    setMinimumWidth(620);
    resize(680, 440);
}

TF_eDocCancelamento::~TF_eDocCancelamento()
{
    // Covers every way the dialog can end, so the console does not keep showing just the notes
    // with reader items.
    if (console_.Q_NFeSelecionada) console_.Q_NFeSelecionada->setFiltered(false);
}

void TF_eDocCancelamento::validaReimpressao(const QString&) {}

platform::Query& TF_eDocCancelamento::notas() const { return *console_.Q_NFeSelecionada; }
bool TF_eDocCancelamento::notasAbertas() const { return console_.Q_NFeSelecionada && console_.Q_NFeSelecionada->active(); }

// Taken from the current row, so the cursor must stand on a note. A closed or empty query gives 0.
double TF_eDocCancelamento::empresa() const
{
    return notasAbertas() && !notas().isEmpty() ? Numero(notas(), QStringLiteral("CODIGO_EMPRESA")) : 0;
}
double TF_eDocCancelamento::pedidoDaNota() const
{
    return notasAbertas() && !notas().isEmpty() ? Numero(notas(), QStringLiteral("SEQUENCIAL_PEDIDO")) : 0;
}

SituacaoCancelamento TF_eDocCancelamento::situacao() const
{
    SituacaoCancelamento s;
    s.notaFaturamento = vNotaFaturamento;
    s.selecaoAberta = notasAbertas();
    s.qtdComLeitor = vQtdNfeSelecComLeitor;
    s.exigeRecepcao = vExigeRecepcaoFisicaDesistencia;
    s.recepcaoAutomatica = vRecepcaoAutomatica;
    // Anything other than "Novo Faturamento" counts as giving up the sale, the same reading
    // tomaValores uses.
    s.desistencia = !rdbNovoFaturamento->isChecked();
    return s;
}

// Rebuilds the dialog's state in a fixed order: count the notes, read the company's parameters,
// look at the console's tab, then decide the panels. Paineis reads all of these through
// situacao(), so calling it earlier would use values from before the show.
void TF_eDocCancelamento::FormShow()
{
    oldPedido = newPedido = 0;
    edtRecepcaoFisica->clear();
    edtPedidoDestino->clear();
    chkTransferencia->setChecked(false);
    vConfirma = false;
    vExistePedidoItensLeitor = false;
    vQtdNfeSelecComLeitor = 0;
    if (notasAbertas()) {
        platform::Query& q = notas();
        // The count must cover the whole selection, so a filter left on the query is removed
        // first. With notes holding 2, 0 and 5 reader items the count becomes 2, and the filter
        // set further down leaves those two rows.
        q.setFiltered(false);
        for (q.first(); !q.eof(); q.next()) {
            if (Numero(q, QStringLiteral("QTD_ITENS_LEITOR")) > 0) {
                vExistePedidoItensLeitor = true;
                ++vQtdNfeSelecComLeitor;
            }
            // The rows belong to the console and may carry entries from an earlier showing, so
            // reception, destination and finished flag start again at 0.
            q.edit();
            q.field(kRecepcao).setValue(0);
            q.field(kDestino).setValue(0);
            q.field(kFinalizada).setValue(0);
            q.post();
        }
        // empresa() reads the current row, so the parameters below are those of the first note's
        // company.
        q.first();
        const platform::Result p = banco().exec(QStringLiteral(R"(
            SELECT coalesce(exige_recepcao_cancelamento, 0), coalesce(realiza_recepcao_auto, 0)
              FROM tulva_ven.parametros WHERE codigo_empresa = :empresa)"),
                                                {{QStringLiteral("empresa"), empresa()}});
        // A company without a parameter row gets false for both settings.
        vExigeRecepcaoFisicaDesistencia = p.rowCount() && p.value(0, 0).toInt() == 1;
        vRecepcaoAutomatica = p.rowCount() && p.value(0, 1).toInt() == 1;
    }
    vNotaFaturamento = console_.PageControl->isTabVisible(console_.PageControl->indexOf(console_.TabSheetRomaneio));
    vVariosDocumentosComLeitor = Paineis(situacao()).variosDocumentosComLeitor;
    if (notasAbertas()) {
        // Set after the counting loop, which needs every note. From here the cursor moves among
        // notes with at least one reader item.
        notas().setFilter(QStringLiteral("QTD_ITENS_LEITOR >= 1"));
        notas().setFiltered(true);
        notas().first();
    }
    aplicaPaineis();
}

// Recomputes everything from the current state instead of changing single controls, so it can be
// called again after any change of reason.
void TF_eDocCancelamento::aplicaPaineis()
{
    const PaineisCancelamento p = Paineis(situacao());
    pnlMotivo->setVisible(p.motivo);
    pnlRecepcao->setVisible(p.recepcao);
    edtRecepcaoFisica->setEnabled(p.recepcaoHabilitada);
    btnPesquisaRecepcao->setEnabled(p.recepcaoHabilitada);
    pnlDestino->setVisible(p.destino);
    edtPedidoDestino->setEnabled(p.destinoHabilitado);
    btnPesquisaPedido->setEnabled(p.destinoHabilitado);
    btnTransferirExpedicao->setVisible(p.botaoTransferir);
    pnlTransferencia->setVisible(p.botaoTransferir);
    pnlVariosDocumentos->setVisible(p.varios);
    colunas(p);
}

// The whole column set is replaced on each call, since visibility, editing and buttons depend on
// the reason.
void TF_eDocCancelamento::colunas(const PaineisCancelamento& p)
{
    using platform::GridColumn;
    GridColumn documento{QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("Documento"), 90};
    documento.readOnly = true;
    GridColumn recepcao{kRecepcao, QStringLiteral("Recepção Física"), 110};
    recepcao.visible = p.colunaRecepcao;
    recepcao.readOnly = !p.colunaRecepcaoEditavel;
    // A read-only reception column gets no search button, otherwise the search could still write
    // into it.
    if (p.colunaRecepcaoEditavel) recepcao.onButton = [this] { pesquisaRecepcao(); };
    GridColumn destino{kDestino, QStringLiteral("Pedido Destino"), 110};
    destino.visible = p.colunaDestino;
    destino.onButton = [this] { pesquisaPedidoDestino(); };
    GridColumn transferida{kFinalizada, QStringLiteral("Transferência Expedição"), 140};
    transferida.visible = p.colunasTransferencia;
    transferida.readOnly = true;
    transferida.check = true;
    GridColumn botao{QStringLiteral("BOTAO_TRANFERENCIA_PEDIDO"), QStringLiteral("Transferir"), 80};
    botao.visible = p.colunasTransferencia;
    botao.readOnly = true;
    botao.onButton = [this] { transferirLinha(); };
    DBGridDocumentos->setColumns({documento, recepcao, destino, transferida, botao});
}

void TF_eDocCancelamento::rdbDesistenciaVendaClick()
{
    // The radio button has already changed when this runs. If a transfer cannot be undone, the
    // reason goes back to "Novo Faturamento", because the moved goods still belong to it, and the
    // abort ends the click there.
    if (!desfazerTransferencias()) {
        rdbNovoFaturamento->setChecked(true);
        aplicaPaineis();
        platform::abortSilently();
    }
    // The single-note view's destination and transfer go with the reason.
    if (vQtdNfeSelecComLeitor == 1) {
        edtPedidoDestino->clear();
        chkTransferencia->setChecked(false);
    }
    aplicaPaineis();
}

void TF_eDocCancelamento::rdbNovoFaturamentoClick()
{
    // A reception belongs to the other reason, so the single box is emptied. With several notes
    // the values stay in their rows.
    if (vQtdNfeSelecComLeitor == 1) edtRecepcaoFisica->clear();
    aplicaPaineis();
}

// Reads the controls so that at most one of the two numbers is filled. With "Novo Faturamento"
// chosen, a reception of 120 and a destination of 4501 give vRecepcaoFisica 0 and vPedidoDestino
// 4501.
void TF_eDocCancelamento::tomaValores()
{
    const bool d = !rdbNovoFaturamento->isChecked();
    vMotivoCancelamento = d ? QStringLiteral("D") : QStringLiteral("N");
    vRecepcaoFisica = d ? NumeroDaCaixa(edtRecepcaoFisica->text()) : 0;
    vPedidoDestino = d ? 0 : NumeroDaCaixa(edtPedidoDestino->text());
}

// Takes the number from the box for one note or from the current row for several, and refuses it
// when the search query would not list it for this note. Refusal shows a warning and aborts, which
// also stops the calling handler.
void TF_eDocCancelamento::ValidarRecepcaoFisica()
{
    if (!notasAbertas() || notas().isEmpty()) return;
    const bool varios = pnlVariosDocumentos->isVisible() || vQtdNfeSelecComLeitor > 1;
    double numero = 0;
    if (!varios && !edtRecepcaoFisica->text().trimmed().isEmpty()) numero = NumeroDaCaixa(edtRecepcaoFisica->text());
    else if (varios) numero = Numero(notas(), kRecepcao);
    // An empty box, a text that is no number and a typed 0 all pass here without a query.
    if (numero == 0) return;
    // Wraps the search's own text, so what can be typed and what can be picked follow one rule.
    const platform::Result r = banco().exec(QStringLiteral("SELECT count(*) FROM (") + QString::fromUtf8(kSqlRecepcoes)
                                                + QStringLiteral(" AND rp.id_recepcao_produto = :numero) x"),
                                            {{QStringLiteral("empresa"), empresa()},
                                             {QStringLiteral("sequencial_nota"), Numero(notas(), QStringLiteral("SEQUENCIAL_NOTA"))},
                                             {QStringLiteral("numero"), numero}});
    if (r.value(0, 0).toInt() > 0) return;
    platform::Messages::advertencia(MensagemRecepcaoNaoEncerrada(varios, notas().field(QStringLiteral("NUMERO_DOCUMENTO")).asString()));
    platform::abortSilently();
}

// Reads row 0 without testing the row count because the aggregate query returns exactly one row.
FigurasPedido TF_eDocCancelamento::figuras(double pedido) const
{
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlFiguras),
                                            {{QStringLiteral("pedido"), pedido}, {QStringLiteral("empresa"), empresa()}});
    FigurasPedido f;
    f.total = r.value(0, 0).toInt();
    f.expedido = r.value(0, 1).toInt();
    f.expedidoPedido = r.value(0, 2).toInt();
    f.expedidoPedidoAtual = r.value(0, 3).toInt();
    f.similar = r.value(0, 4).toInt() > 0;
    f.composicao = r.value(0, 5).toInt() > 0;
    return f;
}

// Checks the destination in the box, or the one in the current row when daGrade is true or several
// notes have reader items. A refusal ends in an abort, so code after a call to this method runs
// only for an accepted or absent destination.
void TF_eDocCancelamento::ValidaPedidoDestino(bool daGrade)
{
    if (!notasAbertas() || notas().isEmpty()) return;
    const bool varios = daGrade || vQtdNfeSelecComLeitor > 1;
    double n = 0;
    if (!varios && !edtPedidoDestino->text().trimmed().isEmpty()) n = NumeroDaCaixa(edtPedidoDestino->text());
    else if (varios) n = Numero(notas(), kDestino);
    if (n == 0) return;
    // A destination whose transfer is marked complete is not checked again. The mark must
    // therefore be cleared whenever the destination changes, or the new order would slip past this
    // check.
    if (rdbNovoFaturamento->isChecked() && (varios ? Numero(notas(), kFinalizada) > 0 : chkTransferencia->isChecked())) return;
    // The namespace is spelled out because this member has the same name as the free function and
    // hides it.
    const auto recusa = dialogs::ValidaPedidoDestino(figuras(n));
    if (!recusa) return;
    platform::Messages::advertencia(recusa->mensagem);
    if (recusa->limpaDestino) {
        // The box is emptied only while it is in use. Its transfer mark goes with it, since the
        // mark spoke of the destination just removed.
        if (!varios && edtPedidoDestino->isVisibleTo(this) && edtPedidoDestino->isEnabled() && !edtPedidoDestino->text().isEmpty()) {
            edtPedidoDestino->clear();
            chkTransferencia->setChecked(false);
        } else if (varios) {
            notas().edit();
            notas().field(kDestino).setValue(0);
            notas().post();
        }
    }
    platform::abortSilently();
}

bool TF_eDocCancelamento::validaPedido(double origem, double destino, double anterior)
{
    // The figures are queried only for a changed destination; an unchanged one passes 0 and saves
    // the query.
    const auto recusa = ValidaPedido(origem, destino, anterior, destino != anterior ? figuras(destino).expedidoPedidoAtual : 0);
    if (!recusa) return true;
    platform::Messages::advertencia(*recusa);
    return false;
}

void TF_eDocCancelamento::edtRecepcaoFisicaExit()
{
    // Focus changes during closing can fire this handler, and a warning then would get in the way
    // of the close. The reception matters only when the sale is given up.
    if (fechando_ || !rdbDesistenciaVenda->isChecked()) return;
    ValidarRecepcaoFisica();
}

void TF_eDocCancelamento::edtPedidoDestinoExit()
{
    if (fechando_) return;
    // An abort in here leaves oldPedido untouched, so the next exit still knows which order to
    // undo.
    ValidaPedidoDestino(false);
    newPedido = NumeroDaCaixa(edtPedidoDestino->text());
    // A refused number falls back to the earlier one, which makes the comparison below equal and
    // leaves the earlier transfer alone.
    if (newPedido > 0 && !validaPedido(pedidoDaNota(), newPedido, oldPedido)) newPedido = oldPedido;
    // Changing 4501 to 4510, or emptying the box, first undoes the move to 4501. If that undo is
    // refused, newPedido returns to 4501 and the box is rewritten to match.
    if (oldPedido > 0 && oldPedido != newPedido) {
        if (desfaz(pedidoDaNota(), oldPedido)) {
            chkTransferencia->setChecked(false);
            // Forgetting the order here keeps desfazerTransferencias from undoing it a second time
            // on closing.
            if (pedidoTransferido_ == oldPedido) pedidoTransferido_ = 0;
        } else {
            newPedido = oldPedido;
        }
    }
    if (newPedido != NumeroDaCaixa(edtPedidoDestino->text()))
        edtPedidoDestino->setText(newPedido > 0 ? QString::number(qint64(newPedido)) : QString());
    oldPedido = newPedido;
}

// True means the form reported the transfer as finished. False may still leave part of the goods
// moved, so callers note the destination before calling.
bool TF_eDocCancelamento::transfere(double origem, double destino)
{
    receivables::devolucoes::TF_ExportacaoProdutosExpedidos form(this);
    form.SetarPedidoOrigemDestino(origem, destino);
    return form.vFinalizadaTransferencia;
}

bool TF_eDocCancelamento::desfaz(double origem, double destino)
{
    receivables::devolucoes::TF_ExportacaoProdutosExpedidos form(this);
    return form.DesfazerTransferenciaPedidoOrigemDestino(origem, destino);
}

void TF_eDocCancelamento::btnTransferirExpedicaoClick()
{
    tomaValores();
    // tomaValores gives 0 unless "Novo Faturamento" is chosen, so this also stops the transfer
    // under the other reason.
    if (vPedidoDestino < 1 || !notasAbertas()) return;
    // An earlier transfer to another order goes back first.
    if (pedidoTransferido_ > 0 && pedidoTransferido_ != vPedidoDestino && !desfazerTransferencias()) return;
    // Noted before the transfer runs, so a partial one, or one that ends in an exception, is still
    // undone on closing.
    pedidoTransferido_ = vPedidoDestino;
    chkTransferencia->setChecked(transfere(pedidoDaNota(), vPedidoDestino));
    // Lets edtPedidoDestinoExit see the transferred order as the earlier one and undo it if the
    // box is changed.
    oldPedido = vPedidoDestino;
    if (chkTransferencia->isChecked()) platform::Messages::informacao(QStringLiteral("Transferência Concluída"));
    else
        platform::Messages::advertencia(QStringLiteral(
            "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o "
            "Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\""));
}

void TF_eDocCancelamento::transferirLinha()
{
    if (!notasAbertas() || notas().isEmpty()) return;
    vPedidoDestino = rdbNovoFaturamento->isChecked() ? Numero(notas(), kDestino) : 0;
    if (vPedidoDestino <= 0) return;
    // The row is remembered by its origin order before the move, so an incomplete transfer is
    // undone too. desfazerTransferencias looks rows up by this same key.
    linhasTransferidas_.insert(pedidoDaNota());
    const bool completa = transfere(pedidoDaNota(), vPedidoDestino);
    if (completa) platform::Messages::informacao(QStringLiteral("Transferência Concluída"));
    notas().edit();
    notas().field(kFinalizada).setValue(completa ? 1 : 0);
    notas().post();
}

// Enter confirms the cell of the current reason: reception when the sale is given up, destination
// for a new invoicing. In any other column it does nothing. The row is posted, checked and, if
// accepted, left for the next one.
void TF_eDocCancelamento::enterNaGrade()
{
    if (!notasAbertas() || notas().isEmpty()) return;
    const platform::Field* coluna = DBGridDocumentos->selectedField();
    const bool d = rdbDesistenciaVenda->isChecked();
    const QString campo = d ? kRecepcao : kDestino;
    if (!coluna || coluna->name().compare(campo, Qt::CaseInsensitive) != 0) return;
    if (notas().state() != platform::DatasetState::Browse) {
        // The earlier destination's transfer is undone before the new one is checked.
        if (!d) {
            // The earlier and the new destination are both read while the edit is pending, ahead
            // of the post that settles the row.
            const double anterior = notas().field(kDestino).oldValue().isNull() ? 0 : notas().field(kDestino).oldValue().toDouble();
            const double novo = Numero(notas(), kDestino);
            notas().post();
            if (anterior > 0 && anterior != novo && !vConfirma && vNotaFaturamento && pedidoDaNota() > 0) {
                if (desfaz(pedidoDaNota(), anterior)) {
                    notas().edit();
                    // With the flag left at 1, ValidaPedidoDestino would skip the new destination.
                    // Going from 300 to 310 undoes 300, clears the flag and then checks 310.
                    notas().field(kFinalizada).setValue(0);
                    notas().post();
                } else {
                    notas().edit();
                    // A refused undo means the goods are still in the earlier order, so the row
                    // must go on naming it.
                    notas().field(kDestino).setValue(anterior);
                    notas().post();
                }
            }
        } else {
            notas().post();
        }
    }
    if (d) ValidarRecepcaoFisica();
    else ValidaPedidoDestino(true);
    // Reached only when the check passed; a refusal aborts and keeps the cursor on the faulty row.
    notas().next();
}

void TF_eDocCancelamento::pesquisaRecepcao()
{
    if (!notasAbertas() || notas().isEmpty()) return;
    const bool varios = vQtdNfeSelecComLeitor > 1;
    if (!varios && !btnPesquisaRecepcao->isEnabled()) return;
    QVariant escolhido;
    frame::TF_PesquisaGlobal5 pesquisa(this);
    pesquisa.Open(QString::fromUtf8(kSqlRecepcoes) + QString::fromUtf8(kOrdemRecepcoes),
                  {{QStringLiteral("empresa"), empresa()}, {QStringLiteral("sequencial_nota"), Numero(notas(), QStringLiteral("SEQUENCIAL_NOTA"))}},
                  1, escolhido, {});
    // Without a choice the current entry stays as it is.
    if (!escolhido.isValid() || escolhido.isNull()) return;
    if (varios) {
        notas().edit();
        notas().field(kRecepcao).setValue(escolhido);
        notas().post();
        ValidarRecepcaoFisica();
    } else {
        edtRecepcaoFisica->setFocus();
        edtRecepcaoFisica->setText(escolhido.toString());
        // setText does not emit editingFinished, so the check is called directly.
        edtRecepcaoFisicaExit();
    }
}

void TF_eDocCancelamento::pesquisaPedidoDestino()
{
    if (!notasAbertas() || notas().isEmpty()) return;
    const bool varios = vQtdNfeSelecComLeitor > 1;
    if (!varios && !btnPesquisaPedido->isEnabled()) return;
    QVariant escolhido;
    frame::TF_PesquisaGlobal5 pesquisa(this);
    pesquisa.Open(QString::fromUtf8(kSqlPedidosDestino), {{QStringLiteral("empresa"), empresa()}}, 1, escolhido, {});
    if (!escolhido.isValid() || escolhido.isNull()) return;
    if (varios) {
        notas().edit();
        notas().field(kDestino).setValue(escolhido);
        // The row is deliberately still in edit: enterNaGrade needs the pending change to find the
        // earlier destination and undo its transfer before posting.
        enterNaGrade();
    } else {
        edtPedidoDestino->setFocus();
        edtPedidoDestino->setText(escolhido.toString());
        edtPedidoDestinoExit();
    }
}

// Returns true when nothing is left to undo, including after confirmation, when the transfers are
// meant to stay. False means at least one transfer remains, and both callers then hold back what
// they were doing.
bool TF_eDocCancelamento::desfazerTransferencias()
{
    if (!vNotaFaturamento || !notasAbertas() || vConfirma) return true;
    // What was moved is undone whatever the reason shows now: a click on "Desistência da Venda"
    // has already checked it when this runs.
    if (vQtdNfeSelecComLeitor <= 1) {
        // pedidoTransferido_ is used instead of the box, whose text may have changed since the
        // transfer.
        if (pedidoTransferido_ > 0) {
            if (!desfaz(pedidoDaNota(), pedidoTransferido_)) return false;
            pedidoTransferido_ = 0;
            chkTransferencia->setChecked(false);
        }
        return true;
    }
    platform::Query& q = notas();
    const platform::Bookmark marca = q.bookmark();
    bool ok = true;
    // The walk stops at the first refusal. Rows already undone have left linhasTransferidas_, so a
    // new attempt takes up only those still open.
    for (q.first(); ok && !q.eof(); q.next()) {
        const double destino = Numero(q, kDestino);
        const double origem = Numero(q, QStringLiteral("SEQUENCIAL_PEDIDO"));
        // Only the rows whose transfer ran here: a destination typed and never moved to holds
        // nothing of this note.
        if (destino <= 0 || !linhasTransferidas_.contains(origem)) continue;
        ok = desfaz(origem, destino);
        if (ok) linhasTransferidas_.remove(origem);
        if (ok) {
            q.edit();
            q.field(kFinalizada).setValue(0);
            q.post();
        }
    }
    // The loop moves the cursor the grid shares, so the user's row is restored when it still
    // exists.
    if (q.bookmarkValid(marca)) q.gotoBookmark(marca);
    return ok;
}

void TF_eDocCancelamento::B_OKClick()
{
    // A cell still being edited is posted first, so the checks below see what the user typed.
    if (notasAbertas() && notas().state() != platform::DatasetState::Browse) notas().post();
    EntradaConfirmacao e;
    e.justificativa = MemoJustificativaCancelamento->toPlainText();
    e.situacao = situacao();
    e.algumMotivo = rdbDesistenciaVenda->isChecked() || rdbNovoFaturamento->isChecked();
    e.recepcao = edtRecepcaoFisica->text();
    e.destino = edtPedidoDestino->text();
    e.transferenciaMarcada = chkTransferencia->isChecked();
    if (notasAbertas()) {
        platform::Query& q = notas();
        // Rows are read by index, which leaves the grid's cursor where it is.
        for (int linha = 0; linha < q.recordCount(); ++linha) {
            const auto valor = [&](const QString& campo) {
                const QVariant v = q.valueAt(linha, q.field(campo));
                return v.isNull() ? 0.0 : v.toDouble();
            };
            e.notas << NotaComLeitor{q.valueAt(linha, q.field(QStringLiteral("NUMERO_DOCUMENTO"))).toString(), valor(kRecepcao),
                                     valor(kDestino), valor(kFinalizada) == 1};
        }
    }
    if (const auto recusa = ValidaConfirmacao(e)) {
        if (recusa->erro) platform::Messages::erro(recusa->mensagem);
        else platform::Messages::advertencia(recusa->mensagem);
        if (recusa->foco == FocoRecusa::Recepcao) edtRecepcaoFisica->setFocus();
        if (recusa->foco == FocoRecusa::Destino) edtPedidoDestino->setFocus();
        // Ends the handler before vConfirma is set, so the dialog stays open and its transfers can
        // still be undone.
        platform::abortSilently();
    }
    if (notasAbertas()) notas().setFiltered(false);
    const platform::Result p = banco().exec(QStringLiteral("SELECT utiliza_nfe FROM tulva_ven.parametros WHERE codigo_empresa = :empresa"),
                                            {{QStringLiteral("empresa"), empresa()}});
    // A company with utiliza_nfe at 1 has imprime forced to 0; otherwise the value already in the
    // field is passed on.
    if (p.rowCount() && p.value(0, 0).toInt() == 1) imprime = 0;
    tomaValores();
    dados_ = {e.justificativa, vMotivoCancelamento, imprime, vRecepcaoFisica, vPedidoDestino, true};
    // Must be set before close(): closeEvent calls desfazerTransferencias, which would otherwise
    // undo the transfers just confirmed.
    vConfirma = true;
    close();
}

void TF_eDocCancelamento::B_SairClick()
{
    tomaValores();
    // The typed values are handed back as well, but with the last member false, which tells them
    // apart from a confirmed result. The transfers are undone by the close that follows.
    dados_ = {MemoJustificativaCancelamento->toPlainText(), vMotivoCancelamento, 0, vRecepcaoFisica, vPedidoDestino, false};
    if (notasAbertas()) notas().setFiltered(false);
    close();
}

void TF_eDocCancelamento::closeEvent(QCloseEvent* event)
{
    // The undo runs through the guard, as a handler does: a close comes through Qt's event
    // dispatch, which cannot carry an exception; a failure is shown and the dialog stays open
    // with what it moved, as a refused undo leaves it.
    fechando_ = true;
    // Starts false so that an exception caught by the guard counts as a failed undo and keeps the
    // dialog open.
    bool desfeito = false;
    platform::Guarded([&] { desfeito = desfazerTransferencias(); });
    fechando_ = false;
    if (!desfeito) {
        event->ignore();
        return;
    }
    TF_Single_Form5::closeEvent(event);
}

// The keys run their handlers through the guard, as a click does: a refused row (the silent abort
// after its message) or a failure ends in the handler, never inside Qt's key dispatch, which
// cannot carry an exception (its frames release nothing they hold on the way out).
bool TF_eDocCancelamento::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (watched == DBGridDocumentos && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            platform::Guarded([this] { enterNaGrade(); });
            // Enter is consumed even when enterNaGrade did nothing, so the grid does not act on it
            // as well.
            return true;
        }
        if (k->key() == Qt::Key_F3 && watched == edtRecepcaoFisica) {
            platform::Guarded([this] { pesquisaRecepcao(); });
            return true;
        }
        if (k->key() == Qt::Key_F3 && watched == edtPedidoDestino) {
            platform::Guarded([this] { pesquisaPedidoDestino(); });
            return true;
        }
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

// Runs the dialog modally and returns its result. dados() is read before the local dialog is
// destroyed, and its destructor then removes the filter from the console's query.
DadosCancelamento PedeJustificativaCancelamento(console::TF_eDoc& console)
{
    TF_eDocCancelamento dialogo(console);
    dialogo.imprime = 0;
    dialogo.MemoJustificativaCancelamento->clear();
    dialogo.validaReimpressao(QStringLiteral("0"));
    platform::Dialogs::exec(dialogo);
    return dialogo.dados();
}

} // namespace tulva::fiscal_docs::dialogs
